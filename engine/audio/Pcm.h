#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Synthesised sound: interleaved stereo 16-bit samples at kPcmRate. Clips and
// music are generated into these at start-up and handed to the mixer.
inline constexpr int kPcmRate = 44100;

struct Pcm {
  std::vector<int16_t> samples;  // interleaved L, R
  int frames() const { return static_cast<int>(samples.size() / 2); }
  float seconds() const { return static_cast<float>(frames()) / kPcmRate; }
};

}  // namespace engine
