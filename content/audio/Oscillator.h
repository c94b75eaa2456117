#pragma once

#include <cstdint>

#include "content/audio/Rng.h"

namespace content::audio {

enum class Wave { kSine, kSquare, kSaw, kTriangle, kNoise };

// Band-limited (polyBLEP) square and saw keep the bright effects free of the
// aliasing whistle that naive edges make at high pitches. For kNoise the
// frequency is a sample-and-hold rate: 0 (or anything at or above the sample
// rate) gives white noise, lower rates give grainier, darker noise.
class Oscillator {
 public:
  Oscillator(Wave wave, float pulseWidth, uint32_t noiseSeed);

  // One sample at `freqHz`; `phaseOffset` (in cycles) is the phase
  // modulation input used for FM.
  float Next(float freqHz, float phaseOffset = 0.0f);

  // Table sine of a phase in cycles, shared by the modulators.
  static float Sine(float phaseCycles);

 private:
  Wave wave_;
  float pulseWidth_;
  float phase_ = 0.0f;
  float held_ = 0.0f;
  Rng noise_;
};

}  // namespace content::audio
