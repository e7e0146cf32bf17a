// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the calculator tells assistive technology, and that pointing at or
// pressing a button shows nothing.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/image_button.h"
#include "reusable_widgets/modal_barrier.h"

// Qt Test runs each private slot as one test, and a slot ending in _data feeds its rows to the
// slot of the same name. Every test builds its own TestWindow, so no typed text, result or open
// dialog carries from one test into the next.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyButtonIsNamed_data();
  void everyButtonIsNamed();
  void noButtonIsUnnamed();
  void displaysAreNamed();
  void windowIsNamed();
  void displayFieldTakesTyping();
  void resultLineIsStaticText();
  void helpIsAModalDialog();
  void helpTextIsSlovak();
  void displayDescriptionTellsModeAndResult_data();
  void displayDescriptionTellsModeAndResult();
  void hoverAndPressShowNothing_data();
  void hoverAndPressShowNothing();

  // How a screen reader cuts the display and the result line into runs and
  // lines, and what the result line's name tells.
  void textIsOneAttributeRun_data();
  void textIsOneAttributeRun();
  void resultLinesAreTheDrawnLines();
  void resultLineIsNamedAfterItsResult_data();
  void resultLineIsNamedAfterItsResult();
};

// Each row ties a button's image file, its accessible name and the key words its description must
// end with. Rows are named after the image, so a failing row shows which button broke.
void AccessibilityTest::everyButtonIsNamed_data() {
  QTest::addColumn<QString>("image");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("key");
  // The table holds 24 buttons, the same count noButtonIsUnnamed expects among the window's
  // ImageButtons; a button added to the screen needs a row here and a raised count there.
  const std::tuple<const char*, const char*, const char*> buttons[] = {
      {"clear", "Clear", "Escape"},
      {"del", "Delete", "Backspace"},
      {"answer", "Answer", "A"},
      {"multiply", "Multiply", "asterisk"},
      {"modulo", "Remainder", "percent sign"},
      {"seven", "Seven", "7"},
      {"eight", "Eight", "8"},
      {"nine", "Nine", "9"},
      {"divide", "Divide", "slash"},
      {"power", "Power", "caret"},
      {"four", "Four", "4"},
      {"five", "Five", "5"},
      {"six", "Six", "6"},
      {"minus", "Minus", "minus"},
      {"sqrt", "Root", "at sign"},
      {"one", "One", "1"},
      {"two", "Two", "2"},
      {"three", "Three", "3"},
      {"plus", "Plus", "plus"},
      {"factorial", "Factorial", "exclamation mark"},
      {"zero", "Zero", "0"},
      {"dot", "Decimal point", "period"},
      {"equals", "Equals", "Enter"},
      {"info", "Help", "F1"},
  };
  for (const auto& [image, name, key] : buttons)
    QTest::newRow(image) << image << name << key;
}

void AccessibilityTest::everyButtonIsNamed() {
  QFETCH(QString, image);
  QFETCH(QString, name);
  QFETCH(QString, key);
  TestWindow calc;
  // The button is looked up by its accessible name; a null result fails with that name printed
  // rather than crashing on the queries below.
  QAbstractButton* button = calc.button(name);
  QVERIFY2(button != nullptr, qPrintable(name));
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
  QVERIFY(access != nullptr);
  QCOMPARE(access->role(), QAccessible::Button);
  QCOMPARE(access->text(QAccessible::Name), name);
  // A sentence on what it does, then its key in words: "…, key caret".
  const QString description = access->text(QAccessible::Description);
  QVERIFY2(description.endsWith(", key " + key), qPrintable(description));
  // The description must be more than ten characters longer than its key ending, so a bare ", key
  // …" with no sentence before it fails: for Clear, ", key Escape" is 12 characters, so the
  // description needs at least 23.
  QVERIFY(description.size() > QString(", key " + key).size() + 10);
  // The press action lets a screen reader or switch tool press the button without a pointer; the
  // dialog test below presses Zrušiť this way.
  QVERIFY(access->actionInterface() != nullptr);
  QVERIFY(access->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::pressAction()));
  QVERIFY(button->toolTip().isEmpty());  // hovering shows nothing
  // Every button shows its own image.
  auto* imageButton = qobject_cast<ImageButton*>(button);
  QVERIFY(imageButton != nullptr);
  // The path is built from the row's image name, so the "seven" row expects
  // ":/assets/images/seven.svg"; two buttons swapped in the layout would fail here even with
  // correct names.
  QCOMPARE(imageButton->imagePath(), ":/assets/images/" + image + ".svg");
}

// Every ImageButton in the window is found, not only those in the table above.
void AccessibilityTest::noButtonIsUnnamed() {
  TestWindow calc;
  const auto buttons = calc.window().findChildren<ImageButton*>();
  QCOMPARE(buttons.size(), 24);
  QSet<QString> names;
  for (ImageButton* button : buttons) {
    QVERIFY(!button->accessibleName().isEmpty());
    names.insert(button->accessibleName());
  }
  // The set keeps one copy of each name, so a single repeated name leaves 23 and fails here
  // although every button has a name.
  QCOMPARE(names.size(), 24);
}

void AccessibilityTest::displaysAreNamed() {
  TestWindow calc;
  QAccessibleInterface* display =
      QAccessible::queryAccessibleInterface(&calc.display());
  QAccessibleInterface* result =
      QAccessible::queryAccessibleInterface(&calc.result());
  QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Display"));
  QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Result"));
}

// The window must be a Window with the program's name, not an unnamed client area.
void AccessibilityTest::windowIsNamed() {
  TestWindow calc;
  QAccessibleInterface* window =
      QAccessible::queryAccessibleInterface(&calc.window());
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name),
           QStringLiteral("Quorvel Calculator"));
}

void AccessibilityTest::displayFieldTakesTyping() {
  TestWindow calc;
  // Power opens the exponent and a second Power closes it, so Three is drawn raised: the text is
  // "12³+4", five characters, with the caret after the last.
  calc.press({"One", "Two", "Power", "Three", "Power", "Plus", "Four"});
  QAccessibleInterface* display =
      QAccessible::queryAccessibleInterface(&calc.display());
  QCOMPARE(display->role(), QAccessible::EditableText);
  // The place where one types: editable, never announced as read-only.
  QVERIFY(display->state().editable);
  QVERIFY(!display->state().readOnly);
  QVERIFY(display->state().focused);
  // The calculator's keys type into it; assistive tools read the text but
  // have no way of their own to edit it.
  QVERIFY(display->editableTextInterface() == nullptr);
  QAccessibleTextInterface* text = display->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("12³+4"));
  QCOMPARE(text->characterCount(), 5);
  QCOMPARE(text->cursorPosition(), 5);
  QCOMPARE(text->selectionCount(), 0);

  // Selections go both ways.
  calc.display().setSelection(1, 3);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  QCOMPARE(text->selectionCount(), 1);
  QCOMPARE(std::pair(start, end), std::pair(1, 3));
  text->setSelection(0, 0, 2);
  QCOMPARE(calc.display().selectedText(), QStringLiteral("12"));

  // Character positions on the screen, and back.
  const QRect third = text->characterRect(2);
  QVERIFY(!third.isEmpty());
  QVERIFY(QRect(calc.display().mapToGlobal(QPoint(0, 0)), calc.display().size())
              .contains(third));
  // A point a quarter of the character's width left of its centre still lies inside character 2,
  // so offsetAtPoint must lead back to offset 2.
  QCOMPARE(text->offsetAtPoint(third.center() - QPoint(third.width() / 4, 0)),
           2);
  // Reading, selecting and locating characters leave the expression itself unchanged.
  QCOMPARE(calc.state().displayText(), QStringLiteral("12³+4"));
}

void AccessibilityTest::resultLineIsStaticText() {
  TestWindow calc;
  // Two, Multiply, Two, One, Equals evaluates 2*21, so the result line holds "42", two characters.
  calc.press({"Two", "Multiply", "Two", "One", "Equals"});
  QAccessibleInterface* result =
      QAccessible::queryAccessibleInterface(&calc.result());
  QCOMPARE(result->role(), QAccessible::StaticText);
  QVERIFY(result->state().readOnly);
  QVERIFY(result->editableTextInterface() == nullptr);
  QAccessibleTextInterface* text = result->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->characterCount(), 2);
  QCOMPARE(text->text(0, 2), QStringLiteral("42"));
  // Selecting offsets 1 to 2 through the interface selects "2" on the widget, so the read-only
  // line still lets its result be selected.
  text->setSelection(0, 1, 2);
  QCOMPARE(calc.result().selectedText(), QStringLiteral("2"));
}

void AccessibilityTest::helpIsAModalDialog() {
  TestWindow calc;
  // Tab moves the focus into the display first; F1 then opens the help inside the window behind a
  // modal barrier.
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_F1);
  QVERIFY(calc.screen().findChild<ModalBarrier*>()->isOpen());
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(
      calc.screen().findChild<HelpDialog*>());
  QCOMPARE(dialog->role(), QAccessible::Dialog);
  QVERIFY(dialog->state().modal);
  QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Help"));

  // The help text is a read-only text object with the focus (inside the
  // pane that scrolls it); Tab goes on to Zrušiť.
  QAccessibleInterface* text = nullptr;
  QAccessibleInterface* cancel = nullptr;
  // A depth-first walk with a stack over every accessible descendant of the dialog; for each role
  // the last one visited is kept.
  std::vector<QAccessibleInterface*> inside{dialog};
  while (!inside.empty()) {
    QAccessibleInterface* node = inside.back();
    inside.pop_back();
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      if (child->role() == QAccessible::EditableText) text = child;
      if (child->role() == QAccessible::Button) cancel = child;
      inside.push_back(child);
    }
  }
  QVERIFY(text != nullptr);
  // An end offset of -1 reads to the end of the text, so the whole help text is compared.
  QCOMPARE(text->textInterface()->text(0, -1), HelpDialog::helpText());
  QVERIFY(text->state().readOnly);
  QVERIFY(text->state().focused);
  QVERIFY(cancel != nullptr);
  QCOMPARE(cancel->text(QAccessible::Name), QStringLiteral("Zrušiť"));
  calc.key(Qt::Key_Tab);
  QVERIFY(cancel->state().focused);
  cancel->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  // QTRY waits through further event-loop turns, since the press action may close the dialog only
  // after it returns.
  QTRY_VERIFY(!calc.screen().findChild<ModalBarrier*>()->isOpen());
}

// The help text reads as Slovak to assistive technology, in one run over
// the whole text; it stays exactly as written.
void AccessibilityTest::helpTextIsSlovak() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_F1);
  HelpDialog* dialog = calc.screen().findChild<HelpDialog*>();
  QVERIFY(dialog->textLabel()->hasFocus());
  QCOMPARE(dialog->textLabel()->text(), HelpDialog::helpText());
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(dialog->textLabel())
          ->textInterface();
  QVERIFY(text != nullptr);
  const int count = text->characterCount();
  QCOMPARE(count, HelpDialog::helpText().size());
  // The first, the middle and the last offsets are sampled; with 300 characters that is 0, 150 and
  // 299, and each must lie in one run from 0 to 300 whose semicolon-separated attributes include
  // language:sk.
  for (const int offset : {0, count / 2, count - 1}) {
    int start = -1;
    int end = -1;
    const QString attributes = text->attributes(offset, &start, &end);
    QVERIFY2(attributes.split(u';').contains(QStringLiteral("language:sk")),
             qPrintable(attributes));
    QCOMPARE(start, 0);
    QCOMPARE(end, count);
  }
  // Selection by keyboard, seen through the text interface.
  calc.key(Qt::Key_A, Qt::ControlModifier);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  QCOMPARE(text->text(start, end), HelpDialog::helpText());
  QCOMPARE(calc.screen().findChild<HelpDialog*>()->cancelButton()->text(),
           QStringLiteral("Zrušiť"));
}

// Each row's keys are typed into the display: "^" opens or closes an exponent, "@" starts a root's
// degree, then its radicand, then closes it. Words in heard must appear in the description and
// words in notHeard must not.
void AccessibilityTest::displayDescriptionTellsModeAndResult_data() {
  QTest::addColumn<QString>("keys");  // typed; "=" is Enter
  QTest::addColumn<QStringList>("heard");
  QTest::addColumn<QStringList>("notHeard");
  QTest::newRow("plain") << "7+1" << QStringList{}
                         << QStringList{"entry", "Result"};
  QTest::newRow("exponent open")
      << "2^1" << QStringList{"exponent entry", "2 to the power 1"}
      << QStringList{};
  QTest::newRow("exponent closed")
      << "2^10^" << QStringList{"2 to the power 10"}
      << QStringList{"exponent", "entry"};
  QTest::newRow("root degree")
      << "@3" << QStringList{"root degree entry", "root of degree 3"}
      << QStringList{"radicand"};
  QTest::newRow("radicand")
      << "@3@2" << QStringList{"radicand entry", "cube root of 2"}
      << QStringList{"root degree"};
  QTest::newRow("cube root closed")
      << "@3@27@" << QStringList{"cube root of 27, end of root"}
      << QStringList{"entry", "("};
  QTest::newRow("square root")
      << "@@9@+1" << QStringList{"square root of 9, end of root, plus 1"}
      << QStringList{"entry"};
  QTest::newRow("fourth root")
      << "@4@16@" << QStringList{"root of degree 4 of 16, end of root"}
      << QStringList{"entry"};
  QTest::newRow("result") << "7*6=" << QStringList{"Result 42"}
                          << QStringList{"entry"};
}

// "Where am I" reads the display's description: the entry mode in words,
// the expression with its powers and roots in words, and the result. The
// text itself, and so every offset, stays the drawn text.
void AccessibilityTest::displayDescriptionTellsModeAndResult() {
  QFETCH(QString, keys);
  QFETCH(QStringList, heard);
  QFETCH(QStringList, notHeard);
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  for (const QChar c : keys) {
    if (c == u'=')
      calc.key(Qt::Key_Return);
    else
      calc.type(QString(c));
  }
  QAccessibleInterface* display =
      QAccessible::queryAccessibleInterface(&calc.display());
  const QString description = display->text(QAccessible::Description);
  // Every description opens with the same words, whatever the mode or result.
  QVERIFY2(description.startsWith(QStringLiteral("The entered expression")),
           qPrintable(description));
  for (const QString& words : heard)
    QVERIFY2(description.contains(words), qPrintable(description));
  for (const QString& words : notHeard)
    QVERIFY2(!description.contains(words), qPrintable(description));
  QAccessibleTextInterface* text = display->textInterface();
  // The description carries the spoken form; the text and the caret stay those of the drawn
  // characters, so offsets used by other tools still match the screen.
  QCOMPARE(text->text(0, -1), calc.display().text());
  QCOMPARE(text->cursorPosition(), calc.display().text().size());
}

void AccessibilityTest::hoverAndPressShowNothing_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"Seven", "Zero", "Equals", "Help"})
    QTest::newRow(name) << name;
}

// The grabbed picture is of the button's parent, so a change anywhere around the button, not only
// on it, fails the comparison.
void AccessibilityTest::hoverAndPressShowNothing() {
  QFETCH(QString, name);
  TestWindow calc;
  QAbstractButton* button = calc.button(name);
  QVERIFY(button != nullptr);
  QWidget* area = button->parentWidget();
  const QPoint centre = button->mapTo(&calc.window(), button->rect().center());

  // The pointer starts near the window's corner, off every button, so the first picture is the
  // area at rest.
  QTest::mouseMove(calc.window().windowHandle(), QPoint(2, 2));
  const QImage still = area->grab().toImage();
  QTest::mouseMove(calc.window().windowHandle(), centre);
  // QTRY waits until the hover has reached the button, so the following comparison is made while
  // it is hovered.
  QTRY_VERIFY(button->underMouse());
  QCOMPARE(area->grab().toImage(), still);

  QTest::mousePress(calc.window().windowHandle(), Qt::LeftButton,
                    Qt::NoModifier, centre);
  QVERIFY(button->isDown());
  QCOMPARE(area->grab().toImage(), still);
  QTest::mouseRelease(calc.window().windowHandle(), Qt::LeftButton,
                      Qt::NoModifier, centre);
  // Releasing Help opens the help dialog; Escape closes it so the last picture is taken with
  // nothing covering the buttons.
  if (name == "Help") calc.key(Qt::Key_Escape);
  QCOMPARE(area->grab().toImage(), still);
}

namespace {

// Types `keys` into the display: "=" is Enter, "~" is Escape (C).
void enter(const TestWindow& calc, const QString& keys) {
  // Tab first gives the display the focus, so the typed characters go into it rather than to
  // another widget.
  calc.key(Qt::Key_Tab);
  for (const QChar c : keys) {
    if (c == u'=')
      calc.key(Qt::Key_Return);
    else if (c == u'~')
      calc.key(Qt::Key_Escape);
    else
      calc.type(QString(c));
  }
}

}  // namespace

void AccessibilityTest::textIsOneAttributeRun_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<bool>("onResult");  // the result line, else the display
  QTest::addColumn<QString>("shown");
  // The empty row checks an empty text: the loop below then checks only offset 0, which must still
  // report a run from 0 to 0.
  QTest::newRow("display digits") << "12345" << false << "12345";
  QTest::newRow("display operator") << "7*6" << false << "7*6";
  QTest::newRow("display empty") << "" << false << "";
  QTest::newRow("result") << "9*9=" << true << "81";
  // 2^1000 has 302 digits, long enough that the result line wraps over several lines.
  QTest::newRow("long result")
      << "2^1000^=" << true
      << QStringLiteral(
             "10715086071862673209484250490600018105614048117055336074437503883"
             "70351051124936122493198378815695858127594672917553146825187145285"
             "69231404359845775746985748039345677748242309854210746050623711418"
             "77954182153046474983581941267398767559165543946077062914571196477"
             "686542167660429831652624386837205668069376");
}

// Every offset of the text lies in one run from 0 to its length, so that a
// screen reader joining the runs reads the whole text (with runs that end
// where they start, it reads all but the last character).
void AccessibilityTest::textIsOneAttributeRun() {
  QFETCH(QString, keys);
  QFETCH(bool, onResult);
  QFETCH(QString, shown);
  TestWindow calc;
  enter(calc, keys);
  QWidget* widget = onResult ? static_cast<QWidget*>(&calc.result())
                             : static_cast<QWidget*>(&calc.display());
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(widget)->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->text(0, text->characterCount()), shown);
  const int count = static_cast<int>(shown.size());
  // The offsets run through count inclusive: the end of the text also belongs to the single run,
  // the case a joining screen reader reaches last.
  for (int offset = 0; offset <= count; ++offset) {
    // Starting at -2 tells an untouched output apart from the -1 the method reports past the end.
    int start = -2;
    int end = -2;
    text->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, count);
  }
  int start = -2;
  int end = -2;
  // One past the end lies outside the text: no attributes, and both bounds -1.
  QCOMPARE(text->attributes(count + 1, &start, &end), QString());
  QCOMPARE(start, -1);
  QCOMPARE(end, -1);
}

// The result line's lines, as a screen reader reads them line by line, are
// the lines it is drawn on: every character of a line is drawn at the same
// height, the next line lower, and the lines together are the whole text.
void AccessibilityTest::resultLinesAreTheDrawnLines() {
  TestWindow calc;
  enter(calc, QStringLiteral("2^1000^="));
  ResultView& view = calc.result();
  // 302 characters in more than five lines give every line-boundary case below (first, middle and
  // last line) a line of its own.
  QCOMPARE(view.text().size(), 302);
  QVERIFY(view.lineCount() > 5);
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(&view)->textInterface();
  QString joined;
  int lines = 0;
  int lineStart = 0;
  qreal lastTop = -1;
  // Each pass reads the line at the offset where the previous line ended, so the lines must follow
  // one another without gap or overlap, each under 100 characters.
  while (lineStart < text->characterCount()) {
    int start = -1;
    int end = -1;
    const QString line =
        text->textAtOffset(lineStart, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, lineStart);
    QVERIFY(end > start);
    QVERIFY2(line.size() < 100, qPrintable(line));
    QCOMPARE(line, view.text().mid(start, end - start));
    const qreal top = view.characterRect(start).top();
    QVERIFY(top > lastTop);
    // Every offset inside a line, not only its start, must give back that same line with the same
    // bounds and be drawn at the line's top.
    for (int offset = start; offset < end; ++offset) {
      QCOMPARE(view.characterRect(offset).top(), top);
      int atStart = -1;
      int atEnd = -1;
      QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &atStart,
                                  &atEnd),
               line);
      QCOMPARE(atStart, start);
      QCOMPARE(atEnd, end);
    }
    // The first character after the line must be drawn lower; at the end of the text there is no
    // such character, so the check is skipped.
    if (end < text->characterCount())
      QVERIFY(view.characterRect(end).top() > top);
    // The line before this one ends where it starts; the one after starts
    // where it ends.
    int before = -1;
    int beforeEnd = -1;
    const QString previous = text->textBeforeOffset(
        start, QAccessible::LineBoundary, &before, &beforeEnd);
    // The line before is looked up in the text joined so far; for the first line it is empty and
    // ends at 0.
    QCOMPARE(previous, joined.mid(before, beforeEnd - before));
    QCOMPARE(beforeEnd, lines == 0 ? 0 : start);
    QCOMPARE(previous.isEmpty(), lines == 0);
    int after = -1;
    int afterEnd = -1;
    const QString next = text->textAfterOffset(start, QAccessible::LineBoundary,
                                               &after, &afterEnd);
    QCOMPARE(after, end);
    // Only the last line has no line after it.
    QCOMPARE(next.isEmpty(), end == text->characterCount());
    joined += line;
    lastTop = top;
    lineStart = end;
    ++lines;
  }
  // The lines joined are the whole text, and there are as many as the view draws.
  QCOMPARE(joined, view.text());
  QCOMPARE(lines, view.lineCount());
  // The end of the text belongs to the last line.
  int start = -1;
  int end = -1;
  // Offset 302 is the end of the text; it is read as part of the last line, not as an empty line
  // after it.
  QCOMPARE(text->textAtOffset(302, QAccessible::LineBoundary, &start, &end),
           view.lineText(view.lineCount() - 1));
  QCOMPARE(end, 302);
}

void AccessibilityTest::resultLineIsNamedAfterItsResult_data() {
  QTest::addColumn<QString>("keys");  // "=" is Enter, "~" is Escape
  QTest::addColumn<QString>("name");
  QTest::newRow("none yet") << ""
                            << "Result";
  QTest::newRow("result") << "9*9="
                          << "Result 81";
  QTest::newRow("error") << "1/0="
                         << "Result Math Error";
  QTest::newRow("long, briefly")
      << "2^1000^="
      << "Result has 302 characters, beginning 10715086071862673209";
  // After Escape clears the line, the name falls back to the bare "Result" it had before any
  // result.
  QTest::newRow("cleared") << "9*9=~"
                           << "Result";
}

// Focus and "where am I" on the result line read its name, which names the
// result as the announcement after "=" does.
void AccessibilityTest::resultLineIsNamedAfterItsResult() {
  QFETCH(QString, keys);
  QFETCH(QString, name);
  TestWindow calc;
  enter(calc, keys);
  QAccessibleInterface* result =
      QAccessible::queryAccessibleInterface(&calc.result());
  QCOMPARE(result->text(QAccessible::Name), name);
  QCOMPARE(result->role(), QAccessible::StaticText);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
