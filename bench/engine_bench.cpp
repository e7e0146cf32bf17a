// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Engine benchmarks: heavy exact work beside GMP doing the same arithmetic
// and decimal conversion, roots of every size of degree, long and
// adversarial texts, cheap steps on huge values beside GMP's own in-place
// division, how time and memory grow with the number of factors, the number
// of large values and the length of the text, and how soon a stopped
// evaluation returns. Every evaluation case reports peak_MiB, the most GMP
// memory held at once during one evaluation (a counting allocator is
// installed for this program).
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <algorithm>
#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include "gmp_memory_meter/gmp_memory_meter.h"
#include "parser/parser.h"

namespace {

void calculate(benchmark::State& state, const std::string& text) {
  std::size_t peak = 0;
  for (auto _ : state) {
    gmp_memory_meter::resetPeak();
    const std::size_t before = gmp_memory_meter::current();
    benchmark::DoNotOptimize(Parser::Calculate(text));
    peak = std::max(peak, gmp_memory_meter::peak() - before);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["text_KB"] = static_cast<double>(text.size()) / 1000.0;
}

std::string repeat(const std::string& piece, std::size_t count,
                   const std::string& between = "") {
  std::string text;
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) text += between;
    text += piece;
  }
  return text;
}

// The long and adversarial texts, each to answer within about a second and
// 200 MB.
void sumOf66666Powers(benchmark::State& state) {
  calculate(state, repeat("pow(10;999999)", 66666, "+"));
}
void powerRemainders(benchmark::State& state) {
  calculate(state, repeat("pow(10;999999)%2", 1000, "+"));
}
void nines(benchmark::State& state) {
  calculate(state, repeat("9", static_cast<std::size_t>(state.range(0)), "*"));
  state.SetComplexityN(state.range(0));
}
void factorialsOf3(benchmark::State& state) {
  calculate(state, repeat("3!", 333333));
}
void hugeValueTimesOne(benchmark::State& state) {
  calculate(state, "pow(10;999990)" + repeat("*1", 20000));
}
void hugeValuePlusHalf(benchmark::State& state) {
  calculate(state, "pow(10;999990)" + repeat("+0.5", 20000));
}
// 100,000 short steps on a value of about a million digits: each step is
// amortised O(1) in the size of the value.
void hugeValuePlusHalf100000(benchmark::State& state) {
  calculate(state, "pow(10;999990)" + repeat("+0.5", 100000));
}
void hugeValueMinusTenth100000(benchmark::State& state) {
  calculate(state, "pow(10;999990)" + repeat("-0.1", 100000));
}

// 2,000 divisions by a short whole number of a 900,000-digit value, beside
// GMP dividing the same value times 10^25 in place as many times. Divisions
// by 7 are gathered into one word-sized divisor (22 sevens at a time);
// divisions by an 18-digit divisor fill the word at every step, so each is
// one pass of GMP's division.
constexpr int kDivisions = 2000;
constexpr unsigned long kLongDivisor = 999'999'999'999'999'989UL;

void hugeValueDividedBy7(benchmark::State& state) {
  calculate(state, "pow(10;900000)" + repeat("/7", kDivisions));
}
void hugeValueDividedByLongDivisor(benchmark::State& state) {
  calculate(state, "pow(10;900000)" +
                       repeat("/" + std::to_string(kLongDivisor), kDivisions));
}
void gmpInPlaceDivisions(benchmark::State& state, unsigned long divisor) {
  mpz_class start;
  mpz_ui_pow_ui(start.get_mpz_t(), 10, 900025);
  for (auto _ : state) {
    state.PauseTiming();
    mpz_class value = start;
    state.ResumeTiming();
    for (int k = 0; k < kDivisions; ++k)
      mpz_tdiv_q_ui(value.get_mpz_t(), value.get_mpz_t(), divisor);
    benchmark::DoNotOptimize(value.get_mpz_t());
  }
}

// From the stop request to Calculate's return, on a worker thread, once the
// fold is under way: between fold steps of a huge value, and inside a text of
// factorials, where the factorial in progress (one GMP operation) finishes
// first.
void cancellationLatency(benchmark::State& state, const std::string& text) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    std::stop_source stop;
    Parser::FoldedShare folded{0};
    Clock::time_point returned;
    std::jthread worker([&] {
      benchmark::DoNotOptimize(
          Parser::CalculateWithStop(text, stop.get_token(), &folded));
      returned = Clock::now();
    });
    while (folded.load() == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const Clock::time_point requested = Clock::now();
    stop.request_stop();
    worker.join();
    state.SetIterationTime(
        std::chrono::duration<double>(returned - requested).count());
  }
}

// 300 factorials of about a million digits each, every one computed anew
// (distinct, so that none is the value of one just computed).
std::string factorialsText() {
  std::string text;
  for (int n = 200299; n >= 200000; --n)
    text += std::to_string(n) + "!%7" + (n > 200000 ? "+" : "");
  return text;
}

void factorialsOf1(benchmark::State& state) {
  // "1!" repeated to the given length of text.
  calculate(state, repeat("1!", static_cast<std::size_t>(state.range(0)) / 2));
  state.SetComplexityN(state.range(0));
}
void factorialsOf23(benchmark::State& state) {
  calculate(state, repeat("23!", 30000, "*"));
}
void powersOf7(benchmark::State& state) {
  calculate(state, repeat("pow(7;1000)", 1200, "*"));
}

// Distinct 100,000-digit values, so none is computed twice: time grows with
// their number, memory stays that of one value.
void distinctLargeValues(benchmark::State& state) {
  std::string text;
  for (long k = 0; k < state.range(0); ++k) {
    if (k > 0) text += "+";
    text += "pow(10;" + std::to_string(99999 - k) + ")%7";
  }
  calculate(state, text);
  state.SetComplexityN(state.range(0));
}

// GMP alone: the same value and its decimal digits.
void gmpFactorial(benchmark::State& state) {
  for (auto _ : state) {
    mpz_class f;
    mpz_fac_ui(f.get_mpz_t(), 200000);
    benchmark::DoNotOptimize(f.get_str());
  }
}

void gmpPowerOfTwo(benchmark::State& state) {
  for (auto _ : state) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 2, 3000000);
    benchmark::DoNotOptimize(p.get_str());
  }
}

void gmpProductOfPowers(benchmark::State& state) {
  for (auto _ : state) {
    mpz_class a;
    mpz_class b;
    mpz_ui_pow_ui(a.get_mpz_t(), 3, 200000);
    mpz_ui_pow_ui(b.get_mpz_t(), 7, 100000);
    const mpz_class product = a * b;
    benchmark::DoNotOptimize(product.get_str());
  }
}

std::string sumOfTerms(int terms) {
  std::string text = "1";
  for (int i = 1; i < terms; ++i) text += (i % 2 == 0) ? "+12.5" : "-3*2";
  return text;
}

}  // namespace

BENCHMARK_CAPTURE(calculate, factorial_200000, std::string("200000!"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(gmpFactorial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, pow_2_3000000, std::string("pow(2;3000000)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(gmpPowerOfTwo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, pow3_times_pow7,
                  std::string("pow(3;200000)*pow(7;100000)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(gmpProductOfPowers)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(calculate, root_2_2, std::string("root(2;2)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, root_2_1000, std::string("root(2;1000)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, root_2_100000, std::string("root(2;100000)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, root_123456789_123_97,
                  std::string("root(123456789.123;97)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, root_2_huge_degree,
                  std::string("root(2;99999999999999999999)"))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(calculate, sum_1000_terms, sumOfTerms(1000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, sum_100000_terms, sumOfTerms(100000))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(calculate, refused_pow_2_4000000,
                  std::string("pow(2;4000000)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, refused_250000_factorial, std::string("250000!"))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(calculate, refused_pow_just_past_the_bound,
                  std::string("pow(1.0000001;23025860000000)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, pow_in_the_unsure_band,
                  std::string("pow(1.0000001;23025850000000)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate, remainders_of_powers_10000,
                  repeat("pow(10;999990)%pow(10;999991)", 10000, "+"))
    ->Unit(benchmark::kMillisecond);

BENCHMARK(sumOf66666Powers)->Unit(benchmark::kMillisecond);
BENCHMARK(powerRemainders)->Unit(benchmark::kMillisecond);
BENCHMARK(nines)
    ->RangeMultiplier(2)
    ->Range(62500, 500000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(factorialsOf3)->Unit(benchmark::kMillisecond);
BENCHMARK(hugeValueTimesOne)->Unit(benchmark::kMillisecond);
BENCHMARK(hugeValuePlusHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(hugeValuePlusHalf100000)->Unit(benchmark::kMillisecond);
BENCHMARK(hugeValueMinusTenth100000)->Unit(benchmark::kMillisecond);
BENCHMARK(hugeValueDividedBy7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gmpInPlaceDivisions, by_7, 7UL)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(hugeValueDividedByLongDivisor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gmpInPlaceDivisions, by_long_divisor, kLongDivisor)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cancellationLatency, huge_value_divisions,
                  "pow(10;999980)" +
                      repeat("/" + std::to_string(kLongDivisor), 100000))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cancellationLatency, factorials, factorialsText())
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(factorialsOf1)
    ->RangeMultiplier(2)
    ->Range(125000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(factorialsOf23)->Unit(benchmark::kMillisecond);
BENCHMARK(powersOf7)->Unit(benchmark::kMillisecond);
BENCHMARK(distinctLargeValues)
    ->RangeMultiplier(2)
    ->Range(8, 64)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
  gmp_memory_meter::install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
