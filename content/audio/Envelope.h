#pragma once

namespace content::audio {

// Percussive sounds use sustainLevel 0: the decay then is the whole body of
// the sound and decaySeconds is the time to fall to about 1 %.
struct Adsr {
  float attackSeconds = 0.002f;
  float decaySeconds = 0.1f;
  float sustainLevel = 0.0f;
  float releaseSeconds = 0.02f;
};

// Linear attack, exponential decay towards the sustain level, and a release
// that reaches exactly zero, so a note never ends on a step. Stepped one
// sample at a time so per-sample cost stays a multiply-add.
class Envelope {
 public:
  Envelope(const Adsr& adsr, float holdSeconds);

  float Next();
  int TotalFrames() const { return holdFrames_ + releaseFrames_; }

 private:
  int attackFrames_;
  int holdFrames_;
  int releaseFrames_;
  float sustain_;
  float decayCoefficient_;
  int frame_ = 0;
  float level_ = 0.0f;
  float releaseStart_ = 0.0f;
};

}  // namespace content::audio
