// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A result of 200,000 digits: shown whole, wrapped, scrollable (also from
// the keyboard), and the button grid stays in the window; ANS puts it into
// the display field without a length limit and typing after it still works.
// A result of a million digits copies whole.

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/display_panel.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"

// The tests build 10^199999 from button presses and check the 200,000-digit result: its wrapped
// lines joined back, its scroll bar and painting, the layout at three window sizes, recalling it
// with Answer into the display field, and the keys that scroll it. initTestCase fills expected_
// once for all slots, while each slot builds its own TestWindow. The last slot builds 10^999999
// and copies it through the clipboard.
class HugeValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void resultIsShownWhole();
  void resultScrolls();
  void buttonsStayInTheWindow_data();
  void buttonsStayInTheWindow();
  void answerFillsTheDisplay();
  void keysScrollTheResult();
  void millionDigitsCopyWhole();

 private:
  void enterTenToThe199999(TestWindow& calc);
  QString expected_;
};

void HugeValuesTest::initTestCase() {
  // "1" and 199,999 zeros: 200,000 characters, the decimal form of 10^199999.
  expected_ = QStringLiteral("1") + QString(199999, u'0');
}

void HugeValuesTest::enterTenToThe199999(TestWindow& calc) {
  // The two Power presses enclose the exponent 199999, like the typed "2^10^".
  calc.press({"One", "Zero", "Power", "One", "Nine", "Nine", "Nine", "Nine",
              "Nine", "Power", "Equals"});
}

void HugeValuesTest::resultIsShownWhole() {
  TestWindow calc;
  enterTenToThe199999(calc);
  ResultView& result = calc.result();
  QCOMPARE(result.text().size(), 200000);
  QCOMPARE(result.text(), expected_);
  // Over a thousand wrapped lines whose texts, joined, give back the whole number, so wrapping
  // neither drops nor adds a digit.
  QVERIFY(result.lineCount() > 1000);
  QString joined;
  for (qsizetype line = 0; line < result.lineCount(); ++line)
    joined += result.lineText(line);
  QCOMPARE(joined, expected_);
}

void HugeValuesTest::resultScrolls() {
  TestWindow calc;
  enterTenToThe199999(calc);
  ResultView& result = calc.result();
  QScrollBar* bar = result.verticalScrollBar();
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->value(), 0);
  // The last scroll position is the content height, lines times line height, less the viewport's
  // height, so the last line ends at the bottom edge.
  QCOMPARE(bar->maximum(), int(result.lineCount() * result.lineHeight()) -
                               result.viewport()->height());

  // The wheel over the result line scrolls it.
  QWheelEvent down(QPointF(result.viewport()->rect().center()),
                   result.viewport()->mapToGlobal(
                       QPointF(result.viewport()->rect().center())),
                   QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(result.viewport(), &down);
  QVERIFY(bar->value() > 0);

  // Dragging to the end and painting there works.
  bar->setValue(bar->maximum());
  QCOMPARE(bar->value(), bar->maximum());
  // Painting at the very end of the long text must finish and fill the whole viewport.
  const QImage end = result.viewport()->grab().toImage();
  QCOMPARE(end.size(), result.viewport()->size());

  // A new, short result starts at the top without a scroll bar.
  calc.press({"Clear", "Two", "Equals"});
  QCOMPARE(result.text(), QStringLiteral("2"));
  // The bar hides only once the view has laid out the short text again, so QTRY waits for it.
  QTRY_VERIFY(!bar->isVisible());
}

void HugeValuesTest::buttonsStayInTheWindow_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("initial") << QSize(600, 800);
  QTest::newRow("minimum") << QSize(600, 600);
  QTest::newRow("wide") << QSize(1200, 700);
}

void HugeValuesTest::buttonsStayInTheWindow() {
  QFETCH(QSize, size);
  TestWindow calc;
  calc.window().resize(size);
  enterTenToThe199999(calc);
  // The resize must have taken effect before the layout is measured.
  QTRY_COMPARE(calc.window().size(), size);
  CalculatorScreen& screen = calc.screen();
  const QRect lastRow =
      calc.button("Equals")->parentWidget()->geometry().translated(
          calc.button("Equals")->parentWidget()->parentWidget()->mapTo(
              &screen, QPoint(0, 0)));
  // The Equals row's geometry is in its parent's coordinates, so it is shifted by that parent's
  // place in the screen; its bottom must lie inside the window's height.
  QVERIFY(lastRow.bottom() < size.height());
  const QRect panel(
      screen.findChild<DisplayPanel*>()->mapTo(&screen, QPoint(0, 0)),
      screen.findChild<DisplayPanel*>()->size());
  QVERIFY(panel.top() >= 0);
  // The display panel must end above the divider however long the result.
  QVERIFY(panel.bottom() <
          screen.findChild<QWidget*>(QStringLiteral("divider"))
              ->mapTo(&screen, QPoint(0, 0))
              .y());
  // The display field keeps its one line.
  QCOMPARE(calc.display().height(), calc.display().sizeHint().height());
  // The result view stays shorter than its content and scrolls instead of growing.
  QVERIFY(calc.result().height() < calc.result().contentHeight());
}

void HugeValuesTest::answerFillsTheDisplay() {
  TestWindow calc;
  enterTenToThe199999(calc);
  calc.press({"Clear", "Answer"});
  DisplayField& display = calc.display();
  QCOMPARE(display.text(), expected_);
  // The end of the 200,000-character answer is in view after Answer.
  QCOMPARE(display.visibleRange().second,
           display.text().size());  // the end is in view

  calc.type("+5");
  calc.key(Qt::Key_Return);
  QCOMPARE(display.text().size(), 200002);
  QVERIFY(display.text().endsWith("0+5"));
  QCOMPARE(display.visibleRange().second, display.text().size());
  // 10^199999 + 5 is 1, then 199,998 zeros, then 5.
  QCOMPARE(calc.result().text(),
           QStringLiteral("1") + QString(199998, u'0') + "5");
}

void HugeValuesTest::keysScrollTheResult() {
  TestWindow calc;
  enterTenToThe199999(calc);
  // The keys below go to the focused display field, yet PageUp, PageDown and Ctrl+Home/End scroll
  // the result.
  QVERIFY(calc.display().hasFocus());
  QScrollBar* bar = calc.result().verticalScrollBar();
  const int page = calc.result().viewport()->height();
  QCOMPARE(bar->value(), 0);

  calc.key(Qt::Key_PageDown);
  // One PageDown moves exactly one viewport height; PageDown then PageUp returns to it.
  QCOMPARE(bar->value(), page);
  calc.key(Qt::Key_PageDown);
  calc.key(Qt::Key_PageUp);
  QCOMPARE(bar->value(), page);
  calc.key(Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(bar->value(), bar->maximum());
  calc.key(Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(bar->value(), 0);

  // Home and End stay with the display field; the keys enter nothing.
  calc.press({"Clear", "Answer"});
  DisplayField& display = calc.display();
  calc.key(Qt::Key_PageDown);
  calc.key(Qt::Key_Home);
  // Plain Home and End scroll the display field, not the result.
  QCOMPARE(display.scrollOffset(), 0.0);
  calc.key(Qt::Key_End);
  QCOMPARE(display.scrollOffset(), display.maximumScroll());
  QCOMPARE(display.text(), expected_);
  // Still one segment: none of the scrolling keys entered anything.
  QCOMPARE(calc.state().segments(), QStringList{expected_});
}

void HugeValuesTest::millionDigitsCopyWhole() {
  TestWindow calc;
  // 10^999999: a one and 999,999 zeros.
  calc.press({"One", "Zero", "Power", "Nine", "Nine", "Nine", "Nine", "Nine",
              "Nine", "Power", "Equals"});
  QCOMPARE(calc.result().text().size(), 1000000);
  // Cleared first, so the comparison cannot pass on an earlier copy.
  QGuiApplication::clipboard()->clear();
  calc.key(Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  QCOMPARE(copied.size(), 1000000);
  QCOMPARE(copied, calc.result().text());
}

QTEST_MAIN(HugeValuesTest)
#include "huge_values_test.moc"
