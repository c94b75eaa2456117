#pragma once

#include <cstdint>
#include <string_view>

namespace content::audio {

// SplitMix64: tiny, fast and identical on every platform, so a seed always
// yields the same sounds (std:: distributions differ between libraries).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  // Seeds each clip from its name, so adding or reordering clips leaves the
  // others unchanged.
  static Rng ForClip(uint32_t seed, std::string_view name) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return Rng(hash ^ (static_cast<uint64_t>(seed) << 32 | seed));
  }

  uint32_t NextU32() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }

  // In [0, 1).
  float Unit() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
  float Uniform(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  float Bipolar() { return Unit() * 2.0f - 1.0f; }

 private:
  uint64_t state_;
};

}  // namespace content::audio
