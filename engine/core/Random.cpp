/*
 * Produces repeatable random numbers from four 32-bit words of state. Seed fills them from one
 * 64-bit value, NextU32 steps them, and the other draws are built on NextU32. Results depend on
 * the order of calls, so an extra draw shifts all later ones.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// Needs k from 1 to 31, as a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t a = SplitMix64(seed), b = SplitMix64(seed);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

float Random::Value01() {
  // 24 bits fit a float exactly, so the largest result stays below 1.
  return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

// The span must not be 0. For 10 the limit is 4294967290, and the six values from there up are
// redrawn.
uint32_t Random::UniformBelow(uint32_t span) {
  // Rejection keeps the draw unbiased for spans that do not divide 2^32.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t v;
  do v = NextU32();
  while (v >= limit);
  return v % span;
}

int32_t Random::RangeExclusive(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int32_t>(lo + static_cast<int64_t>(UniformBelow(span)));
}

int32_t Random::RangeInclusive(int32_t lo, int32_t hi) {
  if (hi < lo) return lo;
  const int64_t span = static_cast<int64_t>(hi) - lo + 1;
  // The full int32_t range has 2^32 values, too many for a uint32_t span, but raw bits already
  // cover it evenly.
  if (span > UINT32_MAX) return static_cast<int32_t>(NextU32());
  return static_cast<int32_t>(lo + static_cast<int64_t>(UniformBelow(static_cast<uint32_t>(span))));
}

float Random::Range(float lo, float hi) {
  // 24 bits over [0, 1] inclusive so that both ends can come up.
  const float t = static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
  return lo + (hi - lo) * t;
}

Vec3 Random::InsideUnitSphere() {
  // Points of the cube outside the sphere are redrawn, so the number of draws varies.
  for (;;) {
    Vec3 p{Value01() * 2 - 1, Value01() * 2 - 1, Value01() * 2 - 1};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace engine
