// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one entered or deleted symbol after ANS has entered a
// 1,000,000-digit answer, in each entry mode. The segment line is left out
// (the log stream is a failed stream, so no line is formatted), except in the
// *WithSegmentLine benchmarks, which format it into a stream that discards it.
// BM_HistoryHeap reports the heap that the history of Up and Down holds;
// BM_EqualsDropsHugeEntry the "=" that drops a 4,000,000-character entry.

#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/model/entry_keys.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kAnswerDigits = 1'000'000;

std::string hugeAnswer(std::string_view) {
  std::string digits;
  digits.reserve(kAnswerDigits);
  while (digits.size() < kAnswerDigits) digits += "1234567890";
  digits.resize(kAnswerDigits);
  return digits;
}

class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr int kPlain = static_cast<int>(EntryMode::Plain);
constexpr int kExponent = static_cast<int>(EntryMode::Exponent);
constexpr int kRadicand = static_cast<int>(EntryMode::Radicand);

std::string label(EntryMode mode) {
  std::ostringstream text;
  text << mode;
  return text.str();
}

// Puts a fresh model into `mode`.
void enter(CalculatorScreenState& state, EntryMode mode) {
  switch (mode) {
    case EntryMode::Plain: break;
    case EntryMode::Exponent:
      state.pressSymbol(QStringLiteral("2"));
      state.powFunction();
      break;
    case EntryMode::RootDegree: state.pressRoot(); break;
    case EntryMode::Radicand:
      state.pressRoot();
      state.pressRoot();
      break;
  }
}

// A started model whose current segment holds the huge answer, entered in
// `mode`.
void enterHugeAnswer(benchmark::State& bench, CalculatorScreenState& state,
                     EntryMode mode) {
  state.pressSymbol(QStringLiteral("1"));
  state.pressEquals();
  state.pressClear();
  enter(state, mode);
  state.pressAnswer();
  if (state.entryMode() != mode) bench.SkipWithError("not in the asked mode");
  bench.SetLabel(label(mode));
}

void BM_SymbolAfterHugeAnswer(benchmark::State& bench) {
  const auto mode = static_cast<EntryMode>(bench.range(0));
  std::ostream noLine(nullptr);
  CalculatorScreenState state(noLine, &hugeAnswer);
  enterHugeAnswer(bench, state, mode);
  const QString seven = QStringLiteral("7");
  const qsizetype before = state.expressionLength();
  for (auto _ : bench) {
    state.pressSymbol(seven);
    benchmark::DoNotOptimize(state.displayText().size());
  }
  // Every press must have entered its symbol: past the length cap the
  // figure would be that of a refusal.
  if (state.expressionLength() - before !=
      static_cast<qsizetype>(bench.iterations()))
    bench.SkipWithError("a press was refused");
}

void BM_DeleteAfterHugeAnswer(benchmark::State& bench) {
  const auto mode = static_cast<EntryMode>(bench.range(0));
  std::ostream noLine(nullptr);
  CalculatorScreenState state(noLine, &hugeAnswer);
  enterHugeAnswer(bench, state, mode);
  for (auto _ : bench) {
    state.pressDelete();
    benchmark::DoNotOptimize(state.displayText().size());
  }
}

void BM_SymbolAndDeleteWithSegmentLine(benchmark::State& bench) {
  const auto mode = static_cast<EntryMode>(bench.range(0));
  DiscardingBuffer discard;
  std::ostream discarded(&discard);
  CalculatorScreenState state(discarded, &hugeAnswer);
  enterHugeAnswer(bench, state, mode);
  const QString seven = QStringLiteral("7");
  for (auto _ : bench) {
    state.pressSymbol(seven);
    state.pressDelete();
    benchmark::DoNotOptimize(state.displayText().size());
  }
}

// A paste of `range(0)` characters in each entry mode: digits with an
// operator every tenth character (in the exponent, degree and radicand the
// operators stay inside the function).
void BM_Paste(benchmark::State& bench) {
  const auto mode = static_cast<EntryMode>(bench.range(1));
  QString text;
  while (text.size() < bench.range(0)) text += QStringLiteral("123456789+");
  text.truncate(bench.range(0));
  for (auto _ : bench) {
    bench.PauseTiming();
    std::ostream noLine(nullptr);
    CalculatorScreenState state(noLine);
    enter(state, mode);
    bench.ResumeTiming();
    if (!state.paste(text)) bench.SkipWithError("paste refused");
    benchmark::DoNotOptimize(state.displayText().size());
  }
  bench.SetLabel(label(mode));
}

// "=" again on an unchanged 4,000,000-character expression (a held Enter).
void BM_EqualsAgainOnUnchangedExpression(benchmark::State& bench) {
  std::ostream noLine(nullptr);
  int evaluations = 0;
  CalculatorScreenState state(noLine, [&evaluations](std::string_view) {
    ++evaluations;
    return std::string("1");
  });
  QString text;
  while (text.size() < CalculatorScreenState::kMaxExpressionLength)
    text += QStringLiteral("123456789+");
  text.chop(1);
  state.paste(text);
  state.pressEquals();
  for (auto _ : bench) state.pressEquals();
  if (evaluations != 1) bench.SkipWithError("evaluated again");
}

// One more symbol at the cap: refused, with the length summed over the
// segments.
void BM_SymbolRefusedAtTheCap(benchmark::State& bench) {
  std::ostream noLine(nullptr);
  CalculatorScreenState state(noLine);
  QString text;
  while (text.size() < CalculatorScreenState::kMaxExpressionLength)
    text += QStringLiteral("123456789+");
  state.paste(text);
  const QString seven = QStringLiteral("7");
  for (auto _ : bench) state.pressSymbol(seven);
  if (state.expressionLength() != CalculatorScreenState::kMaxExpressionLength)
    bench.SkipWithError("not at the cap");
}

// One symbol and one DEL on a full expression (one character short of the
// cap), without and with formatting the segment line.
void BM_SymbolAndDeleteAtTheCap(benchmark::State& bench) {
  DiscardingBuffer discard;
  std::ostream discarded(&discard);
  std::ostream noLine(nullptr);
  CalculatorScreenState state(bench.range(0) ? discarded : noLine);
  QString text;
  while (text.size() < CalculatorScreenState::kMaxExpressionLength - 1)
    text += QStringLiteral("123456789+");
  text.truncate(CalculatorScreenState::kMaxExpressionLength - 1);
  state.paste(text);
  const QString seven = QStringLiteral("7");
  for (auto _ : bench) {
    state.pressSymbol(seven);
    state.pressDelete();
    benchmark::DoNotOptimize(state.displayText().size());
  }
  bench.SetLabel(bench.range(0) ? "with segment line" : "no segment line");
}

// Up recalling a 3,999,990-character expression from a short draft, in each
// entry mode, without and with formatting the segment line; Down back to the
// draft is not timed. BM_Paste/3999990 pastes the same characters.
void BM_Recall(benchmark::State& bench) {
  const auto mode = static_cast<EntryMode>(bench.range(1));
  DiscardingBuffer discard;
  std::ostream discarded(&discard);
  std::ostream noLine(nullptr);
  CalculatorScreenState state(bench.range(0) ? discarded : noLine,
                              [](std::string_view) { return "1"; });
  QString text;
  while (text.size() < 3'999'990) text += QStringLiteral("123456789+");
  text.truncate(3'999'990);
  enter(state, mode);
  state.paste(text);
  state.pressEquals();
  state.pressClear();
  state.pressSymbol(QStringLiteral("7"));
  for (auto _ : bench) {
    state.recallOlder();
    bench.PauseTiming();
    if (state.entryMode() != mode) bench.SkipWithError("not recalled");
    state.recallNewer();
    bench.ResumeTiming();
  }
  bench.SetLabel(label(mode) + (bench.range(0) ? ", with segment line"
                                               : ", no segment line"));
}

// The first symbol after a recall on a full expression: the model then
// shares its display text with the kept entry (the recall made the segment
// list anew), and the symbol copies that text. The recall before each symbol
// is not timed.
void BM_SymbolAfterRecallAtTheCap(benchmark::State& bench) {
  std::ostream noLine(nullptr);
  CalculatorScreenState state(noLine, [](std::string_view) { return "1"; });
  QString text;
  while (text.size() < CalculatorScreenState::kMaxExpressionLength - 1)
    text += QStringLiteral("123456789+");
  text.truncate(CalculatorScreenState::kMaxExpressionLength - 1);
  state.paste(text);
  state.pressEquals();
  state.pressClear();
  const QString seven = QStringLiteral("7");
  for (auto _ : bench) {
    bench.PauseTiming();
    state.recallOlder();  // a new walk: the edited expression is the draft
    if (state.expressionLength() != text.size())
      bench.SkipWithError("not recalled");
    bench.ResumeTiming();
    state.pressSymbol(seven);
  }
}

// The bytes the C library's heap has handed out and not yet taken back,
// counting the blocks it maps one by one (every long string is one).
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd);
}

constexpr double kMB = 1e6;

// The heap held by the history at its worst: four kept expressions as long
// as the cap allows, each "1+1+…+1" of 2,000,000 segments, entered by paste
// and "=", then C. The live expression is measured apart: a fifth paste of
// the same size, before its "=".
void BM_HistoryHeap(benchmark::State& bench) {
  constexpr qsizetype kTerms = CalculatorScreenState::kMaxExpressionLength / 2;
  const QString terms = QStringLiteral("1+").repeated(kTerms - 1);
  for (auto _ : bench) {
    std::ostream noLine(nullptr);
    CalculatorScreenState state(noLine, [](std::string_view) { return "1"; });
    const double empty = heapInUse();
    for (int k = 0; k < 4; ++k) {
      // Four different texts: the history drops one equal to the newest.
      state.paste(terms + QString::number(10 + k));
      state.pressEquals();
      state.pressClear();
    }
    if (state.history().size() != 4 ||
        state.history().characters() !=
            4 * CalculatorScreenState::kMaxExpressionLength)
      bench.SkipWithError("the four expressions are not all kept");
    const double history = heapInUse();
    state.paste(terms + QStringLiteral("99"));
    if (state.segments().size() != kTerms)
      bench.SkipWithError("not one segment a term");
    const double live = heapInUse();
    bench.counters["history_MB"] = (history - empty) / kMB;
    bench.counters["live_expression_MB"] = (live - history) / kMB;
    bench.counters["history_bytes_per_segment"] =
        (history - empty) / double(4 * kTerms);
  }
}

// "=" on a short expression when the history is full and its oldest entry
// is an expression as long as the cap allows ("1+1+…", 2,000,000 segments):
// the "=" drops it. Freed at once (0), or handed to a disposer that the
// window gives a worker thread (1; the benchmark frees it untimed).
void BM_EqualsDropsHugeEntry(benchmark::State& bench) {
  std::ostream noLine(nullptr);
  CalculatorScreenState state(noLine, [](std::string_view) { return "1"; });
  std::vector<HistoryEntry> disposed;
  if (bench.range(0) != 0) {
    state.setHistoryDisposer([&](std::vector<HistoryEntry> dropped) {
      for (HistoryEntry& entry : dropped) disposed.push_back(std::move(entry));
    });
  }
  const QString huge =
      QStringLiteral("1+").repeated(
          CalculatorScreenState::kMaxExpressionLength / 2 - 1) +
      QStringLiteral("1");
  for (qsizetype i = 0; i < ExpressionHistory::kMaxEntries; ++i) {
    state.paste(QString::number(i) + u'=');
    state.pressClear();
  }
  int next = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    // A fresh huge entry in front (its own characters, shared with
    // nothing), and a short expression to evaluate.
    state.removeHistoryEntry(0);
    auto entry = entry_keys::toEntry(huge);
    if (!entry) {
      bench.SkipWithError("the huge entry is refused");
      break;
    }
    state.loadHistory({std::move(*entry)});
    disposed.clear();
    state.pressClear();
    state.paste(QStringLiteral("7*") + QString::number(++next));
    if (state.history().at(0).length != huge.size() ||
        state.history().size() != ExpressionHistory::kMaxEntries) {
      bench.SkipWithError("the huge entry is not the oldest of a full list");
      break;
    }
    bench.ResumeTiming();
    state.pressEquals();
    bench.PauseTiming();
    if (state.history().at(0).length == huge.size()) {
      bench.SkipWithError("the huge entry was not dropped");
      break;
    }
    bench.ResumeTiming();
  }
  bench.SetLabel(bench.range(0) != 0 ? "handed to a disposer"
                                     : "freed at once");
}

}  // namespace

BENCHMARK(BM_EqualsDropsHugeEntry)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryHeap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolAfterRecallAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recall)
    ->ArgsProduct({{0, 1}, {kPlain, kExponent, kRadicand}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolAndDeleteAtTheCap)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste)
    ->ArgsProduct({{1'000'000, 3'999'990}, {kPlain, kExponent, kRadicand}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EqualsAgainOnUnchangedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolRefusedAtTheCap)->Unit(benchmark::kMillisecond);
// A fixed count keeps the expression below the length cap.
BENCHMARK(BM_SymbolAfterHugeAnswer)
    ->DenseRange(kPlain, kRadicand)
    ->Iterations(1'000'000)
    ->Unit(benchmark::kMicrosecond);
// Each iteration deletes one of the answer's digits, so the count stays well
// below its length. In degree entry the first DEL takes the whole root, so
// that mode has no per-symbol figure.
BENCHMARK(BM_DeleteAfterHugeAnswer)
    ->Arg(kPlain)
    ->Arg(kExponent)
    ->Arg(kRadicand)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SymbolAndDeleteWithSegmentLine)
    ->Arg(kPlain)
    ->Arg(kExponent)
    ->Arg(kRadicand)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
