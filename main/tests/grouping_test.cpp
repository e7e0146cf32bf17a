// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Digit grouping in the window: drawn as space, never as characters, off by
// default and pixel for pixel as if it did not exist while off.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"

namespace {

// Where every character of both text widgets is drawn.
std::vector<QRectF> characterRects(const TestWindow& calc) {
  std::vector<QRectF> rects;
  for (qsizetype i = 0; i < calc.display().text().size(); ++i)
    rects.push_back(calc.display().characterRect(i));
  for (qsizetype i = 0; i < calc.result().text().size(); ++i)
    rects.push_back(calc.result().characterRect(i));
  return rects;
}

QImage picture(const TestWindow& calc) {
  return calc.window().grab().toImage();
}

// Right-clicks `widget` and triggers the "Group Digits" item of its menu.
void toggleFromMenu(const TestWindow& calc, QWidget* widget) {
  QTest::mouseClick(calc.window().windowHandle(), Qt::RightButton,
                    Qt::NoModifier,
                    widget->mapTo(&calc.window(), widget->rect().center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) qFatal("no menu opened");
  auto* item = menu->findChild<QAction*>(QStringLiteral("group-digits"));
  if (item == nullptr || !item->isCheckable()) qFatal("no Group Digits item");
  item->trigger();
  menu->close();
}

QString accessibleText(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face->textInterface()->text(0,
                                     face->textInterface()->characterCount());
}

// The space between the drawn characters `i` and `i + 1` of one line.
qreal spaceAfter(const ResultView& view, qsizetype i) {
  return view.characterRect(i + 1).left() - view.characterRect(i).right();
}
qreal spaceAfter(const DisplayField& field, qsizetype i) {
  return field.characterRect(i + 1).left() - field.characterRect(i).right();
}

// Drags the left mouse button over `surface` from `from` to `to` (in the
// surface's coordinates).
void drag(QWidget* surface, const QPointF& from, const QPointF& to) {
  QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from.toPoint());
  QTest::mouseMove(surface, to.toPoint());
  QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to.toPoint());
}

}  // namespace

class GroupingTest : public QObject {
  Q_OBJECT

 private slots:
  void offDrawsEveryPixelAsNeverTurnedOn();
  void menusTurnItOnAndOff();
  void gapsAreSpaceNeverCharacters();
  void typingRegroupsTheDisplay();
  void selectionTakesExactlyTheDigitsItCovers();
  void longResultLinesEndAtGroups();
};

void GroupingTest::offDrawsEveryPixelAsNeverTurnedOn() {
  TestWindow calc;
  QVERIFY(!calc.screen().digitGrouping());  // off by default
  calc.key(Qt::Key_Tab);                    // the display takes the keys
  // States: an expression with numbers and an exponent; a result of many
  // lines with part of it selected.
  const auto check = [&] {
    const QImage before = picture(calc);
    const std::vector<QRectF> rects = characterRects(calc);
    calc.screen().setDigitGrouping(true);
    QVERIFY(picture(calc) != before);
    QVERIFY(characterRects(calc) != rects);
    calc.screen().setDigitGrouping(false);
    QCOMPARE(picture(calc), before);
    QVERIFY(characterRects(calc) == rects);
  };
  calc.type("1234567+0.1234567*2^12345");
  check();
  calc.key(Qt::Key_Right);  // closes the exponent
  calc.key(Qt::Key_Escape);
  calc.type("2^200^");
  calc.key(Qt::Key_Return);
  QVERIFY(calc.result().lineCount() > 1);
  calc.result().setSelection(5, 40);
  check();
}

void GroupingTest::menusTurnItOnAndOff() {
  TestWindow calc;
  QSignalSpy changed(&calc.screen(), &CalculatorScreen::digitGroupingChanged);
  calc.key(Qt::Key_Tab);
  calc.type("1234");
  toggleFromMenu(calc, &calc.result());
  QVERIFY(calc.screen().digitGrouping());
  QVERIFY(calc.display().digitGrouping() && calc.result().digitGrouping());
  QVERIFY(spaceAfter(calc.display(), 0) > 0);  // "1 234"
  // The other menu shows it checked, and unchecks it.
  toggleFromMenu(calc, &calc.display());
  QVERIFY(!calc.screen().digitGrouping());
  QCOMPARE(spaceAfter(calc.display(), 0), 0.0);
  QCOMPARE(changed.count(), 2);
  QCOMPARE(changed[0][0].toBool(), true);
  QCOMPARE(changed[1][0].toBool(), false);
  // The API: no signal when nothing changes.
  calc.screen().setDigitGrouping(false);
  QCOMPARE(changed.count(), 2);
  calc.screen().setDigitGrouping(true);
  QCOMPARE(changed.count(), 3);
}

void GroupingTest::gapsAreSpaceNeverCharacters() {
  // The same input with grouping off and on: the texts, the copies, the
  // segment lines and what assistive technology reads are the same.
  struct Seen {
    QString display, result, copied, heardDisplay, heardResult, name;
    std::string segments;
  };
  const auto run = [](bool grouping) {
    TestWindow calc;
    calc.screen().setDigitGrouping(grouping);
    calc.key(Qt::Key_Tab);
    calc.type("1234567.5+0.1234567");
    calc.key(Qt::Key_Return);
    calc.key(Qt::Key_C, Qt::ControlModifier);
    return Seen{calc.display().text(),
                calc.result().text(),
                QGuiApplication::clipboard()->text(),
                accessibleText(&calc.display()),
                accessibleText(&calc.result()),
                calc.result().accessibleName(),
                calc.lastLine()};
  };
  const Seen off = run(false);
  const Seen on = run(true);
  QCOMPARE(on.result, QStringLiteral("1234567.6234567"));
  QCOMPARE(on.copied, on.result);
  QCOMPARE(on.display, off.display);
  QCOMPARE(on.result, off.result);
  QCOMPARE(on.copied, off.copied);
  QCOMPARE(on.heardDisplay, off.heardDisplay);
  QCOMPARE(on.heardResult, off.heardResult);
  QCOMPARE(on.name, off.name);
  QCOMPARE(on.segments, off.segments);

  // Where the gaps are: "1 234 567.623 456 7".
  TestWindow calc;
  calc.screen().setDigitGrouping(true);
  calc.key(Qt::Key_Tab);
  calc.type("1234567.5+0.1234567");
  calc.key(Qt::Key_Return);
  const ResultView& result = calc.result();
  QCOMPARE(result.lineCount(), 1);
  for (qsizetype i = 0; i + 1 < result.text().size(); ++i) {
    const bool gap = i == 0 || i == 3 || i == 10 || i == 13;
    QVERIFY2((spaceAfter(result, i) > 0) == gap,
             qPrintable(QString::number(i)));
  }
  // In the display each number is grouped on its own.
  const DisplayField& display = calc.display();
  QCOMPARE(display.text(), QStringLiteral("1234567.5+0.1234567"));
  for (qsizetype i = 0; i + 1 < display.text().size(); ++i) {
    const bool gap = i == 0 || i == 3 || i == 14 || i == 17;
    QVERIFY2((spaceAfter(display, i) > 0) == gap,
             qPrintable(QString::number(i)));
  }
}

void GroupingTest::typingRegroupsTheDisplay() {
  // Each key moves the groups of the number it changes, and only of it.
  TestWindow calc;
  calc.screen().setDigitGrouping(true);
  calc.key(Qt::Key_Tab);
  const auto gapsAfter = [&] {
    QList<qsizetype> gaps;
    for (qsizetype i = 0; i + 1 < calc.display().text().size(); ++i)
      if (spaceAfter(calc.display(), i) > 0) gaps << i;
    return gaps;
  };
  calc.type("1234");
  QCOMPARE(gapsAfter(), (QList<qsizetype>{0}));  // 1 234
  calc.type("5");
  QCOMPARE(gapsAfter(), (QList<qsizetype>{1}));  // 12 345
  calc.type("+9999.5");
  QCOMPARE(gapsAfter(), (QList<qsizetype>{1, 6}));  // 12 345+9 999.5
  calc.type("678");
  QCOMPARE(gapsAfter(), (QList<qsizetype>{1, 6, 13}));  // ...9 999.567 8
  calc.key(Qt::Key_Backspace);
  QCOMPARE(gapsAfter(), (QList<qsizetype>{1, 6}));
  calc.key(Qt::Key_Backspace);
  calc.key(Qt::Key_Backspace);
  calc.key(Qt::Key_Backspace);
  calc.key(Qt::Key_Backspace);
  calc.key(Qt::Key_Backspace);
  QCOMPARE(calc.display().text(), QStringLiteral("12345+999"));
  QCOMPARE(gapsAfter(), (QList<qsizetype>{1}));
}

void GroupingTest::selectionTakesExactlyTheDigitsItCovers() {
  TestWindow calc;
  calc.screen().setDigitGrouping(true);
  calc.key(Qt::Key_Tab);
  calc.type("1234567*1");
  calc.key(Qt::Key_Return);
  ResultView& result = calc.result();
  QCOMPARE(result.text(), QStringLiteral("1234567"));  // "1 234 567"
  // From the middle of the gap before "2" to the middle of the gap before
  // "5": "234".
  const auto gapMiddle = [&](qsizetype after) {
    const QRectF left = result.characterRect(after);
    const QRectF right = result.characterRect(after + 1);
    return QPointF((left.right() + right.left()) / 2, left.center().y()) -
           result.viewport()->pos();
  };
  drag(result.viewport(), gapMiddle(0), gapMiddle(3));
  QCOMPARE(result.selectedText(), QStringLiteral("234"));
  // Every point of a digit's near half is the boundary before it.
  for (qsizetype i = 0; i < result.text().size(); ++i) {
    const QRectF r = result.characterRect(i);
    QCOMPARE(result.boundaryAtPoint(
                 QPoint(qFloor(r.left()) + 1, qRound(r.center().y()))),
             i);
    QCOMPARE(result.boundaryAtPoint(
                 QPoint(qCeil(r.right()) - 1, qRound(r.center().y()))),
             i + 1);
  }
  // The caret keys move by characters: Home, then Shift+Right three times.
  calc.key(Qt::Key_Tab);  // from the display to the result line
  QVERIFY(result.hasFocus());
  calc.key(Qt::Key_Home);
  for (int i = 0; i < 3; ++i) calc.key(Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(result.selectedText(), QStringLiteral("123"));
  calc.key(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123"));

  // The display: from the gap after "1" to the gap after "4" of "1 234 567*1".
  DisplayField& display = calc.display();
  const auto displayGap = [&](qsizetype after) {
    const QRectF left = display.characterRect(after);
    const QRectF right = display.characterRect(after + 1);
    return QPointF((left.right() + right.left()) / 2, left.center().y());
  };
  drag(&display, displayGap(0), displayGap(3));
  QCOMPARE(display.selectedText(), QStringLiteral("234"));
}

void GroupingTest::longResultLinesEndAtGroups() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type("7^1000^");
  calc.key(Qt::Key_Return);
  ResultView& result = calc.result();
  const qsizetype size = result.text().size();
  QCOMPARE(size, 846);
  calc.screen().setDigitGrouping(true);
  QVERIFY(result.lineCount() > 10);
  const qreal right = result.viewport()->width();
  for (qsizetype line = 0; line < result.lineCount(); ++line) {
    // Each line after the first starts a group, holds whole groups and
    // stays inside the line.
    const qsizetype start = result.lineStart(line);
    const qsizetype end = result.lineEnd(line);
    if (line > 0) QCOMPARE((size - start) % 3, 0);
    if (line > 0 && line + 1 < result.lineCount())
      QCOMPARE(end - start, result.lineEnd(1) - result.lineStart(1));
    QVERIFY(result.characterRect(end - 1).right() <=
            right + result.viewport()->x());
  }
  // The lines are wider than one group and shorter than without grouping.
  const qsizetype groupedLine = result.lineEnd(1) - result.lineStart(1);
  calc.screen().setDigitGrouping(false);
  const qsizetype plainLine = result.lineEnd(1) - result.lineStart(1);
  QVERIFY(groupedLine > 3 && groupedLine < plainLine);
}

QTEST_MAIN(GroupingTest)
#include "grouping_test.moc"
