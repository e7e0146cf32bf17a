// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluation off the window's thread, through the whole window: the event
// loop runs during a long evaluation; keys, clicks and pastes that arrive
// meanwhile are applied afterwards, in order, exactly as when they come after
// a finished evaluation; Escape and C cancel; closing during an evaluation
// ends cleanly; the busy indication appears for a long evaluation only; Copy
// waits for the new result, from the keyboard and from the menu alike.
//
// Where the test needs an evaluation to be running for sure, the window's
// runner gets the engine behind a gate: the engine's own result, released
// when the test says so (or never, for cancelling), the token checked as the
// engine checks it between steps.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "calculator_screen/evaluation/cancellable_evaluation.h"
#include "calculator_screen/evaluation_flow/busy_indication.h"
#include "calculator_screen/evaluation_flow/screen_evaluation.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/progress_line.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/held_engine.h"
#include "parser/parser.h"
#include "test_window.h"

namespace {

using namespace std::chrono_literals;

// Input sent to the window without waiting for any result.
void keyNow(TestWindow& calc, Qt::Key key,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(calc.window().windowHandle(), key, modifiers);
}
void typeNow(TestWindow& calc, const QString& text) {
  for (const QChar c : text)
    QTest::keyClick(calc.window().windowHandle(), c.toLatin1());
}
void clickNow(TestWindow& calc, const QString& button) {
  QWidget* target = calc.button(button);
  QTest::mouseClick(calc.window().windowHandle(), Qt::LeftButton,
                    Qt::NoModifier,
                    target->mapTo(&calc.window(), target->rect().center()));
}

// Everything the user can see and the segment lines.
struct Seen {
  QString display;
  QString result;
  QString answer;
  QStringList segments;
  std::vector<std::string> lines;
  friend bool operator==(const Seen&, const Seen&) = default;
};
Seen seen(const TestWindow& calc) {
  return {calc.display().text(), calc.result().text(),
          calc.state().answerText(), calc.state().segments(), calc.lines()};
}
char* toString(const Seen& s) {
  QString lines;
  for (const auto& line : s.lines) lines += QString::fromStdString(line) + u'|';
  return qstrdup(qPrintable(
      QStringLiteral("display %1, result %2, answer %3, segments [%4], "
                     "lines %5")
          .arg(s.display, s.result.left(40), s.answer.left(40),
               s.segments.join(u','), lines)));
}

// 12+3 evaluated (15 on the result line), then *2 typed after it.
void fifteenThenTimesTwo(TestWindow& calc) {
  calc.key(Qt::Key_Tab);  // the keys go to the display field
  calc.type(QStringLiteral("12+3"));
  calc.key(Qt::Key_Return);
  calc.type(QStringLiteral("*2"));
}

// Right-clicks `widget`, checks that its menu offers the action named
// `name` enabled, and clicks it.
void chooseFromMenu(TestWindow& calc, QWidget& widget, const char* name) {
  QTest::mouseClick(calc.window().windowHandle(), Qt::RightButton,
                    Qt::NoModifier,
                    widget.mapTo(&calc.window(), widget.rect().center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QAction* action = menu->findChild<QAction*>(QLatin1String(name));
  QVERIFY(action != nullptr && action->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                    menu->actionGeometry(action).center());
  QVERIFY(QApplication::activePopupWidget() == nullptr);
}

ScreenEvaluation& evaluation(TestWindow& calc) {
  return *calc.screen().findChild<ScreenEvaluation*>();
}
// The evaluation's runner, a child of it.
EvaluationRunner& runner(TestWindow& calc) {
  return *calc.screen().findChild<EvaluationRunner*>();
}

}  // namespace

class EvaluationTest : public QObject {
  Q_OBJECT

 private slots:
  void eventLoopRunsDuringALongEvaluation();
  void inputDuringAnEvaluationIsAppliedAfterwardsInOrder();
  void escapeAndClearCancel_data();
  void escapeAndClearCancel();
  void closingDuringAnEvaluationEndsCleanly_data();
  void closingDuringAnEvaluationEndsCleanly();
  void helpWaitsForTheResult_data();
  void helpWaitsForTheResult();
  void copyWaitsForTheNewResult_data();
  void copyWaitsForTheNewResult();
  void selectingWaitsForTheNewResult_data();
  void selectingWaitsForTheNewResult();
  void shortEvaluationShowsNothing();
  void longEvaluationShowsProgress();
  void progressFollowsTheEngine();
};

void EvaluationTest::eventLoopRunsDuringALongEvaluation() {
  // The real engine on a real long text: 200000!.
  TestWindow calc;
  calc.key(Qt::Key_Tab);  // the keys go to the display field
  calc.type(QStringLiteral("200000!"));
  int ticks = 0;
  QTimer timer;
  connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(1);
  keyNow(calc, Qt::Key_Return);
  QVERIFY(evaluation(calc).running());
  int ticksWhileRunning = 0;
  while (evaluation(calc).running()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ticksWhileRunning = ticks;
  }
  QVERIFY2(ticksWhileRunning >= 2,
           "the window's thread did not serve its timer during the "
           "evaluation");
  QCOMPARE(calc.result().text().size(), 973351);
  QCOMPARE(calc.state().answerText(), calc.result().text());
}

void EvaluationTest::inputDuringAnEvaluationIsAppliedAfterwardsInOrder() {
  // The same input twice: once all of it while the first evaluation runs
  // (and, from the second "=" on, while the second one runs), once each
  // piece after the result it waits for.
  QGuiApplication::clipboard()->setText(QStringLiteral("7-2=9"));
  const auto input = [](TestWindow& calc, bool wait) {
    const auto settle = [&] {
      if (wait) calc.waitForResult();
    };
    keyNow(calc, Qt::Key_Return);
    settle();
    typeNow(calc, QStringLiteral("*4"));
    settle();
    keyNow(calc, Qt::Key_Return);  // a second evaluation, its input after it
    settle();
    typeNow(calc, QStringLiteral("+1"));
    settle();
    clickNow(calc, QStringLiteral("Answer"));
    settle();
    keyNow(calc, Qt::Key_V, Qt::ControlModifier);  // a paste with "="
    settle();
    clickNow(calc, QStringLiteral("Equals"));
    settle();
    keyNow(calc, Qt::Key_Up);  // recalls what the evaluations left behind
    settle();
    keyNow(calc, Qt::Key_Backspace);
    settle();
  };

  auto gate = std::make_shared<HeldEngine>();
  TestWindow queued(HeldEngine::evaluate(gate));
  queued.key(Qt::Key_Tab);  // the keys go to the display field
  queued.type(QStringLiteral("2+3"));
  gate->hold();
  input(queued, false);
  QVERIFY2(evaluation(queued).running(), "the input did not wait");
  QCOMPARE(queued.result().text(), QString());
  QCOMPARE(queued.display().text(), QStringLiteral("2+3"));
  gate->open = true;
  queued.waitForResult();

  TestWindow oneByOne;
  oneByOne.key(Qt::Key_Tab);  // the keys go to the display field
  oneByOne.type(QStringLiteral("2+3"));
  input(oneByOne, true);

  QCOMPARE(seen(queued), seen(oneByOne));
  // The last "=" evaluated 2+3*4+1, then ANS (14), the paste and "=".
  QCOMPARE(queued.result().text(),
           QString::fromStdString(Parser::Calculate("2+3*4+1147-29")));
}

void EvaluationTest::escapeAndClearCancel_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("Escape") << true;
  QTest::newRow("C") << false;
}

void EvaluationTest::escapeAndClearCancel() {
  QFETCH(bool, byKey);
  auto gate = std::make_shared<HeldEngine>();  // held, and never opened again
  TestWindow calc(HeldEngine::evaluate(gate));
  calc.key(Qt::Key_Tab);  // the keys go to the display field
  calc.type(QStringLiteral("12+3"));
  calc.key(Qt::Key_Return);
  calc.type(QStringLiteral("*2"));
  gate->hold();
  keyNow(calc, Qt::Key_Return);
  typeNow(calc, QStringLiteral("5"));  // waits, and is dropped
  QTRY_VERIFY(gate->entered);
  if (byKey)
    keyNow(calc, Qt::Key_Escape);
  else
    clickNow(calc, QStringLiteral("Clear"));
  QVERIFY(!evaluation(calc).running());
  QTRY_VERIFY(gate->sawStop);
  QTRY_VERIFY(!runner(calc).hasWorkers());

  // As after C on a finished "12+3": the answer 15 stays; 12+3*2 never
  // became a result or an answer.
  TestWindow cleared;
  cleared.key(Qt::Key_Tab);  // the keys go to the display field
  cleared.type(QStringLiteral("12+3"));
  cleared.key(Qt::Key_Return);
  cleared.type(QStringLiteral("*2"));
  cleared.key(Qt::Key_Escape);
  QCOMPARE(seen(calc), seen(cleared));
  QCOMPARE(calc.state().answerText(), QStringLiteral("15"));
  QCOMPARE(calc.display().text(), QString());

  // The window goes on as usual.
  calc.type(QStringLiteral("4*5"));
  gate->open = true;
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.result().text(), QStringLiteral("20"));
}

void EvaluationTest::closingDuringAnEvaluationEndsCleanly_data() {
  QTest::addColumn<bool>("realEngine");
  QTest::newRow("an evaluation that watches its token") << false;
  QTest::newRow("200000! on the engine") << true;
}

void EvaluationTest::closingDuringAnEvaluationEndsCleanly() {
  QFETCH(bool, realEngine);
  auto gate = std::make_shared<HeldEngine>();  // held, and never opened again
  auto calc = std::make_unique<TestWindow>(HeldEngine::evaluate(gate));
  calc->key(Qt::Key_Tab);
  calc->type(realEngine ? QStringLiteral("200000!") : QStringLiteral("1+1"));
  if (!realEngine) gate->hold();
  keyNow(*calc, Qt::Key_Return);
  QVERIFY(evaluation(*calc).running());
  calc->window().close();
  calc.reset();  // the window goes; its worker is stopped and joined
  if (!realEngine) {
    QVERIFY(gate->sawStop);
    QVERIFY(gate->ended);
  }
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  QCoreApplication::processEvents();  // nothing left to deliver
}

void EvaluationTest::helpWaitsForTheResult_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("F1") << true;
  QTest::newRow("the help button") << false;
}

void EvaluationTest::helpWaitsForTheResult() {
  // The help opens in its turn, after the result it waited for.
  QFETCH(bool, byKey);
  auto gate = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(gate));
  calc.key(Qt::Key_Tab);  // the keys go to the display field
  calc.type(QStringLiteral("12+3"));
  gate->hold();
  keyNow(calc, Qt::Key_Return);
  if (byKey)
    keyNow(calc, Qt::Key_F1);
  else
    clickNow(calc, QStringLiteral("Help"));
  QTRY_VERIFY(gate->entered);
  const auto helpShown = [&calc] {
    const auto* help = calc.screen().findChild<HelpDialog*>();
    return help != nullptr && help->isVisible();
  };
  QVERIFY(evaluation(calc).running());
  QVERIFY(!helpShown());

  gate->open = true;
  calc.waitForResult();
  QCOMPARE(calc.result().text(), QStringLiteral("15"));
  QVERIFY(helpShown());
}

void EvaluationTest::copyWaitsForTheNewResult_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Ctrl+C") << "Ctrl+C";
  QTest::newRow("the result line's menu") << "right click";
  // Opens at once on the display, its current item Copy.
  QTest::newRow("the display's menu from Shift+F10") << "Shift+F10";
}

void EvaluationTest::copyWaitsForTheNewResult() {
  // Copy during an evaluation copies the result the user is about to see,
  // not the one on the line when Copy was asked for.
  QFETCH(QString, how);
  auto gate = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(gate));
  fifteenThenTimesTwo(calc);
  ResultView& result = calc.result();
  QTest::mouseDClick(calc.window().windowHandle(), Qt::LeftButton,
                     Qt::NoModifier,
                     result.mapTo(&calc.window(), result.rect().center()));
  QCOMPARE(result.selectedText(), QStringLiteral("15"));

  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  gate->hold();
  keyNow(calc, Qt::Key_Return);
  QVERIFY(evaluation(calc).running());
  if (how == "Shift+F10") {
    keyNow(calc, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* copy = menu->activeAction();
    QVERIFY(copy != nullptr && copy->isEnabled());
    QCOMPARE(copy->objectName(), QStringLiteral("edit-copy"));
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
  } else if (how == "right click") {
    chooseFromMenu(calc, result, "edit-copy");
    if (QTest::currentTestFailed()) return;
  } else {
    keyNow(calc, Qt::Key_C, Qt::ControlModifier);
  }
  QVERIFY(evaluation(calc).running());
  QCOMPARE(clipboard->text(), QStringLiteral("before"));

  gate->open = true;
  calc.waitForResult();
  QCOMPARE(result.text(), QStringLiteral("18"));
  QCOMPARE(clipboard->text(), QStringLiteral("18"));
}

void EvaluationTest::selectingWaitsForTheNewResult_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("double click") << "double click";
  QTest::newRow("the menu's Select All") << "menu";
  QTest::newRow("Ctrl+A on the result line") << "Ctrl+A";
  QTest::newRow("Shift+End on the result line") << "Shift+End";
}

void EvaluationTest::selectingWaitsForTheNewResult() {
  // A selection asked for during an evaluation is made on the result the
  // user is about to see; the new result does not wipe it out.
  QFETCH(QString, how);
  auto gate = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(gate));
  fifteenThenTimesTwo(calc);
  ResultView& result = calc.result();
  gate->hold();
  keyNow(calc, Qt::Key_Return);
  QVERIFY(evaluation(calc).running());
  if (how == "Ctrl+A" || how == "Shift+End") {
    keyNow(calc, Qt::Key_Tab);  // Tab moves on at once, while evaluating too
    QCOMPARE(QApplication::focusWidget(), &result);
  }
  if (how == "double click") {
    QTest::mouseDClick(calc.window().windowHandle(), Qt::LeftButton,
                       Qt::NoModifier,
                       result.mapTo(&calc.window(), result.rect().center()));
  } else if (how == "menu") {
    chooseFromMenu(calc, result, "select-all");
    if (QTest::currentTestFailed()) return;
  } else if (how == "Ctrl+A") {
    keyNow(calc, Qt::Key_A, Qt::ControlModifier);
  } else {
    keyNow(calc, Qt::Key_End, Qt::ShiftModifier);
  }
  QVERIFY(evaluation(calc).running());
  QCOMPARE(result.text(), QStringLiteral("15"));
  QVERIFY(!result.hasSelection());

  gate->open = true;
  calc.waitForResult();
  QCOMPARE(result.text(), QStringLiteral("18"));
  QCOMPARE(result.selectedText(), QStringLiteral("18"));
}

void EvaluationTest::shortEvaluationShowsNothing() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);  // the keys go to the display field
  ProgressLine& progress = *calc.screen().findChild<ProgressLine*>();
  bool shown = false;
  QTimer watch;
  connect(&watch, &QTimer::timeout, [&] {
    shown = shown || progress.isVisible() ||
            QGuiApplication::overrideCursor() != nullptr;
  });
  watch.start(1);
  calc.type(QStringLiteral("12+30"));
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.result().text(), QStringLiteral("42"));
  QTest::qWait(2 * BusyIndication::kDelayMilliseconds);
  QVERIFY(!shown);
  QVERIFY(!progress.isVisible());
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void EvaluationTest::longEvaluationShowsProgress() {
  auto gate = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(gate));
  calc.key(Qt::Key_Tab);  // the keys go to the display field
  ProgressLine& progress = *calc.screen().findChild<ProgressLine*>();
  calc.type(QStringLiteral("12+30"));
  gate->hold();
  keyNow(calc, Qt::Key_Return);
  QVERIFY(!progress.isVisible());
  QTRY_VERIFY(progress.isVisible());

  // A thin line over the divider, in the screen's colours, and a busy
  // cursor over the whole window.
  QVERIFY(progress.isVisible());
  QCOMPARE(
      progress.geometry(),
      calc.screen().findChild<QWidget*>(QStringLiteral("divider"))->rect());
  QVERIFY(QGuiApplication::overrideCursor() != nullptr);
  QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(&progress);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::ProgressBar);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Calculating"));
  QVERIFY(!accessible->state().invisible);

  // The sweep moves along the line.
  const QImage first = progress.grab().toImage();
  QTRY_VERIFY(progress.grab().toImage() != first);

  gate->open = true;
  calc.waitForResult();
  QCOMPARE(calc.result().text(), QStringLiteral("42"));
  QVERIFY(!progress.isVisible());
  QVERIFY(accessible->state().invisible);
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void EvaluationTest::progressFollowsTheEngine() {
  auto gate = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(gate));
  calc.key(Qt::Key_Tab);
  ProgressLine& progress = *calc.screen().findChild<ProgressLine*>();
  calc.type(QStringLiteral("12+30"));
  gate->hold();
  keyNow(calc, Qt::Key_Return);
  QTRY_VERIFY(progress.isVisible());
  // Nothing evaluated yet: the line moves without telling how far.
  QCOMPARE(progress.maximum(), 0);

  // Once the engine reports a share, the line tells it, to a screen reader
  // as well.
  gate->done = 0.25f;
  QTRY_VERIFY(progress.maximum() > 0);
  QTRY_COMPARE(progress.value(), progress.maximum() / 4);
  QAccessibleValueInterface* value =
      QAccessible::queryAccessibleInterface(&progress)->valueInterface();
  QVERIFY(value != nullptr);
  QCOMPARE(value->currentValue().toInt(), progress.maximum() / 4);
  gate->done = 0.75f;
  QTRY_COMPARE(progress.value(), progress.maximum() * 3 / 4);

  gate->open = true;
  calc.waitForResult();
  QVERIFY(!progress.isVisible());
}

QTEST_MAIN(EvaluationTest)
#include "evaluation_test.moc"
