/*
 * Generates one waveform sample per Next call from a phase counted in cycles, kept in phase_
 * between calls. The phase offset shifts only the current sample and is never accumulated, so
 * modulation cannot make the pitch drift.
 */
#include "content/audio/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/Pcm.h"

namespace content::audio {
namespace {

constexpr int kSineTableSize = 4096;

// Linear interpolation in a 4096-entry table is accurate to about -130 dB,
// far below 16-bit resolution, and several times faster than std::sin.
const std::array<float, kSineTableSize + 1>& SineTable() {
  // Built on first use. The extra last entry lets Sine read table[i + 1] at i = 4095.
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    }
    return t;
  }();
  return table;
}

// floor also brings negative phases into range: -0.25 becomes 0.75.
float Wrap(float phase) {
  return phase - std::floor(phase);
}

// Rounds off a rising jump at t = 0 over one sample on each side, which reduces aliasing. The
// correction climbs to 1 before the jump and restarts from -1 after it.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float pulseWidth, uint32_t noiseSeed)
    : wave_(wave), pulseWidth_(pulseWidth), noise_(noiseSeed) {}

float Oscillator::Sine(float phaseCycles) {
  const auto& table = SineTable();
  const float pos = Wrap(phaseCycles) * kSineTableSize;
  const int i = static_cast<int>(pos);
  const float frac = pos - static_cast<float>(i);
  return table[i] + (table[i + 1] - table[i]) * frac;
}

float Oscillator::Next(float freqHz, float phaseOffset) {
  // The cap of half a cycle means a single subtraction below is enough to wrap phase_.
  const float dt = std::fmin(freqHz / engine::kPcmRate, 0.5f);
  float out = 0.0f;
  switch (wave_) {
    case Wave::kSine:
      out = Sine(phase_ + phaseOffset);
      break;
    case Wave::kSquare: {
      const float t = Wrap(phase_ + phaseOffset);
      out = (t < pulseWidth_ ? 1.0f : -1.0f) + PolyBlep(t, dt) -
            PolyBlep(Wrap(t + 1.0f - pulseWidth_), dt);
      break;
    }
    case Wave::kSaw: {
      const float t = Wrap(phase_ + phaseOffset);
      out = 2.0f * t - 1.0f - PolyBlep(t, dt);
      break;
    }
    case Wave::kTriangle:
      // Starts at zero and rising, like the sine, so note onsets don't click.
      out = 4.0f * std::fabs(Wrap(phase_ + phaseOffset + 0.75f) - 0.5f) - 1.0f;
      break;
    case Wave::kNoise:
      if (freqHz <= 0.0f || freqHz >= engine::kPcmRate) return noise_.Bipolar();
      // Draws a new value once per cycle; zero counts as not drawn yet.
      if (phase_ + dt >= 1.0f || held_ == 0.0f) held_ = noise_.Bipolar();
      out = held_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  return out;
}

}  // namespace content::audio
