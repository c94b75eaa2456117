/*
 * Synthesises the tower shots and pulses by layering short tones and filtered noise. SynthShot,
 * SynthPulse and SynthElectricShot are the entry points; the first two pick a recipe by tower
 * kind, and Arc is a crackle layer shared by three of the sounds. A recipe sizes a one-shot
 * buffer, mixes its layers in with MixTone and hands the result to FinishEffect. Because a
 * one-shot buffer drops samples past its end, a layer's start, hold and release together have to
 * fit the length chosen at the top.
 */
#include "content/audio/TowerSounds.h"

#include <stdexcept>
#include <string>

#include "content/audio/Mastering.h"
#include "content/audio/Tone.h"

namespace content::audio {
namespace {

// A short burst of rounds: each a noise crack on a small square body.
engine::Pcm Gatling(int variant, Rng& rng) {
  // Variant 0 fires three rounds 45 ms apart and variant 1 fires four rounds 36 ms apart, so the
  // faster burst lasts about as long: 0.205 s against 0.214 s with the 0.07 s tail.
  const int rounds = variant == 0 ? 3 : 4;
  const float spacing = variant == 0 ? 0.045f : 0.036f;
  StereoBuffer out(FrameAt(spacing * static_cast<float>(rounds) + 0.07f), false);
  for (int i = 0; i < rounds; ++i) {
    const int at = FrameAt(spacing * static_cast<float>(i));
    // One draw per round moves the crack and the body together, so a round sounds higher or lower
    // as a whole. The crack's centre lands between 2024 and 2376 Hz.
    const float jitter = rng.Uniform(0.92f, 1.08f);
    MixTone(out,
            {.wave = Wave::kNoise,
             .startHz = 0.0f,
             .holdSeconds = 0.03f,
             .envelope = {0.0005f, 0.03f, 0.0f, 0.005f},
             .gain = 0.8f,
             .pan = rng.Bipolar() * 0.2f,
             .filter = FilterKind::kBandPass,
             .cutoffHz = 2200.0f * jitter,
             .filterQ = 0.8f},
            at, rng);
    // With no sweep time set, the body falls one octave over its 25 ms hold. Start and end share
    // the jitter, which keeps the interval exact.
    MixTone(out,
            {.wave = Wave::kSquare,
             .startHz = 220.0f * jitter,
             .endHz = 110.0f * jitter,
             .holdSeconds = 0.025f,
             .envelope = {0.0005f, 0.025f, 0.0f, 0.005f},
             .gain = 0.35f,
             .filter = FilterKind::kLowPass,
             .cutoffHz = 2000.0f},
            at, rng);
  }
  return FinishEffect(out);
}

engine::Pcm Laser(int variant, Rng& rng) {
  StereoBuffer out(FrameAt(0.2f), false);
  // The other pitches derive from this one. Variant 0 drops from 2600 to about 371 Hz, variant 1
  // from 2100 to 300 Hz.
  const float top = variant == 0 ? 2600.0f : 2100.0f;
  MixTone(out,
          {.wave = Wave::kSquare,
           .startHz = top,
           .endHz = top / 7.0f,
           .holdSeconds = 0.15f,
           .envelope = {0.001f, 0.18f, 0.3f, 0.03f},
           .gain = 0.4f,
           .pulseWidth = variant == 0 ? 0.5f : 0.3f,
           .fmRatio = 0.5f,
           .fmIndex = 0.3f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 9000.0f,
           .cutoffEndHz = 2500.0f},
          0, rng);
  // A sine above the square, starting at 3900 Hz for variant 0. Its hold is 50 ms shorter, so it
  // colours the attack and leaves the tail to the square.
  MixTone(out,
          {.startHz = top * 1.5f,
           .endHz = top / 4.0f,
           .holdSeconds = 0.1f,
           .envelope = {0.001f, 0.1f, 0.0f, 0.02f},
           .gain = 0.25f,
           .pan = 0.3f},
          0, rng);
  return FinishEffect(out);
}

// The scythe: an air whoosh rising into a sharp crack.
engine::Pcm Reaper(int variant, Rng& rng) {
  StereoBuffer out(FrameAt(0.27f), false);
  // Sets both the length of the whoosh and the start of the crack, so the two stay joined when it
  // changes. Variant 0 ends latest, at 0.15 + 0.06 + 0.02 = 0.23 s, inside the 0.27 s buffer.
  const float crackAt = variant == 0 ? 0.15f : 0.12f;
  // The cutoff glides over the hold, so the whoosh is at its brightest just as the crack begins.
  // Its 20 ms release then runs under the crack.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = crackAt,
           .envelope = {0.08f, 0.3f, 0.9f, 0.02f},
           .gain = 1.3f,
           .pan = -0.3f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 400.0f,
           .cutoffEndHz = 2800.0f,
           .filterQ = 2.0f},
          0, rng);
  const int at = FrameAt(crackAt);
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.05f,
           .envelope = {0.0005f, 0.05f, 0.0f, 0.01f},
           .gain = 0.5f,
           .pan = 0.2f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 2500.0f},
          at, rng);
  // Gives the noisy crack a pitch. Both variants fall to 900 Hz, variant 1 from a higher start.
  MixTone(out,
          {.wave = Wave::kTriangle,
           .startHz = variant == 0 ? 1500.0f : 1750.0f,
           .endHz = 900.0f,
           .holdSeconds = 0.06f,
           .envelope = {0.0005f, 0.06f, 0.0f, 0.02f},
           .gain = 0.35f,
           .pan = 0.2f},
          at, rng);
  return FinishEffect(out);
}

engine::Pcm Cannon(int variant, Rng& rng) {
  StereoBuffer out(FrameAt(0.42f), false);
  // Lowers the second variant: the boom runs from 110.5 to 34 Hz instead of 130 to 40 Hz.
  const float p = variant == 0 ? 1.0f : 0.85f;
  // The pitch drops within the first 0.15 s and then stays at the bottom for the remaining 0.2 s
  // of the hold. Leaving out sweepSeconds would stretch the drop over the whole boom.
  MixTone(out,
          {.startHz = 130.0f * p,
           .endHz = 40.0f * p,
           .sweepSeconds = 0.15f,
           .holdSeconds = 0.35f,
           .envelope = {0.001f, 0.33f, 0.0f, 0.04f},
           .gain = 1.0f},
          0, rng);
  // The blast darkens as it fades. Only the starting cutoff follows the variant; both close to 180
  // Hz.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.3f,
           .envelope = {0.001f, 0.28f, 0.0f, 0.04f},
           .gain = 0.8f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 2000.0f * p,
           .cutoffEndHz = 180.0f},
          0, rng);
  // An 8 ms click of high noise marks the onset, which the low boom alone would leave soft.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.008f,
           .envelope = {0.0003f, 0.008f, 0.0f, 0.002f},
           .gain = 0.5f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 3000.0f},
          0, rng);
  return FinishEffect(out);
}

// Rocket leaving its rack: ignition pop, then a rising hiss over a rumble.
engine::Pcm Rocket(int variant, Rng& rng) {
  StereoBuffer out(FrameAt(0.38f), false);
  const float p = variant == 0 ? 1.0f : 1.15f;
  // Only the start is scaled, so variant 1 falls from 276 Hz to the same 90 Hz.
  MixTone(out,
          {.startHz = 240.0f * p,
           .endHz = 90.0f,
           .holdSeconds = 0.06f,
           .envelope = {0.001f, 0.06f, 0.0f, 0.01f},
           .gain = 0.7f},
          0, rng);
  // Sets the length of the clip: 0.01 + 0.28 + 0.06 = 0.35 s, inside the 0.38 s buffer. The centre
  // frequency rises two octaves, from 800 to 3200 Hz in variant 0.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.28f,
           .envelope = {0.01f, 0.3f, 0.6f, 0.06f},
           .gain = 0.8f,
           .pan = -0.4f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 800.0f * p,
           .cutoffEndHz = 3200.0f * p,
           .filterQ = 1.0f},
          FrameAt(0.01f), rng);
  // A tremolo of 35 Hz at half depth swings the saw between full and half gain, which makes the
  // steady tone flutter like a rumble.
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = 75.0f * p,
           .endHz = 110.0f * p,
           .holdSeconds = 0.25f,
           .envelope = {0.02f, 0.3f, 0.5f, 0.06f},
           .gain = 0.3f,
           .tremoloHz = 35.0f,
           .tremoloDepth = 0.5f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 600.0f},
          0, rng);
  return FinishEffect(out);
}

// Tube launch: a hollow thoomp, then the motor's hiss sweeping away.
engine::Pcm Missile(int variant, Rng& rng) {
  StereoBuffer out(FrameAt(0.46f), false);
  const float p = variant == 0 ? 1.0f : 0.9f;
  // The fall to 60 Hz takes 80 ms, and the remaining 60 ms of the hold stay on that low note.
  MixTone(out,
          {.startHz = 220.0f * p,
           .endHz = 60.0f * p,
           .sweepSeconds = 0.08f,
           .holdSeconds = 0.14f,
           .envelope = {0.001f, 0.14f, 0.0f, 0.03f},
           .gain = 1.0f},
          0, rng);
  // Sweeps down where the rocket's hiss sweeps up, from 4500 to 900 Hz in variant 0. Starting 40
  // ms in, it ends at 0.44 s of the 0.46 s buffer.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.34f,
           .envelope = {0.03f, 0.36f, 0.5f, 0.06f},
           .gain = 0.7f,
           .pan = 0.3f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 4500.0f * p,
           .cutoffEndHz = 900.0f * p,
           .filterQ = 1.2f},
          FrameAt(0.04f), rng);
  return FinishEffect(out);
}

// Crackle: noise held at a random rate, gated fast, on a buzzing arc.
void Arc(StereoBuffer& out, float seconds, float buzzHz, float gain, Rng& rng) {
  // The tremolo cuts the noise to a tenth of its gain at the bottom of each cycle, and its rate is
  // drawn anew per call. Both layers start at frame 0 and last the given seconds plus a 30 ms
  // release, so the caller's buffer must be at least that long. The caller also does the
  // finishing.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 3500.0f,
           .holdSeconds = seconds,
           .envelope = {0.001f, seconds, 0.3f, 0.03f},
           .gain = 0.8f * gain,
           .tremoloHz = rng.Uniform(45.0f, 60.0f),
           .tremoloDepth = 0.9f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 1200.0f},
          0, rng);
  // The detuned twin spreads the buzz to both sides. Both layers scale with the same gain, so
  // their balance of two to one holds at any level.
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = buzzHz,
           .holdSeconds = seconds,
           .envelope = {0.001f, seconds, 0.4f, 0.03f},
           .gain = 0.4f * gain,
           .unisonCents = 25.0f,
           .fmRatio = 0.5f,
           .fmIndex = 1.5f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 4000.0f},
          0, rng);
}

engine::Pcm Ice(Rng& rng) {
  StereoBuffer out(FrameAt(0.42f), false);
  // MIDI notes, falling from about 2637 Hz to 1568 Hz.
  const float notes[] = {100.0f, 97.0f, 93.0f, 91.0f};
  for (int i = 0; i < 4; ++i) {
    // Notes start 45 ms apart but last 180 ms, so they ring over one another on alternating sides.
    // The modulator ratio of 3.5 is not a whole number, which adds the inharmonic partials of a
    // bell, and the fading index lets them die before the note does.
    MixTone(out,
            {.startHz = MidiToHz(notes[i]),
             .holdSeconds = 0.08f,
             .envelope = {0.002f, 0.2f, 0.0f, 0.1f},
             .gain = 0.35f,
             .pan = i % 2 == 0 ? 0.5f : -0.5f,
             .fmRatio = 3.5f,
             .fmIndex = 0.6f,
             .fmDecaySeconds = 0.06f},
            FrameAt(0.045f * static_cast<float>(i)), rng);
  }
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.25f,
           .envelope = {0.04f, 0.3f, 0.3f, 0.1f},
           .gain = 0.3f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 6000.0f},
          0, rng);
  return FinishEffect(out);
}

engine::Pcm Voltage(Rng& rng) {
  StereoBuffer out(FrameAt(0.3f), false);
  Arc(out, 0.22f, 110.0f, 1.0f, rng);
  // Rises a fifth over the arc, while the vibrato bends it by half a semitone either way 18 times
  // a second.
  MixTone(out,
          {.wave = Wave::kSquare,
           .startHz = 220.0f,
           .endHz = 330.0f,
           .holdSeconds = 0.2f,
           .envelope = {0.005f, 0.2f, 0.5f, 0.05f},
           .gain = 0.25f,
           .vibratoHz = 18.0f,
           .vibratoCents = 50.0f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 2500.0f},
          0, rng);
  return FinishEffect(out);
}

// A poisonous bubbling: rising blips at seeded moments over a low hiss.
engine::Pcm Toxic(Rng& rng) {
  StereoBuffer out(FrameAt(0.42f), false);
  for (int i = 0; i < 6; ++i) {
    // Kept in a variable because the end pitch is a multiple of it: each blip climbs more than an
    // octave, from 250 to at least 550 Hz or from 450 to at most 1350 Hz.
    const float base = rng.Uniform(250.0f, 450.0f);
    // Each blip has a 50 ms slot and is delayed by up to 30 ms within it, so the blips keep their
    // order but lose their even beat. The last one starts by 0.28 s and ends by 0.33 s.
    MixTone(out,
            {.startHz = base,
             .endHz = base * rng.Uniform(2.2f, 3.0f),
             .holdSeconds = 0.035f,
             .envelope = {0.002f, 0.04f, 0.2f, 0.015f},
             .gain = 0.45f,
             .pan = rng.Bipolar() * 0.6f},
            FrameAt(0.05f * static_cast<float>(i) + rng.Uniform(0.0f, 0.03f)), rng);
  }
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.3f,
           .envelope = {0.03f, 0.3f, 0.4f, 0.08f},
           .gain = 0.35f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 1200.0f,
           .cutoffEndHz = 500.0f},
          0, rng);
  return FinishEffect(out);
}

engine::Pcm Tesla(Rng& rng) {
  StereoBuffer out(FrameAt(0.38f), false);
  // A 20 ms crack opens the discharge before the arc and the falling saw take over.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.02f,
           .envelope = {0.0003f, 0.02f, 0.0f, 0.005f},
           .gain = 1.0f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 3000.0f},
          0, rng);
  Arc(out, 0.3f, 80.0f, 1.0f, rng);
  // Pitch and cutoff fall together over the hold, so the discharge sinks and dulls as it fades.
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = 160.0f,
           .endHz = 60.0f,
           .holdSeconds = 0.3f,
           .envelope = {0.002f, 0.3f, 0.2f, 0.05f},
           .gain = 0.35f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 3000.0f,
           .cutoffEndHz = 500.0f},
          0, rng);
  return FinishEffect(out);
}

}  // namespace

// The variant is checked before the kind. The cases have to match kShootingTowerKinds: the library
// loops over that table, and a kind listed there without a case throws and aborts the whole
// synthesis.
engine::Pcm SynthShot(int kind, int variant, Rng& rng) {
  if (variant < 0 || variant >= kShotVariants) {
    throw std::out_of_range("no shot variant " + std::to_string(variant));
  }
  switch (kind) {
    case 1:
      return Gatling(variant, rng);
    case 3:
      return Laser(variant, rng);
    case 5:
      return Reaper(variant, rng);
    case 7:
      return Cannon(variant, rng);
    case 8:
      return Rocket(variant, rng);
    case 10:
      return Missile(variant, rng);
    default:
      throw std::out_of_range("tower kind " + std::to_string(kind) + " fires no shots");
  }
}

engine::Pcm SynthElectricShot(Rng& rng) {
  StereoBuffer out(FrameAt(0.22f), false);
  // The same crackle as the Voltage and Tesla pulses, but shorter and on a higher buzz. It ends at
  // 0.19 s of the 0.22 s buffer.
  Arc(out, 0.16f, 140.0f, 1.0f, rng);
  MixTone(out,
          {.wave = Wave::kSquare,
           .startHz = 3000.0f,
           .endHz = 800.0f,
           .holdSeconds = 0.05f,
           .envelope = {0.0005f, 0.05f, 0.0f, 0.01f},
           .gain = 0.3f,
           .pan = 0.3f},
          0, rng);
  return FinishEffect(out);
}

// Pulses have no variants. As with shots, the cases must cover the kinds in kPulseTowerKinds, or
// SynthesizeAll fails with this exception.
engine::Pcm SynthPulse(int kind, Rng& rng) {
  switch (kind) {
    case 2:
      return Ice(rng);
    case 4:
      return Voltage(rng);
    case 6:
      return Toxic(rng);
    case 9:
      return Tesla(rng);
    default:
      throw std::out_of_range("tower kind " + std::to_string(kind) + " sends no pulse");
  }
}

}  // namespace content::audio
