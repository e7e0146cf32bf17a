#include "calculator_screen/widgets/calculator_screen.h"
#include "reusable_widgets/colours.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <type_traits>

#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/widgets/button_table.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/display_panel.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/result_view.h"
#include "calculator_screen/widgets/screen_style.h"
#include "reusable_widgets/image_button.h"
#include "reusable_widgets/modal_barrier.h"
#include "reusable_widgets/reusable_widgets.h"

namespace {

constexpr int kSectionSpacing = 20;

// The images are compiled in under their asset path, ":/assets/images/<name>",
// so the program finds them from any working folder.
QString imagePath(const CalculatorScreenState& state, const char* file) {
  return QStringLiteral(":/") + state.imageDir() + QString::fromLatin1(file);
}

}  // namespace

template <typename Handler>
auto CalculatorScreen::run(Handler&& handler) {
  if constexpr (std::is_void_v<std::invoke_result_t<Handler>>) {
    handler();
    refresh();
  } else {
    auto result = handler();
    refresh();
    return result;
  }
}

// The images are compiled into this static library; registering them here
// keeps the linker from dropping them. Q_INIT_RESOURCE needs the global
// namespace.
static void loadImages() { Q_INIT_RESOURCE(images); }

CalculatorScreen::CalculatorScreen(std::ostream& log, QWidget* parent)
    : QWidget(parent), state_(log, this) {
  loadImages();
  state_.initState();

  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor::fromRgba(colours::background));
  setPalette(colours);
  setAutoFillBackground(true);

  connect(this, &CalculatorScreen::refusedInput, this,
          [] { QApplication::beep(); });

  content_ = buildContent();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content_);

  refresh();
}

CalculatorScreen::~CalculatorScreen() { state_.dispose(); }

QWidget* CalculatorScreen::buildContent() {
  auto* content = new QWidget(this);

  ImageButton::Look infoLook;
  infoLook.padding = QMargins(4, 4, 4, 4);
  infoLook.preferredSize = QSize(48, 40);
  auto* info = new ImageButton(imagePath(state_, "info.svg"), infoLook);
  info->setFixedSize(infoLook.preferredSize);
  info->setAccessibleName(QStringLiteral("Help"));
  info->setAccessibleDescription(
      QStringLiteral("Shows how to use the calculator"));
  connect(info, &QAbstractButton::clicked, this, &CalculatorScreen::openHelp);
  info_ = info;

  display_ = new DisplayField;
  display_->setInput({
      [this](const QKeyEvent& event) { return keyPressed(event); },
      [this](const QString& text) { run([&] { state_.paste(text); }); },
      [](const QString& text) {
        return CalculatorInputFormatter::pastedCharacters(text).has_value();
      },
  });

  result_ = new ResultView;
  result_->setFixedWidth(screen_style::dividerWidth);

  panel_ = new DisplayPanel(info_, display_, result_, content);

  divider_ = new QWidget(content);
  divider_->setFixedSize(screen_style::dividerWidth,
                         screen_style::dividerThickness);
  QPalette dividerColour = divider_->palette();
  dividerColour.setColor(QPalette::Window, QColor::fromRgba(colours::accent));
  divider_->setPalette(dividerColour);
  divider_->setAutoFillBackground(true);

  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, kSectionSpacing, 0, kSectionSpacing);
  column->setSpacing(0);
  column->addStretch(1);
  column->addWidget(panel_, 0, Qt::AlignHCenter);
  column->addSpacing(kSectionSpacing);
  column->addWidget(divider_, 0, Qt::AlignHCenter);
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
        [this, press = entry.press] { run([&] { press(state_); }); });
    auto* button = box->findChild<QAbstractButton*>();
    button->setAccessibleName(QString::fromUtf8(entry.name));
    button->setAccessibleDescription(QString::fromUtf8(entry.description));
    layout->addWidget(box);
  }
  rowWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return rowWidget;
}

bool CalculatorScreen::keyPressed(const QKeyEvent& event) {
  return run([&] {
    return state_.handleKey(event.key(), event.modifiers(), event.text());
  });
}

void CalculatorScreen::refresh() {
  display_->setText(state_.displayText());
  result_->setText(state_.resultText());
  if (scrollPending_) display_->scrollToEnd();
  scrollPending_ = false;
}

void CalculatorScreen::scrollDisplayToEnd() { scrollPending_ = true; }

void CalculatorScreen::inputRefused() { emit refusedInput(); }

void CalculatorScreen::focusDisplay() {
  display_->setFocus(Qt::OtherFocusReason);
}

void CalculatorScreen::openHelp() {
  if (helpBarrier_ == nullptr) {
    help_ = new HelpDialog;
    helpBarrier_ = new ModalBarrier(help_, content_, this);
    connect(help_, &HelpDialog::cancelRequested, helpBarrier_,
            &ModalBarrier::dismiss);
  }
  helpBarrier_->open();
}
