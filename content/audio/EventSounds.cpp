/*
 * Builds one-shot game sounds by layering. Each function opens a non-looping StereoBuffer of fixed
 * length, adds tones and filtered noise with MixTone at chosen start frames, and passes the buffer
 * to FinishEffect, which fades the edges, scales the peak and converts to PCM. Because of that
 * final scaling, a gain sets a layer's balance against the others, not the loudness of the result.
 * Start, hold and release of each layer add up to less than the buffer length, so lengthening a
 * layer may mean lengthening the buffer too.
 */
#include "content/audio/EventSounds.h"

#include "content/audio/Mastering.h"
#include "content/audio/Tone.h"

namespace content::audio {

// A heavy gate slamming: low thud, rumble and an inharmonic metal clank.
engine::Pcm SynthGateClose(Rng& rng) {
  StereoBuffer out(FrameAt(0.45f), false);
  MixTone(out,
          {.startHz = 100.0f,
           .endHz = 40.0f,
           .sweepSeconds = 0.12f,
           .holdSeconds = 0.3f,
           .envelope = {0.001f, 0.28f, 0.0f, 0.05f},
           .gain = 1.0f},
          0, rng);
  // The ratio of 1.41 is not a whole number, so the FM sidebands miss the harmonic series and the
  // tone rings like metal. The index decays in half the hold time, leaving a plainer tail.
  MixTone(out,
          {.startHz = 180.0f,
           .holdSeconds = 0.3f,
           .envelope = {0.001f, 0.3f, 0.0f, 0.06f},
           .gain = 0.5f,
           .fmRatio = 1.41f,
           .fmIndex = 2.0f,
           .fmDecaySeconds = 0.15f},
          0, rng);
  // The longest layer: 0.35 s of hold plus 0.05 s of release ends at 0.4 s, inside the 0.45 s
  // buffer. At frequency 0 the oscillator draws a new random value every sample, which leaves the
  // colour to the filter.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.35f,
           .envelope = {0.001f, 0.3f, 0.0f, 0.05f},
           .gain = 0.6f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 1200.0f,
           .cutoffEndHz = 150.0f},
          0, rng);
  // Starts 40 ms after the thud, so it is heard as a separate rattle and not as part of the first
  // hit.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.05f,
           .envelope = {0.001f, 0.05f, 0.0f, 0.01f},
           .gain = 0.5f,
           .pan = 0.3f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 2500.0f,
           .filterQ = 2.0f},
          FrameAt(0.04f), rng);
  return FinishEffect(out);
}

// The gate lifting: a rising airy whoosh with a creak, ending on a chime.
engine::Pcm SynthGateOpen(Rng& rng) {
  StereoBuffer out(FrameAt(0.45f), false);
  // The band-pass centre climbs from 400 to 3500 Hz, and that movement gives the noise its rise,
  // since noise has no pitch to sweep.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.32f,
           .envelope = {0.06f, 0.4f, 0.8f, 0.08f},
           .gain = 0.8f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 400.0f,
           .cutoffEndHz = 3500.0f,
           .filterQ = 1.5f},
          0, rng);
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = 120.0f,
           .endHz = 240.0f,
           .holdSeconds = 0.28f,
           .envelope = {0.03f, 0.3f, 0.6f, 0.08f},
           .gain = 0.25f,
           .vibratoHz = 7.0f,
           .vibratoCents = 30.0f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 900.0f},
          0, rng);
  // Enters at 0.3 s, while the whoosh is still held. The hold is half the decay time, so the level
  // has dropped to about a tenth when the release takes over, and the chime is gone by 0.41 s.
  MixTone(out,
          {.wave = Wave::kTriangle,
           .startHz = 1318.5f,
           .holdSeconds = 0.06f,
           .envelope = {0.001f, 0.12f, 0.0f, 0.05f},
           .gain = 0.2f,
           .pan = 0.2f},
          FrameAt(0.3f), rng);
  return FinishEffect(out);
}

// Two horn blasts (A4 with its fifth), scooping up into pitch.
engine::Pcm SynthWaveWarning(Rng& rng) {
  StereoBuffer out(FrameAt(0.48f), false);
  // The blasts start at 0 and 0.24 s and last 0.2 s each with release, which leaves a 40 ms gap
  // between them and ends the second at 0.44 s.
  for (int blast = 0; blast < 2; ++blast) {
    for (float hz : {440.0f, 659.3f}) {
      // Both voices start 6 % low, 440 Hz at about 414 Hz, so the fifth between them stays intact
      // during the scoop.
      MixTone(out,
              {.wave = Wave::kSaw,
               .startHz = hz * 0.94f,
               .endHz = hz,
               .sweepSeconds = 0.04f,
               .holdSeconds = 0.16f,
               .envelope = {0.02f, 0.2f, 0.8f, 0.04f},
               .gain = 0.35f,
               .unisonCents = 12.0f,
               .filter = FilterKind::kLowPass,
               .cutoffHz = 2500.0f},
              FrameAt(0.24f * static_cast<float>(blast)), rng);
    }
  }
  return FinishEffect(out);
}

// The special weapon: a lightning crack into an explosion with a deep boom.
engine::Pcm SynthBombStrike(Rng& rng) {
  StereoBuffer out(FrameAt(0.49f), false);
  // The crack has the fastest attack, 0.5 ms, and starts 10 ms before the explosion layers so that
  // they don't mask it.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.06f,
           .envelope = {0.0005f, 0.06f, 0.0f, 0.01f},
           .gain = 0.6f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 2000.0f},
          0, rng);
  // Runs until 0.48 s, just inside the 0.49 s buffer, which itself stays under kMaxEffectSeconds.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.44f,
           .envelope = {0.002f, 0.44f, 0.0f, 0.03f},
           .gain = 1.0f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 4000.0f,
           .cutoffEndHz = 150.0f},
          FrameAt(0.01f), rng);
  MixTone(out,
          {.startHz = 90.0f,
           .endHz = 28.0f,
           .sweepSeconds = 0.3f,
           .holdSeconds = 0.44f,
           .envelope = {0.002f, 0.42f, 0.0f, 0.03f},
           .gain = 1.0f},
          FrameAt(0.01f), rng);
  // A frequency above 0 makes the noise oscillator hold each random value, here renewing it 800
  // times a second, which sounds coarser than the other noise layers. The deep 40 Hz tremolo chops
  // it into a crackle.
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 800.0f,
           .holdSeconds = 0.22f,
           .envelope = {0.01f, 0.2f, 0.0f, 0.04f},
           .gain = 0.3f,
           .pan = -0.3f,
           .tremoloHz = 40.0f,
           .tremoloDepth = 0.9f,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 1500.0f},
          FrameAt(0.05f), rng);
  return FinishEffect(out);
}

// An enemy got through: a falling, hurt two-voice drop over a thump.
engine::Pcm SynthBaseReached(Rng& rng) {
  StereoBuffer out(FrameAt(0.36f), false);
  for (float hz : {700.0f, 467.0f}) {
    // Both voices fall by the same factor, 700 to 252 Hz and 467 to about 168 Hz, so they stay a
    // fifth apart all the way down. The gain test makes the upper voice the louder one.
    MixTone(out,
            {.wave = Wave::kSquare,
             .startHz = hz,
             .endHz = hz * 0.36f,
             .holdSeconds = 0.22f,
             .envelope = {0.002f, 0.25f, 0.3f, 0.06f},
             .gain = hz > 500.0f ? 0.45f : 0.3f,
             .filter = FilterKind::kLowPass,
             .cutoffHz = 3000.0f},
            0, rng);
  }
  MixTone(out,
          {.startHz = 120.0f,
           .endHz = 50.0f,
           .holdSeconds = 0.15f,
           .envelope = {0.001f, 0.15f, 0.0f, 0.03f},
           .gain = 0.6f},
          0, rng);
  return FinishEffect(out);
}

// C major fanfare: G4 C5 E5 G5, E5, then a held G5 over the full chord.
engine::Pcm SynthVictory(Rng& rng) {
  StereoBuffer out(FrameAt(2.2f), false);
  const Tone lead{.wave = Wave::kSquare,
                  .holdSeconds = 0.1f,
                  .envelope = {0.005f, 0.3f, 0.6f, 0.06f},
                  .gain = 0.3f,
                  .filter = FilterKind::kLowPass,
                  .cutoffHz = 4500.0f};
  // Start and hold are in seconds, and midi is a note number, where 60 is middle C.
  struct Step {
    float at, hold, midi;
  };
  const Step melody[] = {{0.0f, 0.1f, 67},  {0.12f, 0.1f, 72}, {0.24f, 0.1f, 76},
                         {0.36f, 0.2f, 79}, {0.6f, 0.09f, 76}, {0.72f, 0.95f, 79}};
  // Each short note's release runs a little into the next: the first ends at 0.16 s and the second
  // starts at 0.12 s, so the line sounds joined.
  for (const Step& step : melody) {
    Tone note = lead;
    note.startHz = MidiToHz(step.midi);
    note.holdSeconds = step.hold;
    // Only the final note holds longer than 0.5 s, so it alone gets vibrato and the long release.
    // It ends at 0.72 + 0.95 + 0.4 = 2.07 s.
    if (step.hold > 0.5f) {
      note.vibratoHz = 5.5f;
      note.vibratoCents = 20.0f;
      note.envelope.releaseSeconds = 0.4f;
    }
    MixTone(out, note, FrameAt(step.at), rng);
  }
  // Matches the start of the last melody step; the two must be changed together or the chord parts
  // from the held note.
  const int chordAt = FrameAt(0.72f);
  for (float midi : {60.0f, 64.0f, 67.0f}) {
    // Pan follows pitch around the middle note: 60 goes to -0.5, 64 to the centre and 67 to 0.375.
    // This layer ends last, at 2.17 s of the 2.2 s buffer.
    MixTone(out,
            {.wave = Wave::kTriangle,
             .startHz = MidiToHz(midi),
             .holdSeconds = 1.0f,
             .envelope = {0.01f, 0.6f, 0.5f, 0.45f},
             .gain = 0.22f,
             .pan = (midi - 64.0f) / 8.0f,
             .unisonCents = 6.0f},
            chordAt, rng);
  }
  MixTone(out,
          {.startHz = MidiToHz(48.0f),
           .holdSeconds = 1.0f,
           .envelope = {0.005f, 0.8f, 0.4f, 0.4f},
           .gain = 0.4f},
          chordAt, rng);
  const float sparkle[] = {84.0f, 88.0f, 91.0f, 96.0f};
  // A rising C major arpeggio, one note every 60 ms, moving from pan -0.6 to 0.6 in steps of 0.4.
  for (int i = 0; i < 4; ++i) {
    MixTone(out,
            {.wave = Wave::kTriangle,
             .startHz = MidiToHz(sparkle[i]),
             .holdSeconds = 0.3f,
             .envelope = {0.002f, 0.4f, 0.0f, 0.1f},
             .gain = 0.12f,
             .pan = -0.6f + 0.4f * static_cast<float>(i)},
            chordAt + FrameAt(0.06f * static_cast<float>(i)), rng);
  }
  MixTone(out,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 1.0f,
           .envelope = {0.002f, 1.0f, 0.0f, 0.2f},
           .gain = 0.08f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 6000.0f},
          chordAt, rng);
  return FinishEffect(out);
}

// Three sinking steps (G4 F#4 F4) and a long, drooping E4 over A minor.
engine::Pcm SynthDefeat(Rng& rng) {
  StereoBuffer out(FrameAt(2.3f), false);
  const float steps[] = {67.0f, 66.0f, 65.0f};
  // Steps start every 0.35 s and last 0.36 s with release, so each one just touches the next.
  for (int i = 0; i < 3; ++i) {
    MixTone(out,
            {.wave = Wave::kSaw,
             .startHz = MidiToHz(steps[i]),
             .holdSeconds = 0.28f,
             .envelope = {0.02f, 0.4f, 0.7f, 0.08f},
             .gain = 0.3f,
             .vibratoHz = 4.5f,
             .vibratoCents = 15.0f,
             .filter = FilterKind::kLowPass,
             .cutoffHz = 1500.0f},
            FrameAt(0.35f * static_cast<float>(i)), rng);
  }
  // Three steps of 0.35 s end here, so the long note follows without a pause.
  const int lastAt = FrameAt(1.05f);
  // The pitch sags by 0.6 of a semitone while the cutoff drops from 1500 to 600 Hz, so the note
  // darkens as it droops.
  MixTone(out,
          {.wave = Wave::kSaw,
           .startHz = MidiToHz(64.0f),
           .endHz = MidiToHz(63.4f),
           .holdSeconds = 0.75f,
           .envelope = {0.02f, 0.6f, 0.6f, 0.4f},
           .gain = 0.3f,
           .vibratoHz = 5.0f,
           .vibratoCents = 35.0f,
           .filter = FilterKind::kLowPass,
           .cutoffHz = 1500.0f,
           .cutoffEndHz = 600.0f},
          lastAt, rng);
  // Pan is centred on the middle note, 60, which puts 57 at -0.375 and 64 at 0.5. The chord ends
  // at 2.25 s of the 2.3 s buffer.
  for (float midi : {57.0f, 60.0f, 64.0f}) {
    MixTone(out,
            {.wave = Wave::kTriangle,
             .startHz = MidiToHz(midi),
             .holdSeconds = 0.8f,
             .envelope = {0.05f, 0.6f, 0.5f, 0.4f},
             .gain = 0.18f,
             .pan = (midi - 60.0f) / 8.0f},
            lastAt, rng);
  }
  MixTone(out,
          {.startHz = MidiToHz(45.0f),
           .holdSeconds = 0.8f,
           .envelope = {0.01f, 0.8f, 0.5f, 0.4f},
           .gain = 0.35f},
          lastAt, rng);
  return FinishEffect(out);
}

}  // namespace content::audio
