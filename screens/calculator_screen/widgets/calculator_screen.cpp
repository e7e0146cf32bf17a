// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/calculator_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <QThreadPool>

#include <functional>
#include <memory>
#include <type_traits>

#include "calculator_screen/evaluation/cancellable_evaluation.h"
#include "calculator_screen/evaluation_flow/screen_evaluation.h"
#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/speech/accessible_text.h"
#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/speech/screen_narrator.h"
#include "calculator_screen/widgets/button_table.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/display_panel.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/history_menu_item.h"
#include "calculator_screen/widgets/keyboard_tour.h"
#include "calculator_screen/widgets/progress_line.h"
#include "calculator_screen/widgets/result_view.h"
#include "calculator_screen/widgets/screen_style.h"
#include "reusable_widgets/calculator_button.h"
#include "reusable_widgets/colours.h"
#include "reusable_widgets/image_button.h"
#include "reusable_widgets/modal_barrier.h"
#include "settings/zoom_levels.h"
#include "typed_keys/typed_keys.h"

namespace {

constexpr int kSectionSpacing = 20;

// The images are compiled in under their asset path, ":/assets/images/<name>",
// so the program finds them from any working folder.
QString imagePath(const CalculatorScreenState& state, const char* file) {
  return QStringLiteral(":/") + state.imageDir() + QString::fromLatin1(file);
}

const ButtonEntry& helpEntry() {
  for (const ButtonEntry& entry : kButtonTable)
    if (entry.key.action.command == Command::Help) return entry;
  qFatal("the button table has no help button");
}

}  // namespace

// Every model handler runs here; an evaluation its "=" asked for then starts
// on a worker (ScreenEvaluation).
template <typename Handler>
auto CalculatorScreen::run(Handler&& handler) {
  if constexpr (std::is_void_v<std::invoke_result_t<Handler>>) {
    handler();
    refresh();
    evaluation_->startAsked();
  } else {
    auto result = handler();
    refresh();
    evaluation_->startAsked();
    return result;
  }
}

// The images are compiled into this static library; registering them here
// keeps the linker from dropping them. Q_INIT_RESOURCE needs the global
// namespace.
static void loadImages() { Q_INIT_RESOURCE(images); }

CalculatorScreen::CalculatorScreen(std::ostream& log, QWidget* parent)
    : CalculatorScreen(log, &evaluateCancellable, parent) {}

CalculatorScreen::CalculatorScreen(std::ostream& log,
                                   EvaluationRunner::Evaluate evaluate,
                                   QWidget* parent)
    : QWidget(parent),
      state_(log, this),
      gate_({[this] { return evaluation_->running(); },
             [this] { evaluation_->cancel(); }}) {
  loadImages();
  installAccessibleText();

  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor::fromRgba(colours::background));
  setPalette(colours);
  setAutoFillBackground(true);

  connect(this, &CalculatorScreen::refusedInput, this,
          [] { QApplication::beep(); });
  followLocale();
  // An expression the history drops may hold millions of characters:
  // freeing it is a worker's job, never the window's thread's.
  state_.setHistoryDisposer([](std::vector<HistoryEntry> dropped) {
    // The worker's task holds the one reference.
    auto held = std::make_shared<std::vector<HistoryEntry>>(std::move(dropped));
    QThreadPool::globalInstance()->start(
        [held = std::move(held)]() mutable { held.reset(); });
  });

  content_ = buildContent();
  evaluation_ = new ScreenEvaluation(
      state_, *progress_, gate_,
      [this](const std::function<void()>& change) { run(change); },
      std::move(evaluate), this);
  tour_ = new KeyboardTour(
      display_, result_, tourButtons_,
      [this](const QKeyEvent& event) { return keyPressed(event); }, this);
  narrator_ =
      std::make_unique<ScreenNarrator>(*display_, *result_, *announcer_);
  connect(display_, &DisplayField::groupingRequested, this,
          &CalculatorScreen::setDigitGrouping);
  connect(result_, &ResultView::groupingRequested, this,
          &CalculatorScreen::setDigitGrouping);
  connect(evaluation_, &ScreenEvaluation::cancelled, this,
          [this] { narrator_->cancelled(); });
  connect(evaluation_, &ScreenEvaluation::progressShown, this,
          [this] { narrator_->calculating(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content_);
  // Ctrl+wheel over the display or the result line zooms.
  for (QObject* zoomed : {static_cast<QObject*>(display_),
                          static_cast<QObject*>(result_->viewport()),
                          static_cast<QObject*>(result_->verticalScrollBar())})
    zoomed->installEventFilter(this);

  refresh();
}

CalculatorScreen::~CalculatorScreen() {
  // Stops and joins the worker while the model and the widgets still exist.
  delete evaluation_;
  state_.dispose();
}

QWidget* CalculatorScreen::buildContent() {
  auto* content = new QWidget(this);

  ImageButton::Look infoLook;
  infoLook.padding = QMargins(4, 4, 4, 4);
  infoLook.preferredSize = QSize(48, 40);
  const ButtonEntry& help = helpEntry();
  auto* info = new ImageButton(imagePath(state_, help.image), infoLook);
  info->setObjectName(QStringLiteral("help"));
  info->setFixedSize(infoLook.preferredSize);
  info->setAccessibleName(buttonName(help));
  info->setAccessibleDescription(describedWithKey(help));
  connect(info, &QAbstractButton::clicked, this, &CalculatorScreen::openHelp);
  tourButtons_.push_back(info);

  display_ = new DisplayField;
  display_->setInput({
      [this](const QKeyEvent& event) { return keyPressed(event); },
      [this](const QString& text) {
        gate_.pass(Command::None,
                   [this, text] { run([&] { state_.paste(text); }); });
      },
      [this](const QString& text) { return state_.pasteAccepted(text); },
  });

  // Selecting and the menus' Copy wait for a running evaluation, as every
  // other input does: they then act on the text the user is about to see.
  const auto throughGate = [this](SelectableText::Change change) {
    gate_.pass(Command::None, std::move(change));
  };
  display_->setDoor(throughGate);

  result_ = new ResultView;
  result_->setFixedWidth(screen_style::dividerWidth);
  result_->setDoor(throughGate);
  // The menus' Copy copies what Ctrl+C would copy from there: on the
  // result line its selection or else its whole text, on the display its
  // selection or else the result.
  result_->setMenuCopy([this] { copyResultText(); },
                       [this] { return !result_->text().isEmpty(); });
  display_->setMenuCopy(
      [this] {
        if (display_->hasSelection())
          display_->copy();
        else
          copyResultText();
      },
      [this] {
        return display_->hasSelection() || !result_->text().isEmpty();
      });

  const auto openShortcuts = [this] {
    emit windowAction(WindowAction::Shortcuts);
  };
  display_->setOpenShortcuts(openShortcuts);
  result_->setOpenShortcuts(openShortcuts);
  const auto requestHistory = [this] {
    emit windowAction(WindowAction::History);
  };
  display_->setHistoryOpener(requestHistory);
  result_->setHistoryOpener(requestHistory);

  auto* panel = new DisplayPanel(info, display_, result_, content);
  announcer_ = new Announcer(panel);

  auto* divider = new QWidget(content);
  divider->setObjectName(QStringLiteral("divider"));
  divider->setFixedSize(screen_style::dividerWidth,
                        screen_style::dividerThickness);
  QPalette dividerColour = divider->palette();
  dividerColour.setColor(QPalette::Window, QColor::fromRgba(colours::accent));
  divider->setPalette(dividerColour);
  divider->setAutoFillBackground(true);
  progress_ = new ProgressLine(divider);
  progress_->setGeometry(divider->rect());

  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, kSectionSpacing, 0, kSectionSpacing);
  column->setSpacing(0);
  column->addStretch(1);
  column->addWidget(panel, 0, Qt::AlignHCenter);
  column->addSpacing(kSectionSpacing);
  column->addWidget(divider, 0, Qt::AlignHCenter);
  column->addSpacing(kSectionSpacing);
  for (int row = 1; row <= 5; ++row)
    column->addWidget(buildButtonRow(row), 0, Qt::AlignHCenter);
  column->addStretch(1);
  return content;
}

QWidget* CalculatorScreen::buildButtonRow(int row) {
  auto* rowWidget = new QWidget;
  auto* layout = new QHBoxLayout(rowWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const ButtonEntry& entry : kButtonTable) {
    if (entry.row != row) continue;
    QWidget* box = calculatorButton(
        imagePath(state_, entry.image), entry.width,
        [this, action = entry.key.action] {
          gate_.pass(action.command, [this, action] { press(action); });
        },
        buttonName(entry), describedWithKey(entry));
    tourButtons_.push_back(box->findChild<QAbstractButton*>());
    layout->addWidget(box);
  }
  rowWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return rowWidget;
}

void CalculatorScreen::press(const Action& action) {
  if (action.command == Command::Help)
    showHelp();
  else
    run([&] { state_.perform(action); });
}

bool CalculatorScreen::keyPressed(const QKeyEvent& event) {
  if (windowKey(event)) return true;
  const ButtonKey* button = buttonForKeyCode(ButtonKey::Match::PlainKeyCode,
                                             event.key(), event.modifiers());
  bool meant = true;  // a key that waits for the result counts as taken
  gate_.pass(
      button != nullptr ? button->action.command : Command::None,
      [&] { meant = applyKey(event, button); },
      // A key that waited is delivered again, to whatever has the focus by
      // then, as the system would have delivered it.
      [this, key = std::shared_ptr<QKeyEvent>(event.clone())] {
        QWidget* focus = QApplication::focusWidget();
        QCoreApplication::sendEvent(focus != nullptr ? focus : display_,
                                    key.get());
      });
  return meant;
}

bool CalculatorScreen::windowKey(const QKeyEvent& event) {
  // It changes no expression, so it acts at once, also during an evaluation.
  const WindowKey* row = windowActionKey(event.key(), event.modifiers());
  if (row == nullptr) return false;
  switch (row->action) {
    case WindowAction::ZoomIn: zoomIn(); break;
    case WindowAction::ZoomOut: zoomOut(); break;
    case WindowAction::ZoomReset: resetZoom(); break;
    default: break;
  }
  emit windowAction(row->action);
  return true;
}

bool CalculatorScreen::applyKey(const QKeyEvent& event,
                                const ButtonKey* button) {
  // The keys of the buttons the entry model's keyboard rules leave alone.
  if (button != nullptr) {
    press(button->action);
    return true;
  }
  // The display's selection is copied only while the display has the focus.
  if (event.matches(QKeySequence::Copy) &&
      !(display_->hasSelection() && display_->hasFocus())) {
    copyResult();
    return true;
  }
  if (scrollResult(event)) return true;
  return run([&] {
    return state_.handleKey(event.key(), event.modifiers(), event.text());
  });
}

bool CalculatorScreen::copyResultText() const {
  const QString text =
      result_->hasSelection() ? result_->selectedText() : result_->text();
  if (text.isEmpty()) return false;
  QGuiApplication::clipboard()->setText(text);
  return true;
}

void CalculatorScreen::copyResult() const {
  if (copyResultText()) narrator_->copied();
}

bool CalculatorScreen::scrollResult(const QKeyEvent& event) {
  QScrollBar* bar = result_->verticalScrollBar();
  const bool ctrl = event.modifiers() == Qt::ControlModifier;
  const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == 0;
  if (plain && event.key() == Qt::Key_PageUp)
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  else if (plain && event.key() == Qt::Key_PageDown)
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  else if (ctrl && event.key() == Qt::Key_Home)
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
  else if (ctrl && event.key() == Qt::Key_End)
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
  else
    return false;
  return true;
}

void CalculatorScreen::setDigitGrouping(bool on) {
  if (on == digitGrouping()) return;
  display_->setDigitGrouping(on);
  result_->setDigitGrouping(on);
  // The gaps may take the result onto more lines.
  narrator_->describeResult(state_.resultText());
  emit digitGroupingChanged(on);
}

bool CalculatorScreen::digitGrouping() const {
  return result_->digitGrouping();
}

void CalculatorScreen::refresh() {
  display_->setText(state_.displayText());
  // The result line is set after every evaluation, even one whose result
  // reads as before.
  const bool newResult = state_.resultChanges() != shownResultChanges_;
  if (newResult) {
    shownResultChanges_ = state_.resultChanges();
    result_->setText(state_.resultText());
  }
  narrator_->refreshed(state_, newResult, state_.takeRecall());
  if (scrollPending_) display_->scrollToEnd();
  scrollPending_ = false;
}

void CalculatorScreen::followLocale() {
  // A typed "," is the decimal point where the desktop writes decimals so.
  state_.setDecimalComma(locale().decimalPoint() == QStringLiteral(",")
                             ? DecimalComma::IsDecimalPoint
                             : DecimalComma::Refused);
}

void CalculatorScreen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) followLocale();
}

void CalculatorScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (window() != tabWatched_) {
    if (tabWatched_) tabWatched_->removeEventFilter(this);
    tabWatched_ = window();
    tabWatched_->installEventFilter(this);
  }
}

bool CalculatorScreen::eventFilter(QObject* watched, QEvent* event) {
  const bool zoomable = watched == display_ || watched == result_->viewport() ||
                        watched == result_->verticalScrollBar();
  if (zoomable && event->type() == QEvent::Wheel &&
      zoomWheel(*static_cast<QWheelEvent*>(event)))
    return true;
  // Once something has the focus, the keys go to it.
  if (watched == tabWatched_ && event->type() == QEvent::KeyPress &&
      tabWatched_->focusWidget() == nullptr &&
      keyWithoutFocus(*static_cast<QKeyEvent*>(event)))
    return true;
  return QWidget::eventFilter(watched, event);
}

bool CalculatorScreen::keyWithoutFocus(const QKeyEvent& key) {
  // Tab or Shift+Tab enters the display field, the way a keyboard user
  // enters any window.
  if (tour_->enterWindow(key)) return true;
  if (windowKey(key)) return true;
  // Up and Down recall expressions wherever the focus is, also when nothing
  // has it. The help keeps its keys.
  const Command command =
      CalculatorInputFormatter::forKey(key.key(), key.modifiers(), key.text())
          .command;
  if ((command == Command::Older || command == Command::Newer) &&
      !(helpBarrier_ != nullptr && helpBarrier_->isOpen()))
    return keyPressed(key);
  // Nothing takes typing until the display has had the focus; a character
  // typed before that enters nothing, and the bell says so.
  if (typed_keys::typesCharacter(key.modifiers(), key.text())) {
    emit refusedInput();
    return true;
  }
  return false;
}

void CalculatorScreen::scrollDisplayToEnd() { scrollPending_ = true; }

void CalculatorScreen::inputRefused() { emit refusedInput(); }

void CalculatorScreen::focusDisplay() {
  // A keyboard user on a button or the result line stays there.
  if (tour_ != nullptr && tour_->holdsFocus()) return;
  display_->setFocus(Qt::OtherFocusReason);
}

void CalculatorScreen::recallHistoryEntry(qint64 id) {
  gate_.pass(Command::None, [this, id] {
    run([&] {
      if (const auto index = state_.history().indexOf(id))
        state_.recallEntry(*index);
    });
  });
}

std::optional<HistoryEntry> CalculatorScreen::removeHistoryEntry(
    qsizetype index) {
  return state_.removeHistoryEntry(index);
}

std::vector<HistoryEntry> CalculatorScreen::clearHistory() {
  return state_.clearHistory();
}

void CalculatorScreen::restoreHistory(std::vector<HistoryEntry> entries) {
  state_.restoreHistory(std::move(entries));
}

void CalculatorScreen::loadHistory(std::vector<HistoryEntry> entries) {
  state_.loadHistory(std::move(entries));
}

void CalculatorScreen::announce(const QString& text) {
  announcer_->announce(text);
}

void CalculatorScreen::openHelp() {
  gate_.pass(Command::Help, [this] { showHelp(); });
}

void CalculatorScreen::showHelp() {
  if (helpBarrier_ == nullptr) {
    auto* help = new HelpDialog;
    helpBarrier_ = new ModalBarrier(help, content_, this);
    connect(help, &HelpDialog::cancelRequested, helpBarrier_,
            &ModalBarrier::dismiss);
    connect(helpBarrier_, &ModalBarrier::inputRefused, this,
            &CalculatorScreen::refusedInput);
  }
  helpBarrier_->open();
}

// Zoom ---------------------------------------------------------------------

bool CalculatorScreen::zoomWheel(const QWheelEvent& event) {
  if (event.modifiers() != Qt::ControlModifier) return false;
  // A notch is 120 eighths of a degree; a fine wheel or a touchpad sends
  // less at a time, and zooms once the notch is full.
  wheelTurned_ += event.angleDelta().y();
  for (; wheelTurned_ >= 120; wheelTurned_ -= 120) zoomIn();
  for (; wheelTurned_ <= -120; wheelTurned_ += 120) zoomOut();
  return true;
}

void CalculatorScreen::zoomIn() { zoomByUser(zoom_levels::larger(zoom_)); }

void CalculatorScreen::zoomOut() { zoomByUser(zoom_levels::smaller(zoom_)); }

void CalculatorScreen::resetZoom() { zoomByUser(zoom_levels::kNormal); }

void CalculatorScreen::zoomByUser(int percent) {
  const bool changed = percent != zoom_;
  setZoom(percent);
  // Told also at either end, where the zoom stays: the user hears where it
  // is.
  announcer_->announce(announcements::zoom(zoom_));
  if (changed) emit zoomChanged(zoom_);
}

void CalculatorScreen::setZoom(int percent) {
  if (!zoom_levels::isLevel(percent) || percent == zoom_) return;
  zoom_ = percent;
  display_->setTextFont(
      screen_style::zoomedFont(screen_style::displayFont(), percent));
  result_->setTextFont(
      screen_style::zoomedFont(screen_style::resultFont(), percent));
  // A larger text may take the result onto more lines.
  narrator_->describeResult(state_.resultText());
}
