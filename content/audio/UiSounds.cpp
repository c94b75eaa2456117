/*
 * Synthesises the short interface sounds. Each function sizes a one-shot buffer, layers a few
 * tones and noise bursts into it at fixed times and returns what FinishEffect makes of the mix.
 * Noise layers leave startHz at 0 and take their colour from the filter instead. MixTone draws
 * seeds from the shared generator, so adding or reordering tones changes the noise of the later
 * layers in that clip, but not in other clips.
 */
#include "content/audio/UiSounds.h"

#include "content/audio/Mastering.h"
#include "content/audio/Tone.h"

namespace content::audio {

engine::Pcm SynthClick(Rng& rng) {
  StereoBuffer out(FrameAt(0.05f), false);
  // The pitch drops over the 25 ms hold, because no sweep time is given, which makes the click
  // sound like a tap and not a beep.
  MixTone(out,
          {.startHz = 2200.0f,
           .endHz = 1400.0f,
           .holdSeconds = 0.025f,
           .envelope = {0.0005f, 0.02f, 0.0f, 0.005f},
           .gain = 0.8f},
          0, rng);
  // Six milliseconds of high noise sharpen the onset; the falling sine carries the rest.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.006f,
           .envelope = {0.0003f, 0.005f, 0.0f, 0.002f},
           .gain = 0.5f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 3000.0f},
          0, rng);
  return FinishEffect(out);
}

engine::Pcm SynthScrollClick(Rng& rng) {
  StereoBuffer out(FrameAt(0.04f), false);
  // Steady in pitch, since endHz stays 0, and about half as long as the normal click: 15 ms
  // against 30 ms. Scrolling can repeat it quickly without blurring.
  MixTone(out,
          {.wave = Wave::kTriangle,
           .startHz = 3200.0f,
           .holdSeconds = 0.012f,
           .envelope = {0.0003f, 0.01f, 0.0f, 0.003f},
           .gain = 0.7f},
          0, rng);
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.004f,
           .envelope = {0.0002f, 0.004f, 0.0f, 0.002f},
           .gain = 0.6f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 5000.0f,
           .filterQ = 2.0f},
          0, rng);
  return FinishEffect(out);
}

// The two-note coin chime: a short B5 jumping up a fourth to a ringing E6.
engine::Pcm SynthCoinTaken(Rng& rng) {
  StereoBuffer out(FrameAt(0.4f), false);
  // Template for both notes. Its decay is much longer than the 70 ms hold, so the first note is
  // cut off while still loud and the second seems to take over from it.
  const Tone note{.wave = Wave::kSquare,
                  .startHz = 987.8f,
                  .holdSeconds = 0.07f,
                  .envelope = {0.001f, 0.5f, 0.6f, 0.01f},
                  .gain = 0.35f,
                  .filter = FilterKind::kLowPass,
                  .cutoffHz = 6000.0f};
  MixTone(out, note, 0, rng);
  // Copying the first note keeps the same wave, filter and gain, so only pitch and length tell the
  // two apart. The ring starts as the first hold ends and is over at 0.07 + 0.26 + 0.05 = 0.38 s,
  // inside the 0.4 s buffer.
  Tone ring = note;
  ring.startHz = 1318.5f;
  ring.holdSeconds = 0.26f;
  ring.envelope = {0.001f, 0.26f, 0.0f, 0.05f};
  MixTone(out, ring, FrameAt(0.07f), rng);
  // A quiet sine one octave above the ring, starting with it and placed to the right.
  MixTone(out,
          {.startHz = 2637.0f,
           .holdSeconds = 0.2f,
           .envelope = {0.001f, 0.2f, 0.0f, 0.04f},
           .gain = 0.15f,
           .pan = 0.3f},
          FrameAt(0.07f), rng);
  return FinishEffect(out);
}

// Money coming back: a falling bell triad over a jingle of coins.
engine::Pcm SynthSell(Rng& rng) {
  StereoBuffer out(FrameAt(0.45f), false);
  const float notes[] = {1568.0f, 1318.5f, 1046.5f};
  for (int i = 0; i < 3; ++i) {
    // Notes start 80 ms apart and hold for 50, 110 and 170 ms, so the lowest rings longest and
    // ends at 0.41 s. They move from right to left. The modulator ratio, slightly off 3, makes the
    // partials shimmer.
    MixTone(out,
            {.wave = Wave::kTriangle,
             .startHz = notes[i],
             .holdSeconds = 0.05f + 0.06f * static_cast<float>(i),
             .envelope = {0.001f, 0.2f, 0.0f, 0.08f},
             .gain = 0.45f,
             .pan = 0.3f - 0.3f * static_cast<float>(i),
             .fmRatio = 3.01f,
             .fmIndex = 0.3f,
             .fmDecaySeconds = 0.1f},
            FrameAt(0.08f * static_cast<float>(i)), rng);
  }
  // The tremolo dips to 15 percent of full gain 28 times a second, which breaks the steady noise
  // into separate jingles.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.25f,
           .envelope = {0.002f, 0.25f, 0.0f, 0.05f},
           .gain = 0.3f,
           .tremoloHz = 28.0f,
           .tremoloDepth = 0.85f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 7000.0f,
           .filterQ = 4.0f},
          0, rng);
  return FinishEffect(out);
}

// A rising major arpeggio with an upward swish under it.
engine::Pcm SynthUpgrade(Rng& rng) {
  StereoBuffer out(FrameAt(0.45f), false);
  const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
  for (int i = 0; i < 4; ++i) {
    // The first three notes die away quickly; only the top one gets a sustain level and a long
    // hold, so the run comes to rest on it.
    const bool last = i == 3;
    MixTone(out,
            {.wave = Wave::kSquare,
             .startHz = notes[i],
             .holdSeconds = last ? 0.2f : 0.05f,
             .envelope = {0.002f, last ? 0.25f : 0.15f, last ? 0.4f : 0.0f, 0.08f},
             .gain = 0.3f,
             .pan = -0.3f + 0.2f * static_cast<float>(i),
             .pulseWidth = 0.25f,
             .filter = FilterKind::kLowPass,
             .cutoffHz = 5000.0f},
            FrameAt(0.06f * static_cast<float>(i)), rng);
  }
  // Enters together with the last note, roughly a fifth above it, with a gentle vibrato for
  // sparkle.
  MixTone(out,
          {.startHz = 1568.0f,
           .holdSeconds = 0.16f,
           .envelope = {0.01f, 0.2f, 0.0f, 0.06f},
           .gain = 0.15f,
           .vibratoHz = 7.0f,
           .vibratoCents = 15.0f},
          FrameAt(0.18f), rng);
  // The swish climbs two octaves over 0.28 s, ending after the last note has begun, which ties the
  // separate notes together.
  MixTone(out,
          {.startHz = 500.0f,
           .endHz = 2000.0f,
           .holdSeconds = 0.28f,
           .envelope = {0.05f, 0.3f, 0.5f, 0.05f},
           .gain = 0.12f},
          0, rng);
  return FinishEffect(out);
}

// Two wooden knocks on a low thump, then a small ding: the tower is in place.
engine::Pcm SynthBuild(Rng& rng) {
  StereoBuffer out(FrameAt(0.42f), false);
  // The thump reaches 60 Hz after 80 ms and stays there, so it lies under both knocks: the second
  // one starts at 110 ms.
  MixTone(out,
          {.startHz = 160.0f,
           .endHz = 60.0f,
           .sweepSeconds = 0.08f,
           .holdSeconds = 0.15f,
           .envelope = {0.001f, 0.14f, 0.0f, 0.02f},
           .gain = 0.9f},
          0, rng);
  const float knocks[] = {900.0f, 1150.0f};
  for (int i = 0; i < 2; ++i) {
    // The narrow band gives the noise a woody pitch but passes little of its energy, hence a gain
    // above 1. The float buffer can hold such peaks until the mix is finished.
    MixTone(out,
            {.wave = Wave::kNoise,
             .startHz = 0.0f,
             .holdSeconds = 0.035f,
             .envelope = {0.0005f, 0.03f, 0.0f, 0.005f},
             .gain = 1.4f,
             .pan = i == 0 ? -0.2f : 0.2f,
             .filter = FilterKind::kBandPass,
             .cutoffHz = knocks[i],
             .filterQ = 3.0f},
            FrameAt(0.11f * static_cast<float>(i)), rng);
  }
  // Waits until 0.22 s, well after the second knock has ended at 0.15 s, so the ding stands alone.
  // It is over at 0.39 s of the 0.42 s buffer.
  MixTone(out,
          {.wave = Wave::kTriangle,
           .startHz = 1568.0f,
           .holdSeconds = 0.12f,
           .envelope = {0.001f, 0.18f, 0.0f, 0.05f},
           .gain = 0.25f,
           .fmRatio = 2.0f,
           .fmIndex = 0.2f,
           .fmDecaySeconds = 0.08f},
          FrameAt(0.22f), rng);
  return FinishEffect(out);
}

// A low, slightly sour double buzz: clearly "no", never harsh.
engine::Pcm SynthRefused(Rng& rng) {
  StereoBuffer out(FrameAt(0.3f), false);
  for (int i = 0; i < 2; ++i) {
    // Two squares about a semitone apart sound at once, and the clash between them is what makes
    // the buzz sour. The low-pass takes the edge off their upper harmonics.
    for (float hz : {155.0f, 164.0f}) {
      // Each buzz lasts 110 ms and the second starts at 140 ms, which leaves a 30 ms gap so that
      // two are heard.
      MixTone(out,
              {.wave = Wave::kSquare,
               .startHz = hz,
               .holdSeconds = 0.09f,
               .envelope = {0.002f, 0.1f, 0.8f, 0.02f},
               .gain = 0.4f,
               .filter = FilterKind::kLowPass,
               .cutoffHz = 1800.0f},
              FrameAt(0.14f * static_cast<float>(i)), rng);
    }
  }
  return FinishEffect(out);
}

// Shutter opening and closing: two dry mechanical clicks.
engine::Pcm SynthCameraShutter(Rng& rng) {
  StereoBuffer out(FrameAt(0.16f), false);
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.008f,
           .envelope = {0.0003f, 0.008f, 0.0f, 0.002f},
           .gain = 1.0f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 2000.0f},
          0, rng);
  // A short square under the noise gives the first click a body.
  MixTone(out,
          {.wave = Wave::kSquare,
           .startHz = 600.0f,
           .holdSeconds = 0.012f,
           .envelope = {0.0005f, 0.01f, 0.0f, 0.003f},
           .gain = 0.3f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 3000.0f},
          0, rng);
  // The second click comes 70 ms later. It is centred on a band around 4 kHz and lasts about twice
  // as long as the first, so the two do not sound alike.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.015f,
           .envelope = {0.0003f, 0.015f, 0.0f, 0.003f},
           .gain = 1.2f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 4000.0f,
           .filterQ = 1.2f},
          FrameAt(0.07f), rng);
  // Falls an octave in step with the second click, where the first click's tone stays level.
  MixTone(out,
          {.startHz = 1200.0f,
           .endHz = 600.0f,
           .holdSeconds = 0.02f,
           .envelope = {0.0005f, 0.02f, 0.0f, 0.004f},
           .gain = 0.3f},
          FrameAt(0.07f), rng);
  return FinishEffect(out);
}

// Lifting a tower off the palette: a quick upward "bloop".
engine::Pcm SynthTowerPull(Rng& rng) {
  StereoBuffer out(FrameAt(0.2f), false);
  // The pitch triples within 0.1 s and then rests at 900 Hz for the last 20 ms of the hold and the
  // release. A modulator ratio of 1 adds only harmonic partials, so the tone gets rounder without
  // losing its pitch.
  MixTone(out,
          {.startHz = 300.0f,
           .endHz = 900.0f,
           .sweepSeconds = 0.1f,
           .holdSeconds = 0.12f,
           .envelope = {0.004f, 0.12f, 0.5f, 0.05f},
           .gain = 0.7f,
           .fmRatio = 1.0f,
           .fmIndex = 0.15f},
          0, rng);
  // The noise band opens upward over the same 0.1 s as the pitch sweep, so both layers rise
  // together.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.1f,
           .envelope = {0.02f, 0.1f, 0.0f, 0.03f},
           .gain = 0.2f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 800.0f,
           .cutoffEndHz = 3000.0f,
           .filterQ = 1.0f},
          0, rng);
  return FinishEffect(out);
}

}  // namespace content::audio
