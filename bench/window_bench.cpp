// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window with huge values, on the offscreen platform:
// - "=" until the result line is painted, next to the engine's own time for
//   the same expression (the goal: within about twice the engine's time);
// - the result line showing, scrolling and selecting a million-digit text by
//   itself, with digit grouping off (0) and on (1);
// - one typed key, until painted, after ANS has put a million-digit answer
//   into the display field;
// - a paste as long as the expression may be, Up recalling one that long, a
//   key on that full expression
//   (also with a screen reader listening), and Enter held after a heavy
//   result;
// - Ctrl+C of a million-digit result, and the copy taken back out of the
//   clipboard as the UTF-8 bytes a pasting program receives;
// - during a long evaluation: the longest time the window's thread leaves a
//   timer unanswered, and Escape until cleared and until the worker stopped;
// - the history window opening on 1,000 entries with huge results, until
//   painted.
// The segment lines are formatted as in the program and then discarded.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "calculator_screen/evaluation_flow/screen_evaluation.h"
#include "calculator_screen/model/entry_keys.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "history_window/history_window.h"
#include "main/my_app.h"
#include "parser/parser.h"

namespace {

// Shows `widget` and waits until the window system lets it paint, so that
// repaint() really paints.
void showExposed(QWidget& widget) {
  widget.show();
  for (int i = 0; i < 1000 && !(widget.windowHandle() &&
                                widget.windowHandle()->isExposed());
       ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  if (!widget.windowHandle()->isExposed()) qFatal("window not exposed");
}

class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A shown calculator window fed by button clicks, as the program runs it.
class Calculator {
 public:
  Calculator()
      : log_(&buffer_),
        window_(log_),
        display_(window_.screen()->findChild<DisplayField*>()) {
    requestWindowSize(window_);
    showExposed(window_);
    settle();
  }

  void press(const QStringList& names) {
    for (const QString& name : names) {
      for (auto* button : window_.findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name) button->click();
      }
      waitForResult();
    }
  }

  // A key, and the result of the evaluation it may have started.
  void typeKey(Qt::Key key, const QString& text,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendKey(key, text, modifiers);
    waitForResult();
  }

  // A key, without waiting for anything.
  void sendKey(Qt::Key key, const QString& text,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(display_, &press);
  }

  // Evaluations run off the window's thread; their results come through
  // the event loop.
  void waitForResult() {
    while (window_.screen()->findChild<ScreenEvaluation*>()->running())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  // Runs the pending layout and paints the window now.
  void settle() {
    QCoreApplication::sendPostedEvents();
    window_.repaint();
  }

  CalculatorScreen& screen() { return *window_.screen(); }
  MyApp& window() { return window_; }

 private:
  DiscardingBuffer buffer_;
  std::ostream log_;
  MyApp window_;
  DisplayField* display_;  // where the keys go
};

const QStringList kFactorial200000{"Two",  "Zero", "Zero",     "Zero",
                                   "Zero", "Zero", "Factorial"};
const QStringList kTenToThe999999{"One",  "Zero", "Power", "Nine", "Nine",
                                  "Nine", "Nine", "Nine",  "Nine", "Power"};

// The engine alone, and "=" in the window until the result line is painted.
void Engine(benchmark::State& state, const char* text) {
  for (auto _ : state) benchmark::DoNotOptimize(Parser::Calculate(text));
}

// "=" on a freshly entered expression until the result line is painted: the
// expression is entered again (untimed) before each "=", since "=" on an
// unchanged expression keeps the result without evaluating. The result may
// arrive later than the click (an evaluation runs off the window's thread),
// so `press` serves events until it is there.
void equalsUntilPainted(benchmark::State& state, const QStringList& buttons,
                        bool grouping) {
  Calculator calc;
  calc.screen().setDigitGrouping(grouping);
  quint64 evaluations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    calc.press({"Clear"});
    calc.press(buttons);
    calc.settle();
    const quint64 before = calc.screen().state().resultChanges();
    state.ResumeTiming();
    calc.press({"Equals"});  // and waits for the result
    calc.settle();
    evaluations += calc.screen().state().resultChanges() - before;
  }
  // Every timed "=" must have evaluated and set its result.
  if (evaluations != static_cast<quint64>(state.iterations()))
    state.SkipWithError("a \"=\" evaluated nothing");
  state.counters["digits"] =
      double(calc.screen().findChild<ResultView*>()->text().size());
}

void Window_EqualsUntilPainted(benchmark::State& state,
                               const QStringList* buttons) {
  equalsUntilPainted(state, *buttons, false);
}

// The same with digit grouping on.
void Window_EqualsUntilPaintedGrouped(benchmark::State& state,
                                      const QStringList* buttons) {
  equalsUntilPainted(state, *buttons, true);
}

const QStringList kTwelvePlusThirty{"One", "Two", "Plus", "Three", "Zero"};

BENCHMARK_CAPTURE(Window_EqualsUntilPainted, twelve_plus_thirty,
                  &kTwelvePlusThirty)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A long evaluation of cheap steps on a huge value: pow(10;999990) entered
// with the buttons, then `steps` times "+0.5" pasted.
// `steps` times `step`, to follow a huge value. "+0.5" is a cheap step on
// it; a division by an 18-digit number costs a pass over its digits each.
constexpr const char* kHalfStep = "+0.5";
constexpr const char* kDivisionStep = "/999999999999999989";

QString longSum(int steps, const char* step = kHalfStep) {
  return QString::fromLatin1(step).repeated(steps);
}

const QStringList kTenToThe999990{"One",  "Zero", "Power", "Nine", "Nine",
                                  "Nine", "Nine", "Nine",  "Zero", "Power"};

void enterLongSum(Calculator& calc, const QString& text) {
  calc.press(kTenToThe999990);
  QGuiApplication::clipboard()->setText(text);
  calc.typeKey(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
  calc.settle();
}

// The window's thread during a long evaluation: a 5 ms timer on it, and the
// longest time between two of its ticks (or from Enter to the first) until
// the result is set and painted. While the engine ran on the window's thread
// this was the whole evaluation.
void Window_LongestGapDuringEvaluation(benchmark::State& state,
                                       const char* step) {
  const QString text = longSum(int(state.range(0)), step);
  double longestGap = 0;
  double evaluation = 0;
  for (auto _ : state) {
    Calculator calc;
    enterLongSum(calc, text);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 gap = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      gap = std::max(gap, clock.nsecsElapsed() - last);
      last = clock.nsecsElapsed();
    });
    clock.start();
    tick.start(5);
    calc.sendKey(Qt::Key_Return, QStringLiteral("\r"));
    gap = std::max(gap, clock.nsecsElapsed() - last);
    calc.waitForResult();
    calc.settle();
    if (calc.screen().findChild<ResultView*>()->text().isEmpty())
      state.SkipWithError("no result");
    longestGap = double(gap) / 1e6;
    evaluation = double(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["until_result_ms"] = evaluation;
  state.counters["text_kB"] = double(text.size() + 14) / 1000;
}
BENCHMARK_CAPTURE(Window_LongestGapDuringEvaluation, half, kHalfStep)
    ->Arg(20'000)
    ->Arg(100'000)  // 400 kB of text
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Window_LongestGapDuringEvaluation, division, kDivisionStep)
    ->Arg(10'000)  // 190 kB of text, a few seconds
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Escape 300 ms into a long evaluation (divisions of a huge value): the
// time until the window shows the cleared display, and until the worker has
// stopped and been joined.
void Window_EscapeDuringEvaluation(benchmark::State& state) {
  const QString text = longSum(int(state.range(0)), kDivisionStep);
  double cleared = 0;
  double stopped = 0;
  for (auto _ : state) {
    Calculator calc;
    enterLongSum(calc, text);
    calc.sendKey(Qt::Key_Return, QStringLiteral("\r"));
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!calc.screen().findChild<ScreenEvaluation*>()->running())
      state.SkipWithError("the evaluation ended before Escape");
    QElapsedTimer clock;
    clock.start();
    calc.sendKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    calc.settle();
    cleared = double(clock.nsecsElapsed()) / 1e6;
    if (!calc.screen().findChild<DisplayField*>()->text().isEmpty())
      state.SkipWithError("Escape did not clear");
    while (calc.screen().findChild<EvaluationRunner*>()->hasWorkers())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    stopped = double(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["cleared_ms"] = cleared;
  state.counters["worker_stopped_ms"] = stopped;
}
BENCHMARK(Window_EscapeDuringEvaluation)
    ->Arg(20'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_CAPTURE(Engine, factorial_200000, "200000!")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Window_EqualsUntilPainted, factorial_200000,
                  &kFactorial200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Window_EqualsUntilPaintedGrouped, factorial_200000,
                  &kFactorial200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Engine, ten_to_999999, "pow(10;999999)")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Window_EqualsUntilPainted, ten_to_999999, &kTenToThe999999)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A shown result line as the window has it, with grouping off (0) or on (1).
void showResultLine(ResultView& view, const benchmark::State& state) {
  view.setFixedWidth(380);
  view.resize(380, 400);
  view.setDigitGrouping(state.range(0) != 0);
  showExposed(view);
}

void ResultLine_ShowMillionDigits(benchmark::State& state) {
  ResultView view;
  showResultLine(view, state);
  const QString digits = QString(1'000'000, u'7');
  for (auto _ : state) {
    QString copy = digits;
    copy.detach();  // a new text, as every "=" gives
    view.setText(copy);
    view.repaint();
  }
}
BENCHMARK(ResultLine_ShowMillionDigits)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ResultLine_ScrollMillionDigits(benchmark::State& state) {
  ResultView view;
  showResultLine(view, state);
  view.setText(QString(1'000'000, u'7'));
  QScrollBar* bar = view.verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((++step * 7919 * bar->singleStep()) % bar->maximum());
    view.viewport()->repaint();
  }
}
BENCHMARK(ResultLine_ScrollMillionDigits)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A mouse drag over four lines somewhere in a million digits, until painted:
// press, move and release on the viewport.
void ResultLine_SelectInMillionDigits(benchmark::State& state) {
  ResultView view;
  showResultLine(view, state);
  view.setText(QString(1'000'000, u'7'));
  QScrollBar* bar = view.verticalScrollBar();
  QWidget* surface = view.viewport();
  const auto mouse = [surface](QEvent::Type type, const QPointF& at,
                               Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &event);
  };
  const qreal line = view.lineHeight();
  int step = 0;
  qsizetype selected = 0;
  for (auto _ : state) {
    bar->setValue((++step * 7919 * bar->singleStep()) % bar->maximum());
    mouse(QEvent::MouseButtonPress, QPointF(40, line / 2), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(300, 4.5 * line), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(300, 4.5 * line), Qt::NoButton);
    view.viewport()->repaint();
    selected = view.selectionEnd() - view.selectionStart();
  }
  if (selected < 40) state.SkipWithError("the drag selected nothing");
  state.counters["selected"] = double(selected);
}
BENCHMARK(ResultLine_SelectInMillionDigits)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void Window_TypeAfterMillionDigitAnswer(benchmark::State& state) {
  Calculator calc;
  calc.press(kTenToThe999999);
  calc.press({"Equals", "Clear", "Answer"});
  calc.settle();
  for (auto _ : state) {
    calc.typeKey(Qt::Key_5, QStringLiteral("5"));
    calc.settle();
  }
  state.counters["display"] =
      double(calc.screen().findChild<DisplayField*>()->text().size());
}
BENCHMARK(Window_TypeAfterMillionDigitAnswer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The longest paste the screen takes, until painted, and then one key and
// one Backspace on that full expression (segment lines included).
QString pasteAtTheCap() {
  QString text;
  const qsizetype length = CalculatorScreenState::kMaxExpressionLength - 1;
  while (text.size() < length) text += QStringLiteral("123456789+");
  text.truncate(length);
  return text;
}

void Window_PasteAtTheCap(benchmark::State& state) {
  Calculator calc;
  QGuiApplication::clipboard()->setText(pasteAtTheCap());
  for (auto _ : state) {
    state.PauseTiming();
    calc.press({"Clear"});
    calc.settle();
    state.ResumeTiming();
    calc.typeKey(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
    calc.settle();
  }
  state.counters["display"] =
      double(calc.screen().findChild<DisplayField*>()->text().size());
}
BENCHMARK(Window_PasteAtTheCap)->Unit(benchmark::kMillisecond)->UseRealTime();

// Up recalling an expression as long as the paste above, until painted
// (its "=" is a quick Syntax Error, the "*" at its end); Down back to a short
// draft between the presses is not timed.
void Window_RecallAtTheCap(benchmark::State& state) {
  Calculator calc;
  QGuiApplication::clipboard()->setText(pasteAtTheCap() + u'*');
  calc.typeKey(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
  calc.typeKey(Qt::Key_Return, QStringLiteral("\r"));
  calc.press({"Clear", "Seven"});
  calc.settle();
  auto* display = calc.screen().findChild<DisplayField*>();
  for (auto _ : state) {
    calc.typeKey(Qt::Key_Up, {});
    calc.settle();
    state.PauseTiming();
    if (display->text().size() != CalculatorScreenState::kMaxExpressionLength)
      state.SkipWithError("not recalled");
    calc.typeKey(Qt::Key_Down, {});
    calc.settle();
    state.ResumeTiming();
  }
}
BENCHMARK(Window_RecallAtTheCap)->Unit(benchmark::kMillisecond)->UseRealTime();

void Window_KeyAndBackspaceAtTheCap(benchmark::State& state) {
  Calculator calc;
  QGuiApplication::clipboard()->setText(pasteAtTheCap());
  calc.typeKey(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
  calc.settle();
  for (auto _ : state) {
    calc.typeKey(Qt::Key_5, QStringLiteral("5"));
    calc.settle();
    calc.typeKey(Qt::Key_Backspace, QStringLiteral("\b"));
    calc.settle();
  }
}
BENCHMARK(Window_KeyAndBackspaceAtTheCap)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same with a screen reader listening: every change also works out the
// span that changed and sends it with the caret (to a handler that drops
// them, so only the calculator's own cost is measured).
void Window_KeyAndBackspaceAtTheCapHeard(benchmark::State& state) {
  const QAccessible::UpdateHandler previous =
      QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  QAccessible::setActive(true);
  Window_KeyAndBackspaceAtTheCap(state);
  QAccessible::installUpdateHandler(previous);
  QAccessible::setActive(false);
}
BENCHMARK(Window_KeyAndBackspaceAtTheCapHeard)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A held Enter after "=" on 200000!: the expression has not changed, so
// no Enter evaluates anything; this is what such a key costs.
void Window_EnterAgainAfterHeavyResult(benchmark::State& state) {
  Calculator calc;
  calc.press(kFactorial200000);
  calc.press({"Equals"});
  calc.settle();
  const quint64 changes = calc.screen().state().resultChanges();
  for (auto _ : state) {
    calc.typeKey(Qt::Key_Return, QStringLiteral("\r"));
    calc.settle();
  }
  if (calc.screen().state().resultChanges() != changes)
    state.SkipWithError("Enter evaluated again");
}
BENCHMARK(Window_EnterAgainAfterHeavyResult)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void Window_CopyMillionDigitResult(benchmark::State& state) {
  Calculator calc;
  calc.press(kTenToThe999999);
  calc.press({"Equals"});
  calc.settle();
  QClipboard* clipboard = QGuiApplication::clipboard();
  qsizetype copied = 0;
  for (auto _ : state) {
    calc.typeKey(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    copied = clipboard->mimeData()->data(QStringLiteral("text/plain")).size();
  }
  if (copied != 1'000'000) state.SkipWithError("the copy is not whole");
  state.counters["copied"] = double(copied);
}
BENCHMARK(Window_CopyMillionDigitResult)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Gives the calculator a full history (1,000 entries) whose results are all
// huge: half kept whole at 10,000 characters, half cut from 1,000,000 digits.
bool fillHistory(Calculator& calc) {
  std::vector<HistoryEntry> entries;
  for (int k = 0; k < ExpressionHistory::kMaxEntries; ++k) {
    auto entry = entry_keys::toEntry(QString::number(100'000 + k) + u'!');
    if (!entry) return false;
    const QChar digit(u'1' + k % 9);
    entry->result = EntryResult::of(
        QString(k % 2 == 0 ? EntryResult::kWholeUpTo : 1'000'000, digit));
    entries.push_back(std::move(*entry));
  }
  calc.screen().loadHistory(std::move(entries));
  return calc.screen().state().history().size() ==
         ExpressionHistory::kMaxEntries;
}

// Ctrl+H until the history window is shown and painted.
void openHistory(benchmark::State& state, Calculator& calc) {
  calc.typeKey(Qt::Key_H, QString(), Qt::ControlModifier);
  HistoryWindow& history = calc.window().historyWindow();
  showExposed(history);
  QCoreApplication::sendPostedEvents();
  history.repaint();
  state.PauseTiming();
  if (history.list().model()->rowCount() != ExpressionHistory::kMaxEntries)
    state.SkipWithError("not every entry is listed");
  history.hide();
  QCoreApplication::processEvents();
  state.ResumeTiming();
}

// The first Ctrl+H, which makes the window, on a full history of huge
// results.
void History_OpenFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto calc = std::make_unique<Calculator>();
    if (!fillHistory(*calc)) state.SkipWithError("the history is not full");
    state.ResumeTiming();
    openHistory(state, *calc);
    state.PauseTiming();
    calc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(History_OpenFirstTime)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Ctrl+H again, the window made already.
void History_OpenAgain(benchmark::State& state) {
  Calculator calc;
  if (!fillHistory(calc)) state.SkipWithError("the history is not full");
  calc.window().historyWindow();
  for (auto _ : state) openHistory(state, calc);
}
BENCHMARK(History_OpenAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
