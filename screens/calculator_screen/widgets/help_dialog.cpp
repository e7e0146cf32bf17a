// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/help_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "calculator_screen/widgets/screen_style.h"
#include "reusable_widgets/colours.h"
#include "reusable_widgets/focus_ring.h"

namespace {
constexpr int kPadding = 24;
constexpr qreal kCornerRadius = 8;

// The help text's frameless scroll area: as tall as the whole text for its
// width, so that the dialog needs no scrolling where it has the room.
class TextScroll : public QScrollArea {
 public:
  explicit TextScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // the text is the Tab stop
    verticalScrollBar()->setStyleSheet(screen_style::scrollBarStyle());
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    QWidget* text = widget();
    if (text == nullptr) return 0;
    const QMargins frame = contentsMargins();
    return text->heightForWidth(width - frame.left() - frame.right()) +
           frame.top() + frame.bottom();
  }
  QSize sizeHint() const override {
    const int width = QScrollArea::sizeHint().width();
    return {width, heightForWidth(width)};
  }
  QSize minimumSizeHint() const override { return {0, fontMetrics().height()}; }
};

// "Zrušiť": a flat text button that shows a focus ring while it has the
// keyboard focus, as every stop of the window's keyboard tour does.
class CancelButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    focus_ring::paint(painter, QRectF(rect()));
  }
};

QPalette whiteText(QPalette palette) {
  const QColor white = QColor::fromRgba(colours::text);
  for (auto group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, white);
    palette.setColor(group, QPalette::ButtonText, white);
    palette.setColor(group, QPalette::Text, white);
  }
  return palette;
}
}  // namespace

// The help text is kept exactly as written, in every language, by design.
// What it says about keys (that the power, the root, C and ANS have none) and
// about results having 10 decimal places is part of that fixed text, not a
// description of the program: the README's key table and the results are.
QString HelpDialog::helpText() {
  return QStringLiteral(
      "Na používanie tejto kalkulačky môžete použiť aj klávesnicu, aj "
      "tlačidlá. Všetky symboly "
      "okrem mocniny a odmocniny viete zadávať z klávesnice. Funkcie C (Clear) "
      "a ANS (Answer) "
      "musíte zadať pomocou tlačidiel. Funkciu DEL zastupuje na klávesnici "
      "klávesa Backspace. "
      "Ako rád odmocniny alebo mocniny kalkulačka akceptuje len prirodzené "
      "čísla. To isté platí "
      "pre faktoriál. Modulo akceptuje všetky kladné čísla.Kalkulačka počíta s "
      "presnosťou na 10 "
      "desatinných miest.");
}

HelpDialog::HelpDialog(QWidget* parent) : QFrame(parent) {
  setPalette(whiteText(palette()));
  //: The name of the help dialog (its text and its button are always
  //: Slovak and are not translated).
  setAccessibleName(tr("Help"));

  const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
  scroll_ = new TextScroll(this);
  text_ = new HelpText(helpText());
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::PlainText);
  text_->setLocale(slovak);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                 Qt::TextSelectableByKeyboard);
  text_->setFocusPolicy(Qt::StrongFocus);
  QFont titleFont = text_->font();
  if (titleFont.pointSizeF() > 0)
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  text_->setFont(titleFont);
  text_->setAutoFillBackground(false);
  scroll_->setWidget(text_);
  text_->installEventFilter(this);

  cancel_ = new CancelButton(QStringLiteral("Zrušiť"), this);
  cancel_->setFlat(true);
  cancel_->setAutoDefault(false);
  cancel_->setLocale(slovak);
  connect(cancel_, &QPushButton::clicked, this, &HelpDialog::cancelRequested);

  auto* actions = new QHBoxLayout;
  actions->addStretch(1);
  actions->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding / 2);
  layout->setSpacing(kPadding);
  layout->addWidget(scroll_, 1);
  layout->addLayout(actions);
}

bool HelpDialog::eventFilter(QObject* watched, QEvent* event) {
  // The moving keys scroll the text; with Shift they are the text's own, to
  // select.
  if (watched != text_ || event->type() != QEvent::KeyPress)
    return QFrame::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
  if (modifiers != Qt::NoModifier) return false;
  QScrollBar* bar = scroll_->verticalScrollBar();
  switch (key->key()) {
    case Qt::Key_Up:
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case Qt::Key_Home:
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case Qt::Key_End:
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    default: return false;
  }
  return true;
}

void HelpDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
  painter.fillPath(shape, QColor::fromRgba(colours::background));
}
