// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tab through the whole window: the display, the result line and every
// button, round and round; Space presses the focused button; the keys mean
// the same wherever the focus is; a focused button shows a focus ring, and
// the display panel shows one while the display has the focus.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "calculator_screen/widgets/button_table.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/display_panel.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/colour_contrast.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/colours.h"

class KeyboardTourTest : public QObject {
  Q_OBJECT

 private slots:
  void tabVisitsEverythingAndWraps_data();
  void tabVisitsEverythingAndWraps();
  void spacePressesTheFocusedButton();
  void keysMeanTheSameOnAButton_data();
  void keysMeanTheSameOnAButton();
  void clickKeepsTheDisplayFocused();
  void resultLineSelectsByKeyboard();
  void focusedButtonShowsARing();
  void displayPanelShowsARing();
  void menuKeysOpenTheFocusedMenu_data();
  void menuKeysOpenTheFocusedMenu();
  void menuKeysOnAButtonOpenNothing();
};

namespace {

// The names in Tab order after the display: the result line, then every
// button in reading order.
QStringList tourNames() {
  QStringList names{"Result"};
  for (const ButtonEntry& entry : kButtonTable)
    names << QString::fromUtf8(entry.name);
  return names;
}

QString focusName(const TestWindow& calc) {
  const QWidget* focus = calc.window().focusWidget();
  if (focus == nullptr) return QStringLiteral("(nothing)");
  if (focus == &calc.display()) return QStringLiteral("Display");
  if (focus == &calc.result()) return QStringLiteral("Result");
  return focus->accessibleName();
}

// Tab from the display until `name` has the focus.
void tabTo(const TestWindow& calc, const QString& name) {
  calc.key(Qt::Key_Tab);  // nothing focused yet: enters the display
  for (int i = 0; i < 30 && focusName(calc) != name; ++i) calc.key(Qt::Key_Tab);
  QCOMPARE(focusName(calc), name);
}

}  // namespace

void KeyboardTourTest::tabVisitsEverythingAndWraps_data() {
  QTest::addColumn<bool>("backwards");
  QTest::newRow("Tab") << false;
  QTest::newRow("Shift+Tab") << true;
}

void KeyboardTourTest::tabVisitsEverythingAndWraps() {
  QFETCH(bool, backwards);
  TestWindow calc;
  QCOMPARE(focusName(calc), QStringLiteral("(nothing)"));
  calc.key(Qt::Key_Tab);
  QCOMPARE(focusName(calc), QStringLiteral("Display"));

  QStringList expected = tourNames();
  if (backwards) std::reverse(expected.begin(), expected.end());
  expected << QStringLiteral("Display");  // and round again
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    if (backwards)
      calc.key(Qt::Key_Backtab, Qt::ShiftModifier);
    else
      calc.key(Qt::Key_Tab);
    visited << focusName(calc);
  }
  QCOMPARE(visited, expected);
  QVERIFY(calc.lines().empty());  // moving around enters nothing
}

void KeyboardTourTest::spacePressesTheFocusedButton() {
  TestWindow calc;
  tabTo(calc, "Seven");
  calc.key(Qt::Key_Space);
  calc.key(Qt::Key_Space);
  QCOMPARE(calc.display().text(), QStringLiteral("77"));
  QCOMPARE(focusName(calc), QStringLiteral("Seven"));  // the focus stays
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_Space);  // Nine
  QCOMPARE(calc.display().text(), QStringLiteral("779"));
  QCOMPARE(QString::fromStdString(calc.lastLine()), QStringLiteral("[779]"));
}

void KeyboardTourTest::keysMeanTheSameOnAButton_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("Seven") << "Seven";
  QTest::newRow("Equals") << "Equals";
  QTest::newRow("Help") << "Help";
  QTest::newRow("Result") << "Result";
}

void KeyboardTourTest::keysMeanTheSameOnAButton() {
  QFETCH(QString, focus);
  TestWindow calc;
  tabTo(calc, focus);
  calc.type("2");
  calc.type("^");
  calc.type("10");
  calc.type("^");
  calc.type("+1");
  QCOMPARE(calc.display().text(), QStringLiteral("2¹⁰+1"));
  calc.key(Qt::Key_Return);  // "=", not a press of the focused button
  QCOMPARE(calc.display().text(), QStringLiteral("2¹⁰+1"));
  QCOMPARE(calc.result().text(), QStringLiteral("1025"));
  QCOMPARE(focusName(calc), focus);

  QGuiApplication::clipboard()->clear();
  calc.key(Qt::Key_C, Qt::ControlModifier);  // copies the result
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1025"));
  calc.key(Qt::Key_Backspace);
  calc.key(Qt::Key_Escape);  // C, not anything of the button's
  QCOMPARE(calc.display().text(), QString());
  QCOMPARE(calc.result().text(), QString());
  QCOMPARE(focusName(calc), focus);
}

void KeyboardTourTest::clickKeepsTheDisplayFocused() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.press({"Seven", "Plus", "Equals"});
  QCOMPARE(focusName(calc), QStringLiteral("Display"));
  // A click from a button the keyboard reached leaves the focus there.
  tabTo(calc, "Two");
  calc.press({"One"});
  QCOMPARE(focusName(calc), QStringLiteral("Two"));
  QCOMPARE(calc.display().text(), QStringLiteral("7+1"));
}

void KeyboardTourTest::resultLineSelectsByKeyboard() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type("12*12");
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_A, Qt::ControlModifier);  // selected in the display too
  QVERIFY(calc.display().hasSelection());
  calc.key(Qt::Key_Tab);
  QCOMPARE(focusName(calc), QStringLiteral("Result"));
  ResultView& result = calc.result();
  calc.key(Qt::Key_End);
  calc.key(Qt::Key_Left, Qt::ShiftModifier);
  calc.key(Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(result.selectedText(), QStringLiteral("44"));
  calc.key(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("44"));
  calc.key(Qt::Key_Home);
  QVERIFY(!result.hasSelection());
  QCOMPARE(result.cursorPosition(), 0);
  calc.key(Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(result.selectedText(), QStringLiteral("144"));
  QCOMPARE(calc.display().text(), QStringLiteral("12*12"));  // untouched
}

void KeyboardTourTest::focusedButtonShowsARing() {
  TestWindow calc;
  QWidget* seven = calc.button("Seven");
  const QImage plain = seven->grab().toImage();
  tabTo(calc, "Seven");
  const QImage focused = seven->grab().toImage();
  QVERIFY(plain != focused);
  // The ring runs along the middle of the left edge, in the ring colour.
  const QColor edge = focused.pixelColor(1, focused.height() / 2);
  QCOMPARE(edge.rgb(), QColor::fromRgba(colours::focusRing).rgb());
  QVERIFY(plain.pixelColor(1, plain.height() / 2).rgb() != edge.rgb());
  calc.key(Qt::Key_Tab);
  QCOMPARE(seven->grab().toImage(), plain);  // gone with the focus
}

void KeyboardTourTest::displayPanelShowsARing() {
  TestWindow calc;
  calc.press({"One", "Two"});
  calc.display().clearFocus();
  QVERIFY(calc.window().focusWidget() == nullptr);
  const QWidget* panel = calc.screen().findChild<DisplayPanel*>();
  const QRect box(panel->mapTo(&calc.window(), QPoint()), panel->size());
  const QImage plain = calc.window().grab().toImage();
  const QImage plainField = calc.display().grab().toImage();

  calc.key(Qt::Key_Tab);
  QVERIFY(calc.display().hasFocus());
  const QImage focused = calc.window().grab().toImage();
  // Around the panel, on every side, at least 3:1 against what is beside it.
  const double contrast = colour_contrast::ringContrast(plain, focused, box, 8);
  QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
  // The field itself keeps no cursor and no border.
  QCOMPARE(calc.display().grab().toImage(), plainField);

  // Gone with the focus; the result line shows its own ring instead.
  calc.key(Qt::Key_Tab);
  QCOMPARE(calc.window().focusWidget(), &calc.result());
  QCOMPARE(colour_contrast::ringContrast(plain, calc.window().grab().toImage(),
                                         box, 8),
           0.0);
}

// The Menu key and Shift+F10 open the context menu of the display or the
// result line at once, at the widget, with its first enabled item current;
// that item is Copy, and Return on it copies what Ctrl+C copies from there.
void KeyboardTourTest::menuKeysOpenTheFocusedMenu_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("select");
  QTest::addColumn<QString>("copied");
  const int shift = Qt::ShiftModifier;
  for (const auto& [focus, select, copied] :
       {std::tuple{"Display", false, "42"}, std::tuple{"Display", true, "7*6"},
        std::tuple{"Result", false, "42"}, std::tuple{"Result", true, "42"}}) {
    const QByteArray row =
        QByteArray(focus) + (select ? ", selected" : ", nothing selected");
    QTest::newRow(row + ", Menu")
        << focus << int(Qt::Key_Menu) << 0 << select << copied;
    QTest::newRow(row + ", Shift+F10")
        << focus << int(Qt::Key_F10) << shift << select << copied;
  }
}

void KeyboardTourTest::menuKeysOpenTheFocusedMenu() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, select);
  QFETCH(QString, copied);
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type("7*6");
  calc.key(Qt::Key_Return);
  if (focus == "Result") calc.key(Qt::Key_Tab);
  QCOMPARE(focusName(calc), focus);
  QWidget& widget = focus == "Result" ? static_cast<QWidget&>(calc.result())
                                      : static_cast<QWidget&>(calc.display());
  if (select) calc.key(Qt::Key_A, Qt::ControlModifier);

  calc.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QVERIFY(menu->isVisible());
  QCOMPARE(calc.display().text(), QStringLiteral("7*6"));  // nothing typed
  // At the widget, not wherever the pointer is: its top left corner lies
  // on the widget or on its lower edge.
  const QRect at(widget.mapToGlobal(QPoint()), widget.size() + QSize(1, 1));
  QVERIFY2(
      at.contains(menu->pos()),
      qPrintable(
          QStringLiteral("%1,%2").arg(menu->pos().x()).arg(menu->pos().y())));
  QAction* current = menu->activeAction();
  QVERIFY(current != nullptr);
  QCOMPARE(current->objectName(), QStringLiteral("edit-copy"));
  QVERIFY(current->isEnabled());

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(menu, Qt::Key_Return);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  QCOMPARE(focusName(calc), focus);

  // Escape closes the menu and leaves the focus where it was.
  calc.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(QApplication::activePopupWidget() != nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(focusName(calc), focus);
  QCOMPARE(calc.display().text(), QStringLiteral("7*6"));  // not C
}

void KeyboardTourTest::menuKeysOnAButtonOpenNothing() {
  TestWindow calc;
  tabTo(calc, "Seven");
  calc.key(Qt::Key_Menu);
  calc.key(Qt::Key_F10, Qt::ShiftModifier);
  QVERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(focusName(calc), QStringLiteral("Seven"));
  QCOMPARE(calc.display().text(), QString());
}

QTEST_MAIN(KeyboardTourTest)
#include "keyboard_tour_test.moc"
