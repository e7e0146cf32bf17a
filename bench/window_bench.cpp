// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window with huge values, on the offscreen platform:
// - "=" until the result line is painted, next to the engine's own time for
//   the same expression (the goal: within about twice the engine's time);
// - the result line showing a million-digit text by itself;
// - one typed key, until painted, after ANS has put a million-digit answer
//   into the display field;
// - a paste as long as the expression may be, a key on that full expression
//   (also with a screen reader listening), and Enter held after a heavy
//   result;
// - Ctrl+C of a million-digit result, and the copy taken back out of the
//   clipboard as the UTF-8 bytes a pasting program receives.
// The segment lines are formatted as in the program and then discarded.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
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
    }
  }

  void typeKey(Qt::Key key, const QString& text,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(display_, &press);
  }

  // Runs the pending layout and paints the window now.
  void settle() {
    QCoreApplication::sendPostedEvents();
    window_.repaint();
  }

  CalculatorScreen& screen() { return *window_.screen(); }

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

void Window_EqualsUntilPainted(benchmark::State& state,
                               const QStringList* buttons) {
  Calculator calc;
  calc.press(*buttons);
  for (auto _ : state) {
    calc.press({"Equals"});
    calc.settle();
  }
  state.counters["digits"] =
      double(calc.screen().findChild<ResultView*>()->text().size());
}

BENCHMARK_CAPTURE(Engine, factorial_200000, "200000!")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Window_EqualsUntilPainted, factorial_200000,
                  &kFactorial200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Engine, ten_to_999999, "pow(10;999999)")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Window_EqualsUntilPainted, ten_to_999999, &kTenToThe999999)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ResultLine_ShowMillionDigits(benchmark::State& state) {
  ResultView view;
  view.setFixedWidth(380);
  view.resize(380, 400);
  showExposed(view);
  const QString digits = QString(1'000'000, u'7');
  for (auto _ : state) {
    QString copy = digits;
    copy.detach();  // a new text, as every "=" gives
    view.setText(copy);
    view.repaint();
  }
}
BENCHMARK(ResultLine_ShowMillionDigits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ResultLine_ScrollMillionDigits(benchmark::State& state) {
  ResultView view;
  view.setFixedWidth(380);
  view.resize(380, 400);
  showExposed(view);
  view.setText(QString(1'000'000, u'7'));
  QScrollBar* bar = view.verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((++step * 7919 * bar->singleStep()) % bar->maximum());
    view.viewport()->repaint();
  }
}
BENCHMARK(ResultLine_ScrollMillionDigits)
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

// A held Enter after "=" on 200000!: the expression has not changed.
void Window_EnterAgainAfterHeavyResult(benchmark::State& state) {
  Calculator calc;
  calc.press(kFactorial200000);
  calc.press({"Equals"});
  calc.settle();
  for (auto _ : state) {
    calc.typeKey(Qt::Key_Return, QStringLiteral("\r"));
    calc.settle();
  }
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
