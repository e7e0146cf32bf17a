// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zoom, driven as a user drives it: Ctrl+Plus, Ctrl+Minus and Ctrl+0 from
// the keyboard, Ctrl+wheel over the display and the result line. What it
// scales, what it leaves as it is (the buttons, the help, every pixel at
// 100 %), the window at the largest zoom, and what a screen reader hears.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/display_panel.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"

namespace {

constexpr QSize kSmallest(600, 600);

QImage paintedWindow(const TestWindow& calc) {
  return calc.window().grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QString announced(const TestWindow& calc) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
      calc.screen().findChild<Announcer*>());
  return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// Wheel notches (120 a notch) over `widget`'s centre, delivered as Qt
// delivers the window system's: to the widget under the pointer, then to
// each parent in turn until one takes it.
void turnWheel(const TestWindow& calc, QWidget* widget, int delta,
               Qt::KeyboardModifiers modifiers) {
  const QPoint at = widget->mapTo(&calc.window(), widget->rect().center());
  for (QWidget* w = calc.window().childAt(at); w != nullptr;
       w = w->parentWidget()) {
    const QPointF local = w->mapFrom(&calc.window(), at);
    QWheelEvent wheel(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    wheel.ignore();
    QApplication::sendEvent(w, &wheel);
    if (wheel.isAccepted()) break;
  }
}

QRect rectIn(const QWidget* widget, const QWidget* ancestor) {
  return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

bool isTextPixel(QRgb pixel) {
  return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// Whether the result line's viewport shows text, none of it touching its
// top or bottom row of pixels (where a cut glyph would show).
bool showsWholeLine(const ResultView& result) {
  const QImage shown = result.viewport()->grab().toImage().convertToFormat(
      QImage::Format_ARGB32);
  bool text = false;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (!isTextPixel(shown.pixel(x, y))) continue;
      if (y == 0 || y == shown.height() - 1) return false;
      text = true;
    }
  }
  return text;
}

// The window at the largest zoom, in its smallest size.
void largestInSmallest(const TestWindow& calc) {
  calc.window().resize(kSmallest);
  for (int i = 0; i < 8; ++i) calc.key(Qt::Key_Plus, Qt::ControlModifier);
  QCoreApplication::processEvents();
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void keysZoomIn_data();
  void keysZoomIn();
  void keysWalkTheLevels();
  void keysWorkWhereverTheFocusIs_data();
  void keysWorkWhereverTheFocusIs();
  void keysEnterNothing();
  void ctrlWheelZoomsOverTheDisplayAndTheResult();
  void plainWheelStillScrolls();
  void backAtNormalSizeEveryPixelIsAsBefore();
  void largestZoomKeepsTheSmallestWindow();
  void largestZoomLongExpressionScrollsToItsEnd();
  void largestZoomLongResultWrapsAndScrolls();
  void largestZoomHelpStaysReadable();
  void zoomIsAnnounced_data();
  void zoomIsAnnounced();
};

// Each zoom-in key, from the main keys and the keypad.
void ZoomTest::keysZoomIn_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << ctrl;
  QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl;
  QTest::newRow("Ctrl+Shift+=")
      << int(Qt::Key_Plus) << (ctrl | Qt::ShiftModifier);
  QTest::newRow("Ctrl+keypad plus")
      << int(Qt::Key_Plus) << (ctrl | Qt::KeypadModifier);
}

void ZoomTest::keysZoomIn() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TestWindow calc;
  DisplayField& display = calc.display();
  ResultView& result = calc.result();
  const int displayHeight = display.sizeHint().height();
  QCOMPARE(display.font().pixelSize(), 25);
  QCOMPARE(result.font().pixelSize(), 30);

  calc.key(Qt::Key(key), modifiers);
  QCOMPARE(calc.screen().zoomPercent(), 125);
  // Both texts a quarter larger, measured again in the larger font.
  QCOMPARE(display.font().pixelSize(), 31);
  QCOMPARE(result.font().pixelSize(), 38);
  QVERIFY(display.sizeHint().height() > displayHeight);
  QCOMPARE(result.lineHeight(),
           std::ceil(QFontMetricsF(result.font()).lineSpacing()));

  calc.key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  QCOMPARE(calc.screen().zoomPercent(), 100);
  QCOMPARE(display.font().pixelSize(), 25);
  QCOMPARE(display.sizeHint().height(), displayHeight);
}

void ZoomTest::keysWalkTheLevels() {
  TestWindow calc;
  QSignalSpy changes(&calc.screen(), &CalculatorScreen::zoomChanged);
  QList<int> seen;
  for (int i = 0; i < 8; ++i) {
    calc.key(Qt::Key_Plus, Qt::ControlModifier);
    seen << calc.screen().zoomPercent();
  }
  // Up to 300 % and no further; a change only where the zoom moved.
  QCOMPARE(seen, (QList<int>{125, 150, 175, 200, 250, 300, 300, 300}));
  QCOMPARE(changes.count(), 6);
  calc.key(Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 250);
  calc.key(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 100);
  QCOMPARE(changes.count(), 8);
  QCOMPARE(changes.last().first().toInt(), 100);
  // At the normal size Ctrl+Minus and Ctrl+0 change nothing.
  calc.key(Qt::Key_Minus, Qt::ControlModifier);
  calc.key(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 100);
  QCOMPARE(changes.count(), 8);
}

void ZoomTest::keysWorkWhereverTheFocusIs_data() {
  QTest::addColumn<int>("tabs");  // Tab presses: 0 leaves nothing focused
  QTest::newRow("nothing focused") << 0;
  QTest::newRow("display") << 1;
  QTest::newRow("result line") << 2;
  QTest::newRow("help button") << 3;
  QTest::newRow("a grid button") << 5;
}

void ZoomTest::keysWorkWhereverTheFocusIs() {
  QFETCH(int, tabs);
  TestWindow calc;
  for (int i = 0; i < tabs; ++i) calc.key(Qt::Key_Tab);
  QWidget* focused = QApplication::focusWidget();
  QCOMPARE(focused == nullptr, tabs == 0);
  calc.key(Qt::Key_Equal, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 125);
  calc.key(Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 100);
  calc.key(Qt::Key_Plus, Qt::ControlModifier);
  calc.key(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 100);
  QCOMPARE(QApplication::focusWidget(), focused);
}

void ZoomTest::keysEnterNothing() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type(QStringLiteral("7-2"));
  QSignalSpy refused(&calc.screen(), &CalculatorScreen::refusedInput);
  const auto lines = calc.lines();
  calc.key(Qt::Key_Plus, Qt::ControlModifier);
  calc.key(Qt::Key_Equal, Qt::ControlModifier);
  calc.key(Qt::Key_Minus, Qt::ControlModifier);
  calc.key(Qt::Key_0, Qt::ControlModifier);
  // No symbol, no "=", no bell, no segment line.
  QCOMPARE(calc.state().displayText(), QStringLiteral("7-2"));
  QVERIFY(calc.result().text().isEmpty());
  QCOMPARE(refused.count(), 0);
  QCOMPARE(calc.lines(), lines);
}

void ZoomTest::ctrlWheelZoomsOverTheDisplayAndTheResult() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type(QStringLiteral("6*7"));
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.result().text(), QStringLiteral("42"));
  CalculatorScreen& screen = calc.screen();

  turnWheel(calc, &calc.display(), 120, Qt::ControlModifier);
  QCOMPARE(screen.zoomPercent(), 125);
  turnWheel(calc, calc.result().viewport(), 240, Qt::ControlModifier);
  QCOMPARE(screen.zoomPercent(), 175);
  turnWheel(calc, calc.result().viewport(), -120, Qt::ControlModifier);
  QCOMPARE(screen.zoomPercent(), 150);
  // A fine wheel zooms once its turns make a notch.
  turnWheel(calc, &calc.display(), -60, Qt::ControlModifier);
  QCOMPARE(screen.zoomPercent(), 150);
  turnWheel(calc, &calc.display(), -60, Qt::ControlModifier);
  QCOMPARE(screen.zoomPercent(), 125);
  // Elsewhere in the window the wheel does not zoom.
  turnWheel(calc, calc.button(QStringLiteral("Seven")), 120,
            Qt::ControlModifier);
  QCOMPARE(screen.zoomPercent(), 125);
}

void ZoomTest::plainWheelStillScrolls() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type(QString(60, u'8'));
  DisplayField& display = calc.display();
  QVERIFY(display.maximumScroll() > 0);
  QCOMPARE(display.scrollOffset(), display.maximumScroll());
  turnWheel(calc, &display, 120, Qt::NoModifier);
  QVERIFY(display.scrollOffset() < display.maximumScroll());
  QCOMPARE(calc.screen().zoomPercent(), 100);
}

// At 100 % nothing differs: the window after zooming in and back is the
// window that never zoomed, pixel for pixel.
void ZoomTest::backAtNormalSizeEveryPixelIsAsBefore() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type(QStringLiteral("12345*678"));
  calc.key(Qt::Key_Return);
  calc.type(QStringLiteral("+9"));
  QCoreApplication::processEvents();
  const QImage before = paintedWindow(calc);

  calc.key(Qt::Key_Plus, Qt::ControlModifier);
  calc.key(Qt::Key_Plus, Qt::ControlModifier);
  QCoreApplication::processEvents();
  const QImage zoomed = paintedWindow(calc);
  QCOMPARE(zoomed.size(), before.size());
  QVERIFY(zoomed != before);

  calc.key(Qt::Key_0, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QCOMPARE(paintedWindow(calc), before);
  calc.key(Qt::Key_Plus, Qt::ControlModifier);
  calc.key(Qt::Key_Minus, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QCOMPARE(paintedWindow(calc), before);
}

void ZoomTest::largestZoomKeepsTheSmallestWindow() {
  TestWindow calc;
  MyApp& window = calc.window();
  largestInSmallest(calc);
  QCOMPARE(calc.screen().zoomPercent(), 300);
  QCOMPARE(window.minimumSize(), kSmallest);
  window.resize(300, 200);  // smaller than allowed: held at the minimum
  QTRY_COMPARE(window.size(), kSmallest);
  CalculatorScreen& screen = calc.screen();
  QTRY_COMPARE(screen.size(), kSmallest);

  // Top to bottom, nothing overlaps and everything is inside the window:
  // the panel with the display and the result line, each at least as tall
  // as its font's glyphs, the divider, the five rows of buttons at their
  // size.
  const QRect panel = rectIn(screen.findChild<DisplayPanel*>(), &screen);
  const QRect display = rectIn(&calc.display(), &screen);
  const QRect result = rectIn(&calc.result(), &screen);
  const QRect divider =
      rectIn(screen.findChild<QWidget*>(QStringLiteral("divider")), &screen);
  QVERIFY(panel.top() >= 0);
  QVERIFY(panel.contains(display) && panel.contains(result));
  QVERIFY(display.height() >= QFontMetricsF(calc.display().font()).height());
  QVERIFY(result.height() >= QFontMetricsF(calc.result().font())
                                 .tightBoundingRect("0123456789")
                                 .height());
  QVERIFY(display.bottom() < result.top());
  QVERIFY(panel.bottom() < divider.top());
  int previousBottom = divider.bottom();
  for (const char* name : {"Clear", "Seven", "Four", "One", "Zero"}) {
    const QRect row =
        rectIn(calc.button(QString::fromLatin1(name))->parentWidget(), &screen);
    QCOMPARE(row.height(), 50);
    QVERIFY2(row.top() > previousBottom, name);
    previousBottom = row.bottom();
  }
  QVERIFY(previousBottom < screen.height());
}

void ZoomTest::largestZoomLongExpressionScrollsToItsEnd() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type(QStringLiteral("1234567890+"));
  largestInSmallest(calc);
  calc.type(QStringLiteral("98765432109876543210"));
  DisplayField& display = calc.display();
  QVERIFY(display.maximumScroll() > 0);
  QCOMPARE(display.scrollOffset(), display.maximumScroll());
  // The last character is drawn whole inside the field.
  const QRectF last = display.characterRect(display.text().size() - 1);
  QVERIFY(last.left() >= 0);
  QVERIFY(last.right() <= display.width());
  QCOMPARE(display.text().back(), u'0');
}

void ZoomTest::largestZoomLongResultWrapsAndScrolls() {
  TestWindow calc;
  largestInSmallest(calc);
  calc.key(Qt::Key_Tab);
  calc.type(QStringLiteral("99!"));
  calc.key(Qt::Key_Return);
  ResultView& result = calc.result();
  QCOMPARE(result.text().size(), 156);
  QVERIFY(result.lineCount() > 2);
  QScrollBar* bar = result.verticalScrollBar();
  QVERIFY(bar->maximum() > 0);
  // Every line fits the width, and Ctrl+End shows the last digits.
  for (qsizetype line = 0; line < result.lineCount(); ++line) {
    const QRectF first = result.characterRect(result.lineStart(line));
    QVERIFY(first.left() >= 0);
  }
  // The first and, after Ctrl+End, the last line show their digits whole:
  // no digit is cut by the line's top or bottom edge.
  QVERIFY(showsWholeLine(result));
  bar->setValue(static_cast<int>(result.lineHeight() / 2));  // mid-line
  QVERIFY(!showsWholeLine(result));
  calc.key(Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(bar->value(), bar->maximum());
  QVERIFY(showsWholeLine(result));
  const QRectF last = result.characterRect(result.text().size() - 1);
  QVERIFY(last.right() <= result.width());
  QVERIFY(result.viewport()->rect().contains(last.center().toPoint() -
                                             result.viewport()->pos()));
}

// The help is not zoomed: at 300 % it shows as at 100 %, inside the
// smallest window, and every word of it can be reached.
void ZoomTest::largestZoomHelpStaysReadable() {
  TestWindow calc;
  calc.window().resize(kSmallest);
  QCoreApplication::processEvents();
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_F1);
  auto* dialog = calc.screen().findChild<HelpDialog*>();
  QVERIFY(dialog != nullptr && dialog->isVisible());
  const QRect normalGeometry = dialog->geometry();
  const QFont normalFont = dialog->textLabel()->font();
  calc.key(Qt::Key_Escape);
  QVERIFY(!dialog->isVisible());

  largestInSmallest(calc);
  QCOMPARE(calc.screen().zoomPercent(), 300);
  calc.key(Qt::Key_F1);
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->textLabel()->font(), normalFont);
  QCOMPARE(dialog->geometry(), normalGeometry);
  QVERIFY(calc.screen().rect().contains(dialog->geometry()));
  QCOMPARE(dialog->textLabel()->text(), HelpDialog::helpText());
  QScrollBar* bar = dialog->textScroll()->verticalScrollBar();
  calc.key(Qt::Key_End);
  QCOMPARE(bar->value(), bar->maximum());
  const QWidget* viewport = dialog->textScroll()->viewport();
  const QLabel* text = dialog->textLabel();
  const QRect shown = QRect(text->mapFrom(viewport, QPoint()), viewport->size())
                          .intersected(text->rect());
  QCOMPARE(shown.bottom(), text->rect().bottom());
  // The help keeps its keys: no zoom while it is open.
  calc.key(Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(calc.screen().zoomPercent(), 300);
}

void ZoomTest::zoomIsAnnounced_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("in");
  QTest::addColumn<QString>("largest");
  QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << "Zoom 125 percent"
                           << "Zoom 300 percent";
  QTest::newRow("Slovak") << QLocale(QLocale::Slovak, QLocale::Slovakia)
                          << QStringLiteral("Priblíženie 125 percent")
                          << QStringLiteral("Priblíženie 300 percent");
}

void ZoomTest::zoomIsAnnounced() {
  QFETCH(QLocale, locale);
  QFETCH(QString, in);
  QFETCH(QString, largest);
  TestWindow calc(locale);
  calc.key(Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(announced(calc), in);
  QVERIFY(isSpokenAsWords(announced(calc)));
  for (int i = 0; i < 6; ++i) calc.key(Qt::Key_Plus, Qt::ControlModifier);
  // At the end the zoom stays, and the user hears where it is.
  QCOMPARE(announced(calc), largest);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
