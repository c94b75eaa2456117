/*
 * Renders one Tone into a buffer, frame by frame. For each frame MixTone works out the pitch, the
 * FM offset and the loudness, runs one or two oscillators through optional filters, pans the
 * result and adds it to what the buffer already holds. Pitch and cutoff glide by a constant factor
 * per frame, which GlideRatio supplies.
 */
#include "content/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::audio {
namespace {

// Filter coefficients are recomputed this often while a cutoff glides:
// inaudible steps at a fraction of the cost of per-sample updates.
constexpr int kFilterUpdateFrames = 16;

// Returns the factor that, applied once per frame, turns fromHz into toHz after the given frames:
// 440 to 880 over 100 frames gives about 1.00696. A zero or negative input returns 1, which holds
// the value still; that is how an end of 0 means no glide.
float GlideRatio(float fromHz, float toHz, int frames) {
  if (toHz <= 0.0f || fromHz <= 0.0f || frames <= 0) return 1.0f;
  return static_cast<float>(std::pow(static_cast<double>(toHz) / fromHz, 1.0 / frames));
}

}  // namespace

int FrameAt(float seconds) {
  return static_cast<int>(std::lround(seconds * engine::kPcmRate));
}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 Hz.
float MidiToHz(float midiNote) {
  return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

void MixTone(StereoBuffer& out, const Tone& tone, int startFrame, Rng& rng) {
  Envelope envelope(tone.envelope, tone.holdSeconds);
  const int total = envelope.TotalFrames();
  const int holdFrames = FrameAt(tone.holdSeconds);
  const bool twin = tone.unisonCents > 0.0f;

  // Both seeds are drawn even when there is no twin, so switching unison on or off does not shift
  // the random numbers that later tones receive.
  Oscillator first(tone.wave, tone.pulseWidth, rng.NextU32());
  Oscillator second(tone.wave, tone.pulseWidth, rng.NextU32());
  const float detune = std::exp2(tone.unisonCents / 1200.0f);

  float freq = tone.startHz;
  const int sweepFrames = tone.sweepSeconds > 0.0f ? FrameAt(tone.sweepSeconds) : holdFrames;
  const float freqStep = GlideRatio(tone.startHz, tone.endHz, sweepFrames);

  float fmIndex = tone.fmIndex;
  // exp(-4.6) is about 0.01, so the index falls to one percent after fmDecaySeconds.
  const float fmFade =
      tone.fmDecaySeconds > 0.0f
          ? static_cast<float>(std::exp(-4.6 / (tone.fmDecaySeconds * engine::kPcmRate)))
          : 1.0f;
  float modPhase = 0.0f;

  // Linear approximation of cents: 50 cents gives 0.0289, against an exact 0.0293, and saves an
  // exponential per frame.
  const float vibratoDepth = tone.vibratoCents * std::numbers::ln2_v<float> / 1200.0f;
  float vibratoPhase = 0.0f;
  float tremoloPhase = 0.0f;

  const bool filtered = tone.filter != FilterKind::kNone;
  float cutoff = tone.cutoffHz;
  const float cutoffStep = GlideRatio(tone.cutoffHz, tone.cutoffEndHz, holdFrames);
  Biquad filterLeft(tone.filter, cutoff, tone.filterQ);
  Biquad filterRight(tone.filter, cutoff, tone.filterQ);

  // Constant-power pan; the twin sits half-way to either side of the pan.
  const auto panGains = [](float pan, float& left, float& right) {
    // Pan -1 gives angle 0 and only left; pan 0 gives a quarter of pi and about 0.707 on both
    // sides.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    left = std::cos(angle);
    right = std::sin(angle);
  };
  float firstLeft, firstRight, secondLeft, secondRight;
  panGains(twin ? tone.pan - 0.5f : tone.pan, firstLeft, firstRight);
  panGains(tone.pan + 0.5f, secondLeft, secondRight);
  const float gain = twin ? tone.gain * 0.7071f : tone.gain;

  const float invRate = 1.0f / engine::kPcmRate;
  for (int n = 0; n < total; ++n) {
    float f = freq;
    if (vibratoDepth > 0.0f) {
      f *= 1.0f + vibratoDepth * Oscillator::Sine(vibratoPhase);
      vibratoPhase += tone.vibratoHz * invRate;
      if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
    }
    float pm = 0.0f;
    if (fmIndex > 0.0f) {
      pm = fmIndex * Oscillator::Sine(modPhase);
      modPhase += f * tone.fmRatio * invRate;
      if (modPhase >= 1.0f) modPhase -= std::floor(modPhase);
      fmIndex *= fmFade;
    }
    float amp = envelope.Next() * gain;
    if (tone.tremoloDepth > 0.0f) {
      // The gain dips from full down to 1 minus the depth, so tremolo never makes a tone louder.
      amp *= 1.0f - tone.tremoloDepth * (0.5f + 0.5f * Oscillator::Sine(tremoloPhase));
      tremoloPhase += tone.tremoloHz * invRate;
      if (tremoloPhase >= 1.0f) tremoloPhase -= 1.0f;
    }

    float left = first.Next(f, pm);
    float right = twin ? second.Next(f * detune, pm) : left;
    if (filtered) {
      // Coefficients are refreshed before the frame is filtered, and not at all when the cutoff
      // stands still.
      if (cutoffStep != 1.0f && n % kFilterUpdateFrames == 0) {
        filterLeft.Set(tone.filter, cutoff, tone.filterQ);
        filterRight.Set(tone.filter, cutoff, tone.filterQ);
      }
      left = filterLeft.Process(left);
      right = twin ? filterRight.Process(right) : left;
    }
    if (twin) {
      out.Add(startFrame + n, amp * (left * firstLeft + right * secondLeft),
              amp * (left * firstRight + right * secondRight));
    } else {
      out.Add(startFrame + n, amp * left * firstLeft, amp * left * firstRight);
    }

    // After the sweep the pitch rests at endHz, through any remaining hold and the release.
    if (n < sweepFrames) freq *= freqStep;
    if (n < holdFrames) cutoff *= cutoffStep;
  }
}

}  // namespace content::audio
