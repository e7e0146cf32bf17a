// Engine benchmarks: heavy exact work beside GMP doing the same arithmetic
// and decimal conversion, roots of every size of degree, and how the cost
// grows with the length of the text.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <string>

#include "parser/parser.h"

namespace {

void calculate(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(Parser::Calculate(text));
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

BENCHMARK_MAIN();
