// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display field and the result line on their own: long texts, scrolling,
// selection, wrapping.

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"

namespace {

// Builds a string of `count` characters that cycle through '0' to '9', so digits(12) is
// "012345678901". Reserving the space first means the million-character row fills one buffer
// instead of growing it step by step.
QString digits(qsizetype count) {
  QString text;
  text.reserve(count);
  for (qsizetype i = 0; i < count; ++i)
    text.append(QChar(char16_t(u'0' + i % 10)));
  return text;
}

// Makes a field 380 pixels wide at its preferred height and shows it. The scroll and visible-range
// checks depend on a laid-out, visible widget, so it waits for the window to be exposed. A field
// that never appears only logs a warning, so the test still runs.
std::unique_ptr<DisplayField> shownField() {
  auto field = std::make_unique<DisplayField>();
  field->resize(380, field->sizeHint().height());
  field->show();
  if (!QTest::qWaitForWindowExposed(field.get())) qWarning("field not exposed");
  return field;
}

}  // namespace

// Each private slot is one test case. A slot ending in _data fills the table of rows that QFETCH
// reads in the slot of the same name.
class DisplayWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldHoldsTextsOfAnyLength_data();
  void fieldHoldsTextsOfAnyLength();
  void fieldScrolls();
  void fieldKeepsItsPlaceWhenTheTextShrinks();
  void fieldNeverEditsItself();
  void keysAndPastesGoToTheOwner();
  void resultWrapsAnywhere_data();
  void resultWrapsAnywhere();
  void resultScrollsWhenShort();
};

void DisplayWidgetsTest::fieldHoldsTextsOfAnyLength_data() {
  QTest::addColumn<qsizetype>("length");
  QTest::newRow("short") << qsizetype(5);
  // QLineEdit's default maximum length is 32767 characters, so this row checks that the field does
  // not truncate at that size.
  QTest::newRow("past a line edit's limit") << qsizetype(40000);
  QTest::newRow("a million") << qsizetype(1000000);
}

void DisplayWidgetsTest::fieldHoldsTextsOfAnyLength() {
  QFETCH(qsizetype, length);
  auto field = shownField();
  const QString text = digits(length);
  field->setText(text);
  // Scrolling to the end first is what makes the last character visible for the visibleRange check
  // below.
  field->scrollToEnd();
  QCOMPARE(field->text().size(), length);
  QCOMPARE(field->text(), text);
  // The end is in view.
  QCOMPARE(field->visibleRange().second, length);
  field->selectAll();
  QCOMPARE(field->selectedText().size(), length);

  // Appending one character keeps the measure right.
  field->setText(text + "7");
  field->scrollToEnd();
  QCOMPARE(field->visibleRange().second, length + 1);
  // The largest scroll is the text's width minus the field's width less four pixels, never below
  // zero. For example, a text 1000 pixels wide in the 380-pixel field gives 1000 - 376 = 624.
  QCOMPARE(field->maximumScroll(),
           qMax(0.0, field->textWidth() - (field->width() - 4)));
}

void DisplayWidgetsTest::fieldScrolls() {
  auto field = shownField();
  field->setText(digits(500));
  QCOMPARE(field->scrollOffset(), 0.0);
  QCOMPARE(field->visibleRange().first, 0);

  field->scrollToEnd();
  QVERIFY(field->scrollOffset() > 0);
  // Far fewer than 100 digits fit in 380 pixels, so after scrolling to the end the first visible
  // character lies past index 400 of the 500.
  QVERIFY(field->visibleRange().first > 400);

  QTest::keyClick(field.get(), Qt::Key_Home);
  QCOMPARE(field->scrollOffset(), 0.0);
  QTest::keyClick(field.get(), Qt::Key_End);
  QCOMPARE(field->scrollOffset(), field->maximumScroll());

  // The wheel scrolls sideways, within the text.
  const qreal end = field->scrollOffset();
  // An angle delta of (0, 120) is one wheel notch away from the user. The field turns it into
  // sideways scrolling toward the start, so the offset must fall below its maximum.
  QWheelEvent up(QPointF(10, 10), field->mapToGlobal(QPointF(10, 10)), QPoint(),
                 QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(field.get(), &up);
  QVERIFY(field->scrollOffset() < end);

  // A short text stands at the right edge and does not scroll.
  field->setText(QStringLiteral("42"));
  QCOMPARE(field->maximumScroll(), 0.0);
  QCOMPARE(field->scrollOffset(), 0.0);
}

void DisplayWidgetsTest::fieldKeepsItsPlaceWhenTheTextShrinks() {
  auto field = shownField();
  field->setText(digits(300));
  field->scrollToEnd();
  // Shrinking the text by one character while scrolled to the end must clamp the offset to the
  // new, smaller maximum, keeping the end in view rather than leaving empty space.
  field->setText(digits(299));
  QCOMPARE(field->scrollOffset(), field->maximumScroll());
  QCOMPARE(field->visibleRange().second, 299);
}

void DisplayWidgetsTest::fieldNeverEditsItself() {
  auto field = shownField();
  field->setText(QStringLiteral("12+3"));
  // Something is placed on the clipboard so that a paste would really have text to insert if the
  // field handled it.
  QGuiApplication::clipboard()->setText(QStringLiteral("99"));
  // Without an owner every key and paste is dropped.
  QTest::keyClicks(field.get(), QStringLiteral("45"));
  QTest::keyClick(field.get(), Qt::Key_Backspace);
  // Ctrl+V, Ctrl+X and Ctrl+Z (paste, cut, undo) must all be dropped as well as the typed keys and
  // Backspace.
  QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(field.get(), Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(field->text(), QStringLiteral("12+3"));
}

void DisplayWidgetsTest::keysAndPastesGoToTheOwner() {
  auto field = shownField();
  QStringList keys;
  QStringList pastes;
  // setInput takes three callables: one gets each key event and returns whether it was taken, one
  // gets pasted text, and the third gets a string and here always returns true.
  field->setInput({
      [&keys](const QKeyEvent& event) {
        keys << event.text();
        // The calculator takes "7" and "+" and nothing else.
        return event.text() == "7" || event.text() == "+";
      },
      [&pastes](const QString& text) { pastes << text; },
      [](const QString&) { return true; },
  });
  QTest::keyClicks(field.get(), QStringLiteral("7+"));
  // Tab is not taken by the key handler, yet it still reaches it and is recorded as "\t". The
  // field hands every key to the owner before anything else.
  QTest::keyClick(field.get(), Qt::Key_Tab);
  QCOMPARE(keys, (QStringList{"7", "+", "\t"}));
  QVERIFY(pastes.isEmpty());
  QGuiApplication::clipboard()->setText(QStringLiteral("1+1"));
  // Shift+Insert is a standard paste shortcut, so the clipboard's "1+1" must arrive at the paste
  // handler.
  QTest::keyClick(field.get(), Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(pastes, QStringList{"1+1"});
  // The handlers never call setText, so the field stays empty: keys and pastes do not change it
  // directly.
  QCOMPARE(field->text(), QString());  // the owner decides what is shown
}

void DisplayWidgetsTest::resultWrapsAnywhere_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("one line") << QStringLiteral("123456");
  QTest::newRow("long number") << digits(250);
  QTest::newRow("negative decimal")
      << QStringLiteral("-") + digits(60) + "." + digits(40);
  // Words with spaces must also fill every line to the edge. The fill check below would fail if
  // lines broke only at spaces.
  QTest::newRow("words") << QStringLiteral(
      "Syntax Error Syntax Error Syntax Error Syntax Error");
}

void DisplayWidgetsTest::resultWrapsAnywhere() {
  QFETCH(QString, text);
  ResultView view;
  view.setFixedWidth(380);
  view.setText(text);
  // The height comes from the size hint after the text is set and the width is fixed, so every
  // wrapped line fits and no scroll bar is needed.
  view.resize(380, view.sizeHint().height());
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));

  QString joined;
  const QFontMetricsF metrics(view.font());
  // For each line: it is not empty, it fits in the viewport, and it is full. The lines joined back
  // together must equal the text.
  for (qsizetype line = 0; line < view.lineCount(); ++line) {
    const QString part = view.lineText(line);
    QVERIFY(!part.isEmpty());
    QVERIFY(metrics.horizontalAdvance(part) <= view.viewport()->width());
    // Lines are filled: the next line's first character would not fit.
    if (line + 1 < view.lineCount())
      QVERIFY(
          metrics.horizontalAdvance(part + view.lineText(line + 1).front()) >
          view.viewport()->width() - 1);
    joined += part;
  }
  // Joining the lines must give the text exactly, so wrapping neither drops nor inserts
  // characters, spaces included.
  QCOMPARE(joined, text);
  // All lines fit: the view is as tall as they are and does not scroll.
  QCOMPARE(view.sizeHint().height(), int(view.lineCount() * view.lineHeight()));
  QVERIFY(!view.verticalScrollBar()->isVisible());
}

void DisplayWidgetsTest::resultScrollsWhenShort() {
  ResultView view;
  view.setFixedWidth(380);
  // 5000 digits wrap into far more than 200 pixels of lines at this width, so the view must
  // scroll.
  view.setText(digits(5000));
  view.resize(380, 200);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QScrollBar* bar = view.verticalScrollBar();
  QVERIFY(bar->isVisible());
  // The scroll range ends at the content height less the 200 pixels the view shows.
  QCOMPARE(bar->maximum(), int(view.lineCount() * view.lineHeight()) - 200);
  // The lines make room for the scroll bar.
  QVERIFY(QFontMetricsF(view.font()).horizontalAdvance(view.lineText(0)) <=
          view.viewport()->width());
  bar->setValue(bar->maximum());
  QCOMPARE(bar->value(), bar->maximum());
  // Growing tall enough removes the scroll bar again.
  view.resize(380, view.contentHeight());
  QTRY_VERIFY(!bar->isVisible());
}

QTEST_MAIN(DisplayWidgetsTest)
#include "display_widgets_test.moc"
