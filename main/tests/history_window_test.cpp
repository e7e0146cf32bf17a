// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window through the whole program: Ctrl+H and the menus' item
// open it, Ctrl+H and Escape close it; Enter and a double click recall a
// row like Up and Down do; Delete, Clear History and Ctrl+Z; Ctrl+C copies
// the whole result, evaluating a cut one again off the window's thread; the
// rows in words; the room left for keeping the history.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "history_window/history_list_model.h"
#include "history_window/history_window.h"
#include "main/my_app.h"
#include "main/tests/held_engine.h"
#include "test_window.h"

// The tests drive the history window through a TestWindow: they type and evaluate expressions in
// the calculator, open the window with Ctrl+H, then send keys, clicks and context-menu actions to
// the window's own handle. They check the list model's rows, roles and current row against the
// calculator's display, result and printed lines. The free helpers below find the window among the
// calculator window's children, wait for a result after each history key, and act on the next
// popup menu from a timer. Each slot builds its own TestWindow, so no state passes between slots.
class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ctrlHAndTheMenusOpenItAndItKeepsItsPlace();
  void rowsShowTheExpressionAndTheResultAndSayThem();
  void enterAndDoubleClickRecallARow();
  void deleteClearAndUndo();
  void copyEvaluatesACutResultAgainOffTheWindowsThread();
  void theMenuCopiesTheKeysOfTheExpression();
  void keepingAndNotice();
};

namespace {

// findChild searches the calculator window's QObject children, so this returns null until the
// first Ctrl+H has made the history window.
HistoryWindow* historyWindow(const TestWindow& calc) {
  return calc.window().findChild<HistoryWindow*>();
}

// A key pressed in the history window, as the keyboard delivers it.
void historyKey(const TestWindow& calc, Qt::Key key,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The key goes to the window handle, as the keyboard delivers it, so the window's own focus and
  // shortcut handling sees it; waitForResult follows every key, so a recall or copy it starts can
  // be checked at once.
  QTest::keyClick(historyWindow(calc)->windowHandle(), key, modifiers);
  calc.waitForResult();
}

// Types each expression into the calculator and evaluates it with Enter,
// Escape between them.
void evaluate(const TestWindow& calc, const QStringList& expressions) {
  calc.key(Qt::Key_Tab);
  for (const QString& expression : expressions) {
    calc.type(expression);
    calc.key(Qt::Key_Return);
    // Escape after each Return clears the display, so the next expression starts empty while the
    // evaluated one stays in the history.
    calc.key(Qt::Key_Escape);
  }
}

HistoryWindow& openHistory(const TestWindow& calc) {
  calc.key(Qt::Key_H, Qt::ControlModifier);
  HistoryWindow* window = historyWindow(calc);
  // Callers take a reference, so a missing window stops the whole run rather than returning null.
  if (window == nullptr) qFatal("Ctrl+H made no history window");
  // Only a warning: each caller checks focus and visibility itself where it matters.
  if (!QTest::qWaitForWindowActive(window)) qWarning("history not active");
  return *window;
}

QString rowText(const HistoryWindow& window, int row, int role) {
  const QAbstractItemModel* model = window.list().model();
  return model->data(model->index(row, 0), role).toString();
}

int currentRow(const HistoryWindow& window) {
  return window.list().currentIndex().row();
}

// Runs `act` on the first context menu that opens after it is scheduled.
void onNextMenu(std::function<void(QMenu&)> act) {
  // The timer is scheduled before the key that opens the menu; 50 ms later it takes whatever popup
  // is active, so it acts on the menu opened meanwhile.
  QTimer::singleShot(50, [act = std::move(act)] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no popup open, act is skipped and the caller's own checks fail instead.
    if (menu == nullptr) {
      qWarning("no menu open");
      return;
    }
    act(*menu);
    // The menu is closed after act whether or not act triggered an item, so no popup is left for
    // later keys.
    menu->close();
  });
}

// Ampersands are removed before comparing, so "Copy" matches "&Copy"; null when no action has that
// text.
QAction* actionNamed(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text().remove(u'&') == text) return action;
  return nullptr;
}

}  // namespace

void HistoryWindowTest::ctrlHAndTheMenusOpenItAndItKeepsItsPlace() {
  TestWindow calc;
  // One row in the history, and a draft "5" in the display that every opening and closing below
  // must leave as it is.
  evaluate(calc, {"7*6"});
  calc.type("5");
  // No window exists before the first Ctrl+H.
  QVERIFY(historyWindow(calc) == nullptr);
  HistoryWindow& window = openHistory(calc);
  QVERIFY(window.isVisible());
  QVERIFY(window.isWindow());
  QVERIFY(window.list().hasFocus());
  QCOMPARE(window.list().model()->rowCount(), 1);
  QCOMPARE(currentRow(window), 0);

  // This size must survive hiding and each reopening from the context menus below.
  window.resize(500, 610);
  // Ctrl+H sent to the history window itself closes it again.
  historyKey(calc, Qt::Key_H, Qt::ControlModifier);
  QVERIFY(!window.isVisible());

  // The display's menu and the result line's menu have "History" after a
  // separator, just before the keyboard shortcuts.
  for (SelectableText* owner : std::initializer_list<SelectableText*>{
           &calc.display(), &calc.result()}) {
    // The unique_ptr deletes each menu at the end of its loop pass; the item is triggered without
    // the menu being shown.
    std::unique_ptr<QMenu> menu(owner->createContextMenu());
    const QList<QAction*> items = menu->actions();
    // History sits third from the end: a separator just before it and "Keyboard Shortcuts" last,
    // so for a menu of n items the checks read items n-3, n-4 and n-1.
    const qsizetype at = items.size() - 3;
    QAction* item = items.at(at);
    QCOMPARE(item->objectName(), QStringLiteral("history"));
    QCOMPARE(item->text().remove(u'&'), QStringLiteral("History"));
    QVERIFY(items.at(at - 1)->isSeparator());
    QCOMPARE(items.back()->text().remove(u'&'),
             QStringLiteral("Keyboard Shortcuts"));
    item->trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(window.size(), QSize(500, 610));
    historyKey(calc, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }
  // Escape in the history closes it and leaves the calculator alone.
  QCOMPARE(calc.display().text(), QStringLiteral("5"));

  // Ctrl+H from a button, and with nothing focused.
  calc.window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
  calc.button(QStringLiteral("Seven"))->setFocus(Qt::TabFocusReason);
  calc.key(Qt::Key_H, Qt::ControlModifier);
  QVERIFY(window.isVisible());
  historyKey(calc, Qt::Key_Escape);
  QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
  // With no widget focused, Ctrl+H still opens the window, so the shortcut works for the whole
  // calculator window.
  calc.window().focusWidget()->clearFocus();
  QVERIFY(calc.window().focusWidget() == nullptr);
  calc.key(Qt::Key_H, Qt::ControlModifier);
  QVERIFY(window.isVisible());
  QCOMPARE(calc.display().text(), QStringLiteral("5"));
}

void HistoryWindowTest::rowsShowTheExpressionAndTheResultAndSayThem() {
  TestWindow calc;
  evaluate(calc, {"7*6", "2^10^", "@3@8@", "9/0", "20000!"});
  // A paste's earlier "=" is never evaluated.
  QGuiApplication::clipboard()->setText(QStringLiteral("1+1=*3="));
  calc.key(Qt::Key_V, Qt::ControlModifier);
  HistoryWindow& window = openHistory(calc);
  QCOMPARE(window.list().model()->rowCount(), 7);
  // Seven rows, the newest last, and it is the current one.
  QCOMPARE(currentRow(window), 6);

  struct Row {
    const char* drawn;
    const char* result;
    const char* spoken;
  };
  const Row rows[] = {
      {"7*6", "42", "7 times 6, equals 42"},
      {"2¹⁰", "1024", "2 to the power 10, equals 1024"},
      {"³√(8)", "2", "cube root of 8, end of root, equals 2"},
      {"9/0", "Math Error", "9 divided by 0, equals Math Error"},
      {"20000!", nullptr,
       "20000 factorial, equals a number of 77,338 digits beginning 1 8 1 9 "
       "2"},
      {"1+1", "not evaluated", "1 plus 1, not evaluated"},
      {"1+1*3", "4", "1 plus 1 times 3, equals 4"},
  };
  for (int i = 0; i < 7; ++i) {
    QCOMPARE(rowText(window, i, Qt::DisplayRole),
             QString::fromUtf8(rows[i].drawn));
    // 20000! has no whole result text here; its cut and digit count are checked after the loop.
    if (rows[i].result != nullptr)
      QCOMPARE(rowText(window, i, HistoryListModel::ResultRole),
               QString::fromUtf8(rows[i].result));
    const QString spoken = rowText(window, i, Qt::AccessibleTextRole);
    // Each spoken text ends with its place, e.g. index 0 gives "7 times 6, equals 42, 1 of 7".
    QCOMPARE(spoken, QStringLiteral("%1, %2 of 7")
                         .arg(QString::fromUtf8(rows[i].spoken))
                         .arg(i + 1));
    QVERIFY2(isSpokenAsWords(spoken), qPrintable(spoken));
  }
  // The cut result: its beginning, and its size beside it.
  QVERIFY(window.list()
              .model()
              ->data(window.list().model()->index(4, 0),
                     HistoryListModel::ResultCutRole)
              .toBool());
  QCOMPARE(rowText(window, 4, HistoryListModel::DigitsRole),
           QStringLiteral("77,338 digits"));
  // Assistive technology reads the row's words as its name.
  QAccessibleInterface* list =
      QAccessible::queryAccessibleInterface(&window.list());
  QVERIFY(list != nullptr);
  bool found = false;
  // Any accessible child may carry the name; the check does not rely on which child index the
  // first row gets.
  for (int i = 0; i < list->childCount(); ++i)
    found = found || list->child(i)->text(QAccessible::Name) ==
                         QStringLiteral("7 times 6, equals 42, 1 of 7");
  QVERIFY(found);
}

void HistoryWindowTest::enterAndDoubleClickRecallARow() {
  TestWindow calc;
  // "2^3^+1" is drawn as 2³+1 and printed as pow(2;3)+1, as the last checks show.
  evaluate(calc, {"6*7", "2^3^+1"});
  calc.type("5");
  HistoryWindow& window = openHistory(calc);
  // Up from the current, newest row moves to row 0.
  historyKey(calc, Qt::Key_Up);
  QCOMPARE(currentRow(window), 0);
  // Enter recalls and evaluates, printing one more line, the recalled entry's segments.
  const auto printed = calc.lines().size();
  historyKey(calc, Qt::Key_Return);
  QCOMPARE(calc.display().text(), QStringLiteral("6*7"));
  QCOMPARE(calc.lines().size(), printed + 1);
  QCOMPARE(QString::fromStdString(calc.lastLine()), QStringLiteral("[6*, 7]"));
  // A recall like Up's: Down goes on to the newer one, then the draft.
  QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
  // After recalling row 0, Down goes on to row 1 and then back to the draft "5", as after Up in
  // the calculator.
  calc.key(Qt::Key_Down);
  QCOMPARE(calc.display().text(), QStringLiteral("2³+1"));
  calc.key(Qt::Key_Down);
  QCOMPARE(calc.display().text(), QStringLiteral("5"));

  // A double click on the newest row.
  window.open();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QListView& list = window.list();
  // Row 1 is the newest; its centre is mapped from the viewport to window coordinates because the
  // double click is sent to the window handle.
  const QPoint at = list.visualRect(list.model()->index(1, 0)).center();
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     list.viewport()->mapTo(&window, at));
  calc.waitForResult();
  QCOMPARE(calc.display().text(), QStringLiteral("2³+1"));
  QCOMPARE(QString::fromStdString(calc.lastLine()),
           QStringLiteral("[pow(2;3)+, 1]"));
}

void HistoryWindowTest::deleteClearAndUndo() {
  TestWindow calc;
  evaluate(calc, {"1+1", "2+2", "3+3"});
  HistoryWindow& window = openHistory(calc);
  QAbstractItemModel& rows = *window.list().model();
  // Up selects row 1, "2+2", which Delete removes; index 1 stays current and now holds "3+3".
  historyKey(calc, Qt::Key_Up);
  historyKey(calc, Qt::Key_Delete);
  QCOMPARE(rows.rowCount(), 2);
  QCOMPARE(rowText(window, 0, Qt::DisplayRole), QStringLiteral("1+1"));
  QCOMPARE(rowText(window, 1, Qt::DisplayRole), QStringLiteral("3+3"));
  QCOMPARE(currentRow(window), 1);
  // Gone for Up and Down too.
  calc.window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
  // Two Ups from the calculator reach 1+1: the deleted 2+2 is gone from recall too.
  calc.key(Qt::Key_Up);
  calc.key(Qt::Key_Up);
  QCOMPARE(calc.display().text(), QStringLiteral("1+1"));

  window.open();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // Ctrl+Z puts 2+2 back at its old index and makes it current.
  historyKey(calc, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(rows.rowCount(), 3);
  QCOMPARE(rowText(window, 1, Qt::DisplayRole), QStringLiteral("2+2"));
  QCOMPARE(currentRow(window), 1);

  // Clear History, by its button; Ctrl+Z brings all back.
  auto* clear = window.findChild<QPushButton*>(QStringLiteral("clear history"));
  QVERIFY(clear != nullptr && clear->isVisible());
  QTest::mouseClick(clear, Qt::LeftButton);
  QCOMPARE(rows.rowCount(), 0);
  calc.window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
  // One Up on the cleared history is refused once.
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);
  calc.key(Qt::Key_Up);
  QCOMPARE(refusals.size(), 1);  // nothing older
  window.open();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  historyKey(calc, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(rows.rowCount(), 3);

  // Only until the window closes.
  historyKey(calc, Qt::Key_Delete);
  QCOMPARE(rows.rowCount(), 2);
  historyKey(calc, Qt::Key_Escape);
  window.open();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  historyKey(calc, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(rows.rowCount(), 2);
}

void HistoryWindowTest::copyEvaluatesACutResultAgainOffTheWindowsThread() {
  // The test keeps its own pointer to the engine it hands to TestWindow, so it can make an
  // evaluation wait and release it later.
  auto held = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(held));
  evaluate(calc, {"20000!"});
  // Recalling and evaluating again leaves the whole 77,338-character result in the result line, to
  // compare with the copy.
  calc.key(Qt::Key_Up);
  calc.key(Qt::Key_Return);
  const QString whole = calc.result().text();
  QCOMPARE(whole.size(), 77'338);
  HistoryWindow& window = openHistory(calc);
  // The cut flag read as text: a true bool gives "true".
  QCOMPARE(rowText(window, 0, HistoryListModel::ResultCutRole),
           QStringLiteral("true"));

  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  // From here the next evaluation waits: entered shows it has started, and open = true lets it
  // finish.
  held->hold();
  historyKey(calc, Qt::Key_C, Qt::ControlModifier);
  QTRY_VERIFY(held->entered);
  // The window goes on answering meanwhile.
  historyKey(calc, Qt::Key_Up);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  held->open = true;
  QTRY_COMPARE(QGuiApplication::clipboard()->text(), whole);

  // A short result is copied at once.
  window.close();
  calc.key(Qt::Key_Escape);
  calc.type("7*6");
  calc.key(Qt::Key_Return);
  openHistory(calc);
  historyKey(calc, Qt::Key_C, Qt::ControlModifier);
  // 42 is not cut, so the copy needs no waiting: a plain QCOMPARE, not QTRY.
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
}

void HistoryWindowTest::theMenuCopiesTheKeysOfTheExpression() {
  TestWindow calc;
  evaluate(calc, {"@3@8@+2^10^"});
  HistoryWindow& window = openHistory(calc);
  QStringList items;
  // Records every item's text except separators, then triggers Copy Expression.
  onNextMenu([&](QMenu& menu) {
    for (QAction* action : menu.actions())
      if (!action->isSeparator()) items << action->text().remove(u'&');
    actionNamed(menu, QStringLiteral("Copy Expression"))->trigger();
  });
  historyKey(calc, Qt::Key_Menu);
  QTRY_COMPARE(QGuiApplication::clipboard()->text(),
               QStringLiteral("@3@8@+2^10^"));
  QCOMPARE(items,
           (QStringList{"Copy", "Copy Expression", "Remove", "Clear History"}));
  // The menu's Copy copies the result.
  onNextMenu([](QMenu& menu) {
    actionNamed(menu, QStringLiteral("Copy"))->trigger();
  });
  historyKey(calc, Qt::Key_Menu);
  // Copy gives the result, 2 + 1024 = 1026, and the window stays open.
  QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1026"));
  QVERIFY(window.isVisible());

  // The copied expression, pasted into the calculator, evaluates to the
  // same result.
  QGuiApplication::clipboard()->setText(QStringLiteral("@3@8@+2^10^"));
  calc.window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
  calc.key(Qt::Key_Escape);
  calc.key(Qt::Key_V, Qt::ControlModifier);
  // Pasted, the copied keys are drawn again as ³√(8)+2¹⁰ and evaluate to the same 1026.
  QCOMPARE(calc.state().displayText(), QStringLiteral("³√(8)+2¹⁰"));
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.state().resultText(), QStringLiteral("1026"));
}

void HistoryWindowTest::keepingAndNotice() {
  TestWindow calc;
  HistoryWindow& window = openHistory(calc);
  auto* keep = window.findChild<QCheckBox*>(QStringLiteral("keep history"));
  QVERIFY(keep != nullptr);
  // The calculator offers keeping, off by default.
  QVERIFY(keep->isVisible());
  QVERIFY(!keep->isChecked());
  QSignalSpy toggled(&window, &HistoryWindow::keepingToggled);
  window.setKeepingAvailable(false);
  QVERIFY(!keep->isVisible());
  window.setKeepingAvailable(true);
  QVERIFY(keep->isVisible());
  // Set by the owner, the box is checked without emitting keepingToggled.
  window.setKeeping(true);
  QVERIFY(keep->isChecked());
  QCOMPARE(toggled.size(), 0);  // set by the owner: no echo
  // Clicked 8 pixels from the left edge, half-way down, where the box's check mark is drawn.
  QTest::mouseClick(keep, Qt::LeftButton, Qt::NoModifier,
                    QPoint(8, keep->height() / 2));
  QCOMPARE(toggled.size(), 1);
  // The signal's first argument is the new state, false after unchecking.
  QCOMPARE(toggled.front().front().toBool(), false);
  window.setKeepingAvailable(false);
  QVERIFY(!keep->isVisible());

  auto* notice = window.findChild<QLabel*>(QStringLiteral("notice"));
  // The notice is hidden until showNotice gives it text.
  QVERIFY(notice != nullptr && !notice->isVisible());
  window.showNotice(QStringLiteral("The history could not be read completely"));
  QVERIFY(notice->isVisible());
  QCOMPARE(notice->text(),
           QStringLiteral("The history could not be read completely"));
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
