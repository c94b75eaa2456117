/*
 * Composes the map loop from tables of chords and melody text. SynthMapMusic first writes pad,
 * arpeggio, bass and drums bar by bar, then lays the melody over them in four-bar phrases, all
 * into one Sequencer. Echo is applied to the finished mix, and FinishMusic comes last because the
 * echoes change the peak it scales.
 */
#include "content/audio/MapMusic.h"

#include <stdexcept>
#include <string>

#include "content/audio/Chord.h"
#include "content/audio/Echo.h"
#include "content/audio/Mastering.h"
#include "content/audio/Sequencer.h"

namespace content::audio {
namespace {

// One chord per bar. A name that Chord::Named doesn't know throws when the music is built.
constexpr const char* kBars[] = {"C", "Am", "F",  "G",  "C", "Am", "F", "G",
                                 "F", "G",  "Em", "Am", "F", "G",  "C", "G"};

// Four four-bar phrases, A A' B A''; the last bar climbs back to the opening E.
constexpr const char* kMelody[] = {
    "E5:1 G5:1 C6:1.5 B5:.5 A5:2 E5:1 C5:1 F5:1 A5:1 C6:1 A5:1 G5:3 -:1",
    "E5:1 G5:1 C6:1 D6:1 E6:1.5 D6:.5 C6:1 A5:1 F5:1 A5:.5 C6:.5 D6:1 C6:1 B5:1 G5:1 D5:2",
    "A5:.5 C6:.5 A5:.5 F5:.5 A5:2 B5:.5 D6:.5 B5:.5 G5:.5 B5:2 G5:1 E5:1 B5:1 G5:1 A5:3 -:1",
    "C6:1 A5:1 F5:1 A5:1 D6:1 B5:1 G5:1 B5:1 C6:2 E6:1 D6:1 B5:1 A5:1 G5:1 D5:1",
};

// The 0.6 s release is longer than the 0.2 beat left in the bar, so each pad blends into the next
// chord.
const Tone kPad{.wave = Wave::kTriangle,
                .envelope = {0.25f, 1.0f, 0.7f, 0.6f},
                .gain = 0.12f,
                .unisonCents = 8.0f,
                .filter = FilterKind::kLowPass,
                .cutoffHz = 2000.0f};
const Tone kPluck{.wave = Wave::kSquare,
                  .envelope = {0.002f, 0.25f, 0.0f, 0.05f},
                  .gain = 0.07f,
                  .pulseWidth = 0.25f,
                  .filter = FilterKind::kLowPass,
                  .cutoffHz = 2400.0f};
const Tone kBass{.wave = Wave::kTriangle,
                 .envelope = {0.005f, 0.5f, 0.5f, 0.1f},
                 .gain = 0.4f,
                 .filter = FilterKind::kLowPass,
                 .cutoffHz = 800.0f};
const Tone kFlute{.envelope = {0.02f, 0.4f, 0.7f, 0.15f},
                  .gain = 0.24f,
                  .fmRatio = 2.0f,
                  .fmIndex = 0.12f,
                  .vibratoHz = 5.0f,
                  .vibratoCents = 12.0f};

}  // namespace

engine::Pcm SynthMapMusic(Rng& rng) {
  Sequencer seq(kMapMusicBpm, kMapMusicBeats, rng);
  for (int bar = 0; bar < 16; ++bar) {
    const float b = 4.0f * static_cast<float>(bar);
    const Chord chord = Chord::Named(kBars[bar]);
    const auto& n = chord.notes;
    seq.Chord(kPad, b, 3.8f, {n[0], n[1], n[2]});

    // For C this gives 60 64 67 72 67 64 72 67, eight half-beat notes that fill the bar. The
    // accent falls on the beat.
    const int arp[] = {n[0], n[1], n[2], n[0] + 12, n[2], n[1], n[0] + 12, n[2]};
    for (int i = 0; i < 8; ++i) {
      seq.Note(kPluck, b + 0.5f * static_cast<float>(i), 0.4f, static_cast<float>(arp[i]),
               i % 2 == 0 ? 1.0f : 0.7f);
    }

    const auto root = static_cast<float>(chord.root);
    // Root, fifth, octave, fifth: for C, notes 36, 43, 48, 43. The fifth fits both the major and
    // the minor chords used.
    seq.Note(kBass, b, 1.5f, root);
    seq.Note(kBass, b + 2.0f, 0.9f, root + 7.0f, 0.9f);
    seq.Note(kBass, b + 3.0f, 0.45f, root + 12.0f, 0.8f);
    seq.Note(kBass, b + 3.5f, 0.45f, root + 7.0f, 0.8f);

    seq.Kick(b, 0.55f);
    seq.Kick(b + 2.0f, 0.45f);
    seq.Snare(b + 1.0f, 0.2f);
    seq.Snare(b + 3.0f, 0.25f);
    for (int i = 0; i < 8; ++i) seq.Hat(b + 0.5f * static_cast<float>(i), i % 2 ? 0.35f : 0.2f);
  }
  for (int phrase = 0; phrase < 4; ++phrase) {
    const float start = 16.0f * static_cast<float>(phrase);
    // Line's result is compared with the beat where the phrase must end, so a mistyped length
    // fails here instead of shifting the tune. Exact float comparison works because the lengths
    // are multiples of half a beat.
    if (seq.Line(kFlute, start, kMelody[phrase]) != start + 16.0f) {
      throw std::logic_error("map music phrase " + std::to_string(phrase) + " is not 4 bars");
    }
  }
  // Three quarters of a beat puts the first repeat between the half-beat notes, where it can be
  // heard. Multiplying before dividing keeps the integer rounding small.
  ApplyEcho(seq.buffer(), {.delayFrames = seq.framesPerBeat() * 3 / 4,
                           .feedback = 0.3f,
                           .wet = 0.25f,
                           .dampingHz = 3000.0f});
  return FinishMusic(seq.buffer());
}

}  // namespace content::audio
