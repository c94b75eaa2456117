#include "content/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Pcm.h"

namespace content::audio {

void Biquad::Set(FilterKind kind, float cutoffHz, float q) {
  // Kept below Nyquist so a sweep written for a bright sound stays stable.
  const double fc = std::clamp(static_cast<double>(cutoffHz), 10.0, 0.45 * engine::kPcmRate);
  const double w0 = 2.0 * std::numbers::pi * fc / engine::kPcmRate;
  const double cosw = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * std::max(0.1, static_cast<double>(q)));
  double b0 = 1.0, b1 = 0.0, b2 = 0.0;
  switch (kind) {
    case FilterKind::kNone:
      b0_ = 1.0f;
      b1_ = b2_ = a1_ = a2_ = 0.0f;
      return;
    case FilterKind::kLowPass:
      b0 = (1.0 - cosw) / 2.0;
      b1 = 1.0 - cosw;
      b2 = b0;
      break;
    case FilterKind::kHighPass:
      b0 = (1.0 + cosw) / 2.0;
      b1 = -(1.0 + cosw);
      b2 = b0;
      break;
    case FilterKind::kBandPass:
      // Constant 0 dB peak gain, so q changes the width, not the loudness.
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
  }
  const double a0 = 1.0 + alpha;
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(-2.0 * cosw / a0);
  a2_ = static_cast<float>((1.0 - alpha) / a0);
}

}  // namespace content::audio
