// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much GMP memory the engine holds and allocates, measured with a
// counting allocator: each test would catch the return of a fault that
// made memory or work grow with the number of values or factors in a text,
// without timing anything.
#include <gtest/gtest.h>

#include <string>

#include "gmp_memory_meter/gmp_memory_meter.h"
#include "parser/parser.h"

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

std::string repeat(const std::string& piece, std::size_t count,
                   const std::string& between) {
  std::string text;
  text.reserve((piece.size() + between.size()) * count);
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) text += between;
    text += piece;
  }
  return text;
}

struct Measured {
  std::string result;
  std::size_t peak;       // most GMP bytes held at once
  std::size_t allocated;  // all GMP bytes allocated
};

Measured measure(const std::string& text) {
  gmp_memory_meter::resetPeak();
  const std::size_t before = gmp_memory_meter::current();
  const std::size_t totalBefore = gmp_memory_meter::allocatedTotal();
  Measured m;
  m.result = Parser::Calculate(text);
  m.peak = gmp_memory_meter::peak() - before;
  m.allocated = gmp_memory_meter::allocatedTotal() - totalBefore;
  // Nothing is left behind but MPFR's small cache of constants.
  EXPECT_LT(gmp_memory_meter::current() - before, 16 * 1024);
  return m;
}

// A 10^6-digit value takes about 0.4 MiB: a text of many such values holds
// one (or a few) at a time, so its peak stays a few MiB, whether it has 6,
// 300 or 66,666 terms.
TEST(MemoryBounds, ManyLargeValuesAreHeldOneAtATime) {
  const Measured many = measure(repeat("pow(10;999999)%2", 300, "+"));
  EXPECT_EQ(many.result, "0");
  EXPECT_LT(many.peak, 4 * kMiB);

  const Measured distinct = measure(
      "pow(10;999999)%3+pow(10;999998)%3+pow(10;999997)%3+"
      "pow(10;999996)%3+pow(10;999995)%3+pow(10;999994)%3");
  EXPECT_EQ(distinct.result, "6");
  EXPECT_LT(distinct.peak, 5 * kMiB);

  const Measured overflow = measure(repeat("pow(10;999999)", 66666, "+"));
  EXPECT_EQ(overflow.result, "Math Error");
  EXPECT_LT(overflow.peak, 4 * kMiB);
}

// Each factorial's value is released as soon as the fold has used it: a
// text of 200,000 small factorials holds no memory per value.
TEST(MemoryBounds, DenseSmallValuesHoldNothingPerValue) {
  const Measured dense = measure(repeat("1!", 200000, ""));
  EXPECT_EQ(dense.result, "1");
  EXPECT_LT(dense.peak, 64 * 1024);
}

// Multiplying one factor after another allocates a new, longer product at
// every step: about 80 MiB for 20,000 nines, against well under 1 MiB for
// the product tree.
TEST(MemoryBounds, LongProductsAreNotQuadratic) {
  const Measured nines = measure(repeat("9", 20000, "*"));
  EXPECT_EQ(nines.result.size(), 19085u);
  EXPECT_LT(nines.allocated, 2 * kMiB);

  const Measured factorials = measure(repeat("23!", 3000, "*"));
  EXPECT_LT(factorials.allocated, 8 * kMiB);
}

// A small step on a huge whole value must not copy or cut it: 20,000 steps
// each copying a 10^6-digit value would allocate 8 GiB. Computing and
// writing the value itself is the yardstick.
TEST(MemoryBounds, SmallStepsOnAHugeValueStayCheap) {
  const Measured alone = measure("pow(10;999990)");
  const Measured product = measure("pow(10;999990)" + repeat("*1", 20000, ""));
  EXPECT_EQ(product.result, alone.result);
  EXPECT_LT(product.allocated, alone.allocated + 2 * kMiB);

  const Measured sum = measure("pow(10;999990)" + repeat("+1", 20000, ""));
  EXPECT_EQ(sum.result.substr(sum.result.size() - 6), "020000");
  EXPECT_LT(sum.allocated, alone.allocated + 2 * kMiB);
}

// A value certainly past the digit bound is refused before it is formed.
TEST(MemoryBounds, CertainRefusalsComeBeforeAnyLargeWork) {
  for (const std::string& text :
       {std::string("pow(2;3321929)"), std::string("pow(0.5;-3321929)"),
        std::string("pow(1.0000001;23025860000000)"), std::string(1000001, '7'),
        std::string("205030!")}) {
    const Measured refused = measure(text);
    EXPECT_EQ(refused.result, "Math Error") << text.substr(0, 40);
    EXPECT_LT(refused.peak, 600 * 1024) << text.substr(0, 40);
  }
}

}  // namespace

int main(int argc, char** argv) {
  gmp_memory_meter::install();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
