/*
 * Holds interleaved left and right float samples that voices are summed into, then shapes the
 * finished mix and converts it to 16-bit.
 */
#include "content/audio/StereoBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::audio {

// At least one frame is kept, so the modulo in Add never divides by zero.
StereoBuffer::StereoBuffer(int frames, bool loops)
    : frames_(std::max(1, frames)), loops_(loops), samples_(2 * static_cast<size_t>(frames_)) {}

float StereoBuffer::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

void StereoBuffer::Scale(float gain) {
  for (float& s : samples_) s *= gain;
}

void StereoBuffer::NormalisePeak(float peakDbfs) {
  const float peak = Peak();
  // Silence has no peak to divide by and is left alone. Otherwise -6 dBFS gives a target of about
  // 0.501.
  if (peak <= 0.0f) return;
  Scale(std::pow(10.0f, peakDbfs / 20.0f) / peak);
}

void StereoBuffer::FadeEdges(float inSeconds, float outSeconds) {
  const auto ramp = [this](int length, auto frameAt) {
    // Each ramp gets at most half the buffer, so the two never overlap. A zero length skips the
    // loop and its division.
    length = std::min(length, frames_ / 2);
    for (int i = 0; i < length; ++i) {
      const float g = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / length);
      const int f = frameAt(i);
      samples_[2 * f] *= g;
      samples_[2 * f + 1] *= g;
    }
  };
  ramp(static_cast<int>(inSeconds * engine::kPcmRate), [](int i) { return i; });
  ramp(static_cast<int>(outSeconds * engine::kPcmRate), [this](int i) { return frames_ - 1 - i; });
}

engine::Pcm StereoBuffer::ToPcm() const {
  engine::Pcm pcm;
  pcm.samples.resize(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i) {
    const float s = std::clamp(samples_[i], -1.0f, 1.0f);
    pcm.samples[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
  }
  return pcm;
}

}  // namespace content::audio
