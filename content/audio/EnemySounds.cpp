/*
 * Builds short death effects from layered tones and filtered noise. The requested kind and variant
 * are checked, turned into a pitch factor and a buffer length, and passed through a table to one
 * of nine voice functions. Each voice puts its layers into the shared buffer with MixTone,
 * starting at frame 0 or slightly later, and the buffer then goes to FinishEffect. One generator
 * serves the whole path, first for the pitch factor and then for the voice, so adding or moving a
 * draw changes what later draws return.
 */
#include "content/audio/EnemySounds.h"

#include <stdexcept>
#include <string>

#include "content/audio/Mastering.h"
#include "content/audio/Tone.h"

namespace content::audio {
namespace {

// Two glides make one chirp: up from 1000 to 1900 Hz, then down to 650, all scaled by p.
void Squeak(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.wave = Wave::kTriangle,
           .startHz = 1000.0f * p,
           .endHz = 1900.0f * p,
           .holdSeconds = 0.04f,
           .envelope = {0.002f, 0.2f, 0.8f, 0.005f},
           .gain = 0.7f},
          0, rng);
  // Starts when the first glide's hold ends and at its end pitch, so the two join without a jump.
  // 0.04 + 0.08 s ends the hold at 0.12 s, inside the 0.14 s buffer that SynthDeath allots.
  MixTone(out,
          {.wave = Wave::kTriangle,
           .startHz = 1900.0f * p,
           .endHz = 650.0f * p,
           .holdSeconds = 0.08f,
           .envelope = {0.002f, 0.08f, 0.2f, 0.02f},
           .gain = 0.7f,
           .vibratoHz = 30.0f,
           .vibratoCents = 60.0f},
          FrameAt(0.04f), rng);
}

// The low-pass closes from 3500 to 900 Hz while the pitch falls, so the cry gets duller as it
// drops. Those cutoffs ignore p, unlike the band of the noise burst below.
void Yelp(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = 750.0f * p,
           .endHz = 300.0f * p,
           .holdSeconds = 0.16f,
           .envelope = {0.004f, 0.16f, 0.2f, 0.03f},
           .gain = 0.6f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 3500.0f,
           .cutoffEndHz = 900.0f},
          0, rng);
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.05f,
           .envelope = {0.002f, 0.05f, 0.0f, 0.01f},
           .gain = 0.3f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 1800.0f * p},
          0, rng);
}

// The ratio of 1.41 is not a whole number, so the modulation yields inharmonic partials, which the
// ear takes for metal. A ratio of 1 or 2 would sound like a pitched note instead.
void Clank(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.startHz = 420.0f * p,
           .holdSeconds = 0.28f,
           .envelope = {0.001f, 0.28f, 0.0f, 0.02f},
           .gain = 0.6f,
           .fmRatio = 1.41f,
           .fmIndex = 1.6f,
           .fmDecaySeconds = 0.12f},
          0, rng);
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.03f,
           .envelope = {0.0005f, 0.03f, 0.0f, 0.005f},
           .gain = 0.6f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 2500.0f},
          0, rng);
  MixTone(out,
          {.startHz = 1130.0f * p,
           .holdSeconds = 0.15f,
           .envelope = {0.001f, 0.15f, 0.0f, 0.02f},
           .gain = 0.2f,
           .pan = 0.3f},
          FrameAt(0.01f), rng);
}

// The roughness comes from vibrato too fast to hear as a wobble: 32 Hz gives about nine swings of
// pitch within the 0.28 s hold.
void Growl(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = 130.0f * p,
           .endHz = 70.0f * p,
           .holdSeconds = 0.28f,
           .envelope = {0.01f, 0.3f, 0.5f, 0.05f},
           .gain = 0.7f,
           .unisonCents = 20.0f,
           .vibratoHz = 32.0f,
           .vibratoCents = 80.0f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 1400.0f,
           .cutoffEndHz = 400.0f,
           .filterQ = 2.0f},
          0, rng);
}

void Flutter(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.startHz = 650.0f * p,
           .endHz = 200.0f * p,
           .holdSeconds = 0.05f,
           .envelope = {0.001f, 0.05f, 0.0f, 0.01f},
           .gain = 0.7f},
          0, rng);
  // The tremolo makes the wing beats by chopping the noise: 24 Hz over 0.18 s is about four
  // pulses. Its rate scales with p, so higher variants also beat faster.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.18f,
           .envelope = {0.005f, 0.2f, 0.3f, 0.04f},
           .gain = 0.6f,
           .pan = -0.2f,
           .tremoloHz = 24.0f * p,
           .tremoloDepth = 1.0f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 1600.0f * p,
           .cutoffEndHz = 900.0f * p,
           .filterQ = 1.5f},
          FrameAt(0.02f), rng);
}

void Grunt(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.wave = Wave::kSquare,
           .startHz = 190.0f * p,
           .endHz = 105.0f * p,
           .holdSeconds = 0.2f,
           .envelope = {0.005f, 0.2f, 0.4f, 0.04f},
           .gain = 0.55f,
           .pulseWidth = 0.3f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 900.0f,
           .filterQ = 1.5f},
          0, rng);
  // This low thump leaves out p, so its weight stays the same in each variant while the square
  // wave above it shifts.
  MixTone(out,
          {.startHz = 110.0f,
           .endHz = 50.0f,
           .holdSeconds = 0.12f,
           .envelope = {0.001f, 0.12f, 0.0f, 0.02f},
           .gain = 0.6f},
          0, rng);
}

// Falling bell partials of a major seventh chord, spread across the field.
void Shimmer(StereoBuffer& out, float p, Rng& rng) {
  // MIDI note numbers from the top down: B, G, E, C. The factor p is applied after the conversion
  // to Hz, which shifts all four by the same interval and keeps the chord intact.
  const float notes[] = {95.0f, 91.0f, 88.0f, 84.0f};
  // Notes enter 0.05 s apart on alternating sides. The last starts at 0.15 s and holds until 0.33
  // s, so a longer stagger or more notes would also need a longer entry in kSeconds.
  for (int i = 0; i < 4; ++i) {
    MixTone(out,
            {.startHz = MidiToHz(notes[i]) * p,
             .holdSeconds = 0.18f,
             .envelope = {0.004f, 0.28f, 0.0f, 0.1f},
             .gain = 0.35f,
             .pan = i % 2 == 0 ? -0.5f : 0.5f,
             .fmRatio = 3.5f,
             .fmIndex = 0.5f,
             .fmDecaySeconds = 0.2f,
             .vibratoHz = 9.0f,
             .vibratoCents = 12.0f},
            FrameAt(0.05f * static_cast<float>(i)), rng);
  }
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.3f,
           .envelope = {0.05f, 0.3f, 0.0f, 0.08f},
           .gain = 0.12f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 8000.0f},
          0, rng);
}

// The pitch drop gets its own 0.2 s sweep, shorter than the 0.38 s hold. Only this body layer
// follows p; both noise layers keep fixed cutoffs.
void Thud(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.startHz = 90.0f * p,
           .endHz = 35.0f * p,
           .sweepSeconds = 0.2f,
           .holdSeconds = 0.38f,
           .envelope = {0.002f, 0.36f, 0.0f, 0.04f},
           .gain = 1.0f},
          0, rng);
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.36f,
           .envelope = {0.003f, 0.34f, 0.0f, 0.05f},
           .gain = 0.7f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 500.0f,
           .cutoffEndHz = 100.0f},
          0, rng);
  // Rubble settling after the fall.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 300.0f,
           .holdSeconds = 0.2f,
           .envelope = {0.01f, 0.2f, 0.0f, 0.04f},
           .gain = 0.3f,
           .pan = 0.2f,
           .tremoloHz = 17.0f,
           .tremoloDepth = 0.9f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 700.0f},
          FrameAt(0.1f), rng);
}

void Splat(StereoBuffer& out, float p, Rng& rng) {
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 6000.0f,
           .holdSeconds = 0.2f,
           .envelope = {0.001f, 0.2f, 0.0f, 0.04f},
           .gain = 1.0f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 1400.0f * p,
           .cutoffEndHz = 250.0f * p,
           .filterQ = 1.2f},
          0, rng);
  MixTone(out,
          {.startHz = 320.0f * p,
           .endHz = 80.0f * p,
           .holdSeconds = 0.1f,
           .envelope = {0.001f, 0.1f, 0.0f, 0.02f},
           .gain = 0.6f},
          0, rng);
  // Droplets landing around the splat.
  for (int i = 0; i < 3; ++i) {
    // The start range ends at 1500 Hz and the end range begins at 1800, so each droplet glides
    // upward whatever is drawn. The latest begins at 0.2 s and holds for 0.025 s, well within the
    // 0.32 s buffer.
    MixTone(out,
            {.startHz = rng.Uniform(900.0f, 1500.0f) * p,
             .endHz = rng.Uniform(1800.0f, 2600.0f) * p,
             .holdSeconds = 0.025f,
             .envelope = {0.001f, 0.025f, 0.0f, 0.01f},
             .gain = 0.25f,
             .pan = rng.Bipolar() * 0.7f},
            FrameAt(rng.Uniform(0.06f, 0.2f)), rng);
  }
}

}  // namespace

engine::Pcm SynthDeath(int kind, int variant, Rng& rng) {
  // Kinds count from 1 and variants from 0. The check must come first because both values index
  // the tables below.
  if (kind < 1 || kind > kEnemyKinds || variant < 0 || variant >= kDeathVariants) {
    throw std::out_of_range("no death sound " + std::to_string(kind) + "/" +
                            std::to_string(variant));
  }
  static constexpr float kVariantPitch[kDeathVariants] = {1.0f, 1.12f, 0.9f};
  // The random 3 percent either way keeps repeats from sounding identical, yet the variants never
  // overlap: about 0.87-0.93, 0.97-1.03 and 1.09-1.15.
  const float p = kVariantPitch[variant] * rng.Uniform(0.97f, 1.03f);
  // Buffer length by kind, in the same order as kVoices; kind 4 gets 0.36 s and Growl. Each entry
  // must outlast the latest start plus hold in its voice.
  static constexpr float kSeconds[kEnemyKinds] = {0.14f, 0.22f, 0.32f, 0.36f, 0.26f,
                                                  0.26f, 0.45f, 0.45f, 0.32f};
  StereoBuffer out(FrameAt(kSeconds[kind - 1]), false);
  using Voice = void (*)(StereoBuffer&, float, Rng&);
  // Raising kEnemyKinds without extending both tables would still compile, leaving a length of
  // zero and a null function pointer for the new kind.
  static constexpr Voice kVoices[kEnemyKinds] = {Squeak, Yelp,    Clank, Growl, Flutter,
                                                 Grunt,  Shimmer, Thud,  Splat};
  kVoices[kind - 1](out, p, rng);
  return FinishEffect(out);
}

}  // namespace content::audio
