#pragma once

#include <vector>

#include "engine/audio/Pcm.h"

namespace content::audio {

// Float mixing bus in front of the int16 output. A looping buffer wraps
// writes past its end round to the start, so the decay of a note played at
// the end of a music loop sounds under its first bar, as it does in play.
class StereoBuffer {
 public:
  StereoBuffer(int frames, bool loops);

  int frames() const { return frames_; }
  bool loops() const { return loops_; }
  float* data() { return samples_.data(); }
  const float* data() const { return samples_.data(); }

  // Past the end, a one-shot buffer drops the sample and a looping one wraps.
  void Add(int frame, float left, float right) {
    if (frame >= frames_) {
      if (!loops_) return;
      frame %= frames_;
    }
    samples_[2 * frame] += left;
    samples_[2 * frame + 1] += right;
  }

  float Peak() const;
  void Scale(float gain);
  void NormalisePeak(float peakDbfs);
  // Raised-cosine ramps at both ends; a one-shot effect then starts and ends
  // on silence whatever its tones do.
  void FadeEdges(float inSeconds, float outSeconds);
  engine::Pcm ToPcm() const;

 private:
  int frames_;
  bool loops_;
  std::vector<float> samples_;
};

}  // namespace content::audio
