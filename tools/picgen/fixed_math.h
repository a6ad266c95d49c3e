// SPDX-License-Identifier: MIT
// Integer-only helpers for the picture generator, so its output is the same on every machine.
#pragma once

#include <cstdint>

namespace picswap::picgen {

// A small xorshift generator with a fixed seed; the pictures never depend on the time.
class Prng {
 public:
  explicit Prng(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  uint32_t Next();
  // A value in 0 .. bound-1 (bound > 0).
  int Below(int bound);
  // A value in low .. high, both included.
  int Range(int low, int high) { return low + Below(high - low + 1); }

 private:
  uint32_t state_;
};

// num / den rounded to the nearest integer, halves away from zero (den > 0).
int DivRound(int64_t num, int64_t den);

// a + (b - a) * num / den, rounded.
int Lerp(int a, int b, int num, int den);

// The integer square root: the largest r with r * r <= value.
int Isqrt(int64_t value);

// Sine of angle (1024 units to a full turn), scaled to -1024 .. 1024, by Bhaskara's rational
// approximation; good to about 0.2 %, and exact to the bit everywhere.
int Sine1024(int angle);

// The 4 x 4 ordered-dither threshold of a pixel, 0 .. 15.
int Bayer4(int x, int y);

// value / 16 rounded by the ordered-dither threshold of (x, y): a fixed-point level becomes a
// whole level with the fraction spread as a regular pattern, the way 256-colour art did it.
int DitherLevel(int value16, int x, int y);

int Clamp(int value, int low, int high);

}  // namespace picswap::picgen

namespace picswap::picgen {

// A well-mixed 32-bit hash of a pixel position, for per-pixel texture without a shared generator.
uint32_t PixelHash(int x, int y, uint32_t seed);

}  // namespace picswap::picgen
