#pragma once

namespace content::audio {

enum class FilterKind { kNone, kLowPass, kHighPass, kBandPass };

// Second-order filter (direct form I) with the usual cookbook responses.
// Coefficients can be changed between samples, so a cutoff can sweep.
class Biquad {
 public:
  Biquad() = default;
  Biquad(FilterKind kind, float cutoffHz, float q) { Set(kind, cutoffHz, q); }

  void Set(FilterKind kind, float cutoffHz, float q);
  float Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

}  // namespace content::audio
