// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window-level keys of kWindowKeys, pressed for real, ask for exactly
// their row's action; the keyboard shortcuts window opens from its key and
// from both context menus, stays beside the calculator and closes with
// Escape.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

#include "calculator_screen/model/window_keys.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/modal_barrier.h"
#include "shortcuts_window/shortcuts_window.h"

Q_DECLARE_METATYPE(WindowAction)

namespace {

// How a key press may arrive: as the table writes it, or as a layout
// delivers it.
struct Press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

bool shortcutsShown(const TestWindow& calc) {
  const ShortcutsWindow* window = calc.window().shortcutsWindow();
  return window != nullptr && window->isVisible();
}

}  // namespace

class ShortcutsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyActionKeyDispatchesItsAction_data();
  void everyActionKeyDispatchesItsAction();
  void layoutsDeliverTheSameKeys_data();
  void layoutsDeliverTheSameKeys();
  void keyOpensASeparateWindowThatEscapeCloses();
  void f1StaysTheHelp();
  void contextMenusEndWithTheItem_data();
  void contextMenusEndWithTheItem();
  void typingStaysWithTheCalculator();

 private:
  // Presses the key with the focus on the display or on nothing, and
  // returns the actions the screen asked for; null when the key entered
  // something besides.
  static std::optional<QList<WindowAction>> actionsOf(const Press& press,
                                                      bool focused);
};

std::optional<QList<WindowAction>> ShortcutsTest::actionsOf(const Press& press,
                                                            bool focused) {
  TestWindow calc;
  if (focused) calc.click(&calc.display());
  QSignalSpy spy(&calc.screen(), &CalculatorScreen::windowAction);
  calc.key(press.key, press.modifiers);
  QList<WindowAction> actions;
  for (const QList<QVariant>& emitted : spy)
    actions << emitted.front().value<WindowAction>();
  // A window-level key enters nothing.
  if (!calc.display().text().isEmpty() || !calc.lines().empty())
    return std::nullopt;
  return actions;
}

// Every key of every row with an action, from the table itself.
void ShortcutsTest::everyActionKeyDispatchesItsAction_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<WindowAction>("action");
  QTest::addColumn<bool>("focused");
  int rows = 0;
  for (const WindowKey& row : kWindowKeys) {
    if (row.action == WindowAction::None) continue;
    ++rows;
    for (int i = 0; i < row.keyCount(); ++i) {
      const QKeyCombination key = row.keys[static_cast<size_t>(i)];
      for (const bool focused : {true, false})
        QTest::addRow("%s %d %s", row.description, i,
                      focused ? "display" : "no focus")
            << key.key() << key.keyboardModifiers() << row.action << focused;
    }
  }
  if (rows != 5) qFatal("expected five rows with actions, found %d", rows);
}

void ShortcutsTest::everyActionKeyDispatchesItsAction() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(WindowAction, action);
  QFETCH(bool, focused);
  QCOMPARE(actionsOf({key, modifiers}, focused),
           std::optional(QList<WindowAction>{action}));
}

void ShortcutsTest::layoutsDeliverTheSameKeys_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QList<WindowAction>>("actions");
  const Qt::KeyboardModifiers ctrlShift =
      Qt::ControlModifier | Qt::ShiftModifier;
  const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
  using Actions = QList<WindowAction>;
  QTest::newRow("Ctrl+Shift+?")
      << Qt::Key_Question << ctrlShift << Actions{WindowAction::Shortcuts};
  QTest::newRow("Ctrl+Shift+plus")
      << Qt::Key_Plus << ctrlShift << Actions{WindowAction::ZoomIn};
  QTest::newRow("Ctrl+Shift+=")
      << Qt::Key_Equal << ctrlShift << Actions{WindowAction::ZoomIn};
  QTest::newRow("Ctrl+keypad plus")
      << Qt::Key_Plus << keypad << Actions{WindowAction::ZoomIn};
  QTest::newRow("Ctrl+keypad minus")
      << Qt::Key_Minus << keypad << Actions{WindowAction::ZoomOut};
  QTest::newRow("Ctrl+keypad 0")
      << Qt::Key_0 << keypad << Actions{WindowAction::ZoomReset};
  QTest::newRow("Ctrl+/ is none")
      << Qt::Key_Slash << Qt::KeyboardModifiers(Qt::ControlModifier)
      << Actions{};
  QTest::newRow("Ctrl+Shift+H is none") << Qt::Key_H << ctrlShift << Actions{};
}

void ShortcutsTest::layoutsDeliverTheSameKeys() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QList<WindowAction>, actions);
  QCOMPARE(actionsOf({key, modifiers}, true), std::optional(actions));
}

void ShortcutsTest::keyOpensASeparateWindowThatEscapeCloses() {
  TestWindow calc;
  calc.press({"Two"});
  calc.key(Qt::Key_Slash, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(shortcutsShown(calc));
  ShortcutsWindow* window = calc.window().shortcutsWindow();
  QVERIFY(window->isWindow());
  QVERIFY(!window->isModal());
  QCOMPARE(window->parentWidget(), &calc.window());
  QCOMPARE(window->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
  QVERIFY(QTest::qWaitForWindowActive(window));
  QCOMPARE(QApplication::focusWidget(), &window->list());

  // Escape in the shortcuts window closes it, and it is no C.
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  QVERIFY(!shortcutsShown(calc));
  QCOMPARE(calc.display().text(), QStringLiteral("2"));

  // Opened again, it is the same window.
  calc.key(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(shortcutsShown(calc));
  QCOMPARE(calc.window().shortcutsWindow(), window);
}

void ShortcutsTest::f1StaysTheHelp() {
  TestWindow calc;
  calc.click(&calc.display());
  calc.key(Qt::Key_F1);
  const auto* help = calc.screen().findChild<ModalBarrier*>();
  QVERIFY(help != nullptr && help->isOpen());
  QCOMPARE(calc.window().shortcutsWindow(), nullptr);
}

void ShortcutsTest::contextMenusEndWithTheItem_data() {
  QTest::addColumn<bool>("resultLine");
  QTest::newRow("display") << false;
  QTest::newRow("result line") << true;
}

// The item comes last, after a separator, and opens the window.
void ShortcutsTest::contextMenusEndWithTheItem() {
  QFETCH(bool, resultLine);
  TestWindow calc;
  calc.press({"Two", "Equals"});
  std::unique_ptr<QMenu> menu(resultLine ? calc.result().createContextMenu()
                                         : calc.display().createContextMenu());
  const QList<QAction*> items = menu->actions();
  QVERIFY(items.size() >= 3);
  QAction* item = items.last();
  QCOMPARE(item->objectName(), QStringLiteral("keyboard-shortcuts"));
  QCOMPARE(item->text(), QStringLiteral("&Keyboard Shortcuts"));
  QVERIFY(item->isEnabled());
  QVERIFY(items[items.size() - 2]->isSeparator());
  item->trigger();
  QVERIFY(shortcutsShown(calc));
}

// The window is no modal dialog: the calculator still takes its keys.
void ShortcutsTest::typingStaysWithTheCalculator() {
  TestWindow calc;
  calc.click(&calc.display());
  calc.key(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(shortcutsShown(calc));
  calc.type(QStringLiteral("7*6"));
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.result().text(), QStringLiteral("42"));
  QVERIFY(shortcutsShown(calc));
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
