#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec.h"

namespace engine {

// The one random source of a run. It is a plain xoshiro128** so that a seed
// gives the same sequence on every compiler and library (std's
// distributions differ between implementations).
class Random {
 public:
  using State = std::array<uint32_t, 4>;

  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  // Where the sequence stands: a replay starts a level from the very draws it had.
  State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  void SetState(const State& state) {
    for (size_t i = 0; i < state.size(); ++i) s_[i] = state[i];
  }

  uint32_t NextU32();
  // Uniform in [0, 1).
  float Value01();
  // Uniform integer with both ends included (the coin amounts' "inclusive range").
  int32_t RangeInclusive(int32_t lo, int32_t hi);
  // Uniform integer in [lo, hi); returns lo when the range is empty. This is
  // how array indices are drawn.
  int32_t RangeExclusive(int32_t lo, int32_t hi);
  // Uniform float in [lo, hi].
  float Range(float lo, float hi);
  // A point uniformly inside the unit sphere.
  Vec3 InsideUnitSphere();

 private:
  uint32_t UniformBelow(uint32_t span);
  uint32_t s_[4];
};

}  // namespace engine
