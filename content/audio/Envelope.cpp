/*
 * Turns attack, decay, sustain and release settings into one gain value per sample. The
 * constructor converts seconds to frames, and each Next call moves frame_ forward with no way
 * back, so every note needs its own Envelope.
 */
#include "content/audio/Envelope.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Pcm.h"

namespace content::audio {
namespace {

int ToFrames(float seconds) {
  return std::max(0, static_cast<int>(std::lround(seconds * engine::kPcmRate)));
}

}  // namespace

// Counts of at least 1 keep the divisions in Next defined. exp(-4.6) is about 0.01.
Envelope::Envelope(const Adsr& adsr, float holdSeconds)
    : attackFrames_(std::max(1, ToFrames(adsr.attackSeconds))),
      holdFrames_(std::max(1, ToFrames(holdSeconds))),
      releaseFrames_(std::max(1, ToFrames(adsr.releaseSeconds))),
      sustain_(adsr.sustainLevel),
      decayCoefficient_(static_cast<float>(std::exp(
          -4.6 / std::max(1.0, static_cast<double>(adsr.decaySeconds) * engine::kPcmRate)))) {}

float Envelope::Next() {
  const int n = frame_++;
  if (n < holdFrames_) {
    if (n < attackFrames_) {
      // The decay starts from wherever the attack got to.
      level_ = static_cast<float>(n) / static_cast<float>(attackFrames_);
    } else {
      level_ = sustain_ + (level_ - sustain_) * decayCoefficient_;
    }
    // Kept up to date so a hold shorter than the attack still releases without a jump.
    releaseStart_ = level_;
    return level_;
  }
  const int r = n - holdFrames_;
  if (r >= releaseFrames_) return 0.0f;
  const float x = 1.0f - static_cast<float>(r) / static_cast<float>(releaseFrames_);
  return releaseStart_ * x * x;
}

}  // namespace content::audio
