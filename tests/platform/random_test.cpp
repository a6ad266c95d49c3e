// SPDX-License-Identifier: MIT
// The random numbers: the generator's steps and the seeding from a double's upper bytes.
#include "platform/random.h"

#include <gtest/gtest.h>

namespace picswap::testing {
namespace {

TEST(NextRandom, StepsTheTwentyFourBitGeneratorFromItsStart) {
  Random random;
  EXPECT_EQ(random.State(), 327680u);
  EXPECT_EQ(random.NextRandom(), 11837123.0f / 16777216.0f);
  EXPECT_EQ(random.State(), 11837123u);
  EXPECT_NEAR(11837123.0 / 16777216.0, 0.7055475, 1e-7);
  // The next steps follow s = (s * 0xFD43FD + 0xC39EC3) mod 2^24.
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t before = random.State();
    const float value = random.NextRandom();
    const auto expected = static_cast<std::uint32_t>((before * 0xFD43FD + 0xC39EC3) % 16777216);
    ASSERT_EQ(random.State(), expected);
    ASSERT_EQ(value, static_cast<float>(expected) / 16777216.0f);
    ASSERT_LT(value, 1.0f);
  }
}

TEST(NextRandom, ReachesTheTopValueBelowOne) {
  // The largest state gives the largest value below 1, exactly.
  Random random;
  for (std::uint32_t state = 0; state < 16777216; ++state) {
    random.SetState(state);
    if ((state * 0xFD43FDull + 0xC39EC3) % 16777216 == 16777215) {
      EXPECT_EQ(random.NextRandom(), 16777215.0f / 16777216.0f);
      return;
    }
  }
  FAIL() << "no state reaches the top value";
}

TEST(SeedRandom, SetsBitsEightToTwentyThreeFromTheUpperBytes) {
  struct Case {
    double seed;
    std::uint32_t upperBits;  // bits 8-23 of the state after seeding
  };
  const Case cases[] = {
      {0.0, 0x0000},
      {1.0, 0x3FF0},      // bytes 4-7: 00 00 F0 3F
      {-2.0, 0xC000},     // bytes 4-7: 00 00 00 C0
      {1234.5, 0x4093 ^ 0x4A00},  // 1234.5 = 0x40934A0000000000
  };
  for (const Case& c : cases) {
    Random random;
    random.SetState(0xABCDEF);
    random.SeedRandom(c.seed);
    EXPECT_EQ(random.State() >> 8, c.upperBits) << c.seed;
    EXPECT_EQ(random.State() & 0xFF, 0xEFu) << "the low byte stays";
  }
}

}  // namespace
}  // namespace picswap::testing
