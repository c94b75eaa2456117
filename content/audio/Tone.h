#pragma once

#include "content/audio/Biquad.h"
#include "content/audio/Envelope.h"
#include "content/audio/Oscillator.h"
#include "content/audio/Rng.h"
#include "content/audio/StereoBuffer.h"

namespace content::audio {

// One synthesised voice: an oscillator with a pitch sweep, optional FM,
// vibrato and tremolo, a (sweepable) filter, an envelope and a pan. Every
// effect and every music note is one or more of these; the fields are in the
// order designated initialisers need them.
struct Tone {
  Wave wave = Wave::kSine;
  float startHz = 440.0f;
  float endHz = 0.0f;         // 0 keeps the pitch; otherwise an exponential glide
  float sweepSeconds = 0.0f;  // glide time; 0 glides over the hold
  float holdSeconds = 0.1f;   // gate time; the release follows it
  Adsr envelope{};
  float gain = 1.0f;
  float pan = 0.0f;             // -1 left .. +1 right, constant power
  float pulseWidth = 0.5f;      // square only
  float unisonCents = 0.0f;     // > 0 adds a detuned twin, spread left/right
  float fmRatio = 0.0f;         // modulator frequency over carrier frequency
  float fmIndex = 0.0f;         // peak phase deviation in cycles
  float fmDecaySeconds = 0.0f;  // > 0: the index fades out, so brightness fades first
  float vibratoHz = 0.0f;
  float vibratoCents = 0.0f;
  float tremoloHz = 0.0f;
  float tremoloDepth = 0.0f;  // 0..1
  FilterKind filter = FilterKind::kNone;
  float cutoffHz = 2000.0f;
  float cutoffEndHz = 0.0f;  // 0 keeps the cutoff; otherwise glides over the hold
  float filterQ = 0.707f;
};

// Adds `tone` into `out` starting at `startFrame`; the noise of noise
// oscillators comes from `rng`.
void MixTone(StereoBuffer& out, const Tone& tone, int startFrame, Rng& rng);

// Frame index of a time in seconds.
int FrameAt(float seconds);

float MidiToHz(float midiNote);

}  // namespace content::audio
