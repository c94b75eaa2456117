/*
 * Builds the battle track by walking a chord list bar by bar and placing notes on one Sequencer.
 * Each bar gets bass and drums, plus an arpeggio, chord stabs or both depending on its index, and
 * the lead is laid over them from four text phrases. Echo then works in place on the buffer before
 * the mastering step, so all notes must be in by then.
 */
#include "content/audio/BattleMusic.h"

#include <stdexcept>
#include <string>

#include "content/audio/Chord.h"
#include "content/audio/Echo.h"
#include "content/audio/Mastering.h"
#include "content/audio/Sequencer.h"

namespace content::audio {
namespace {

// The division drops a remainder, so the beats must stay a multiple of 4; 80 gives 20. A count
// above the number of names in kBars would still compile and leave null pointers at its end.
constexpr int kBarCount = kBattleMusicBeats / 4;

// Intro riff, theme, lift, tension on E, and a turnaround back to A minor.
constexpr const char* kBars[kBarCount] = {"Am", "Am", "F", "G", "Am", "Am", "F",  "G", "F", "G",
                                          "Am", "Am", "F", "G", "E",  "E",  "Am", "F", "G", "E"};

// The lead enters after the four-bar intro; one entry per four bars.
constexpr const char* kLead[] = {
    "A5:.5 C6:.5 E6:1 D6:.5 C6:.5 B5:1 C6:.5 B5:.5 A5:1 E5:2 "
    "F5:.5 A5:.5 C6:1 D6:.5 C6:.5 A5:1 B5:1 G5:1 D6:2",
    "C6:.5 C6:.5 A5:.5 C6:.5 F6:1 E6:1 D6:.5 D6:.5 B5:.5 D6:.5 G6:1 F6:1 "
    "E6:1.5 C6:.5 A5:1 C6:1 E6:3 -:1",
    "A6:1 G6:.5 F6:.5 E6:1 C6:1 D6:1 B5:.5 C6:.5 D6:1 G5:1 "
    "G#5:1 B5:1 E6:1 D6:1 B5:2 G#5:2",
    "A5:1 E6:1 C6:1 A5:1 F5:1 C6:1 A5:1 F5:1 G5:1 D6:1 B5:1 G5:1 G#5:1 B5:1 E6:.5 D6:.5 B5:1",
};

const Tone kBass{.wave = Wave::kSaw,
                 .envelope = {0.002f, 0.15f, 0.5f, 0.03f},
                 .gain = 0.3f,
                 .filter = FilterKind::kLowPass,
                 .cutoffHz = 900.0f,
                 .filterQ = 1.5f};
const Tone kStab{.wave = Wave::kSaw,
                 .envelope = {0.003f, 0.2f, 0.0f, 0.05f},
                 .gain = 0.08f,
                 .unisonCents = 15.0f,
                 .filter = FilterKind::kLowPass,
                 .cutoffHz = 2500.0f};
const Tone kArp{.wave = Wave::kSquare,
                .envelope = {0.001f, 0.12f, 0.0f, 0.03f},
                .gain = 0.07f,
                .filter = FilterKind::kLowPass,
                .cutoffHz = 3500.0f};
const Tone kLeadVoice{.wave = Wave::kSquare,
                      .envelope = {0.01f, 0.3f, 0.7f, 0.08f},
                      .gain = 0.16f,
                      .unisonCents = 6.0f,
                      .vibratoHz = 5.5f,
                      .vibratoCents = 10.0f,
                      .filter = FilterKind::kLowPass,
                      .cutoffHz = 3500.0f};

void Drums(Sequencer& seq, int bar, float b) {
  for (int beat = 0; beat < 4; ++beat) seq.Kick(b + static_cast<float>(beat), 0.9f);
  if (bar % 2 == 1) seq.Kick(b + 2.5f, 0.6f);
  seq.Snare(b + 1.0f, 0.7f);
  // Bars count from 0, so the fill falls in bars 15 and 19, where four snares rising from 0.4 to
  // 0.76 replace the single hit.
  const bool fill = bar % 4 == 3 && bar >= 12;
  if (fill) {
    for (int i = 0; i < 4; ++i) {
      seq.Snare(b + 3.0f + 0.25f * static_cast<float>(i), 0.4f + 0.12f * static_cast<float>(i));
    }
  } else {
    seq.Snare(b + 3.0f, 0.7f);
  }
  for (int i = 0; i < 8; ++i) {
    const bool open = i == 7 && bar % 2 == 1;
    seq.Hat(b + 0.5f * static_cast<float>(i), i % 2 ? 0.5f : 0.3f, open);
  }
}

}  // namespace

engine::Pcm SynthBattleMusic(Rng& rng) {
  Sequencer seq(kBattleMusicBpm, kBattleMusicBeats, rng);
  for (int bar = 0; bar < kBarCount; ++bar) {
    const float b = 4.0f * static_cast<float>(bar);
    const Chord chord = Chord::Named(kBars[bar]);
    const auto& n = chord.notes;
    const auto root = static_cast<float>(chord.root);

    // Semitones above the root, one per half beat. Am, with root 33, gives 33, 33, 45, 33, 33, 45,
    // 33, 40.
    const float bassSteps[] = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int i = 0; i < 8; ++i) {
      seq.Note(kBass, b + 0.5f * static_cast<float>(i), 0.4f, root + bassSteps[i],
               i % 2 == 0 ? 1.0f : 0.8f);
    }
    Drums(seq, bar, b);

    // The lift (bars 9-16) swaps the off-beat stabs for running sixteenths.
    const bool lift = bar >= 8 && bar < 16;
    // Bars 0-3 get both arpeggio and stabs, bars 8-15 only the arpeggio, the rest only stabs.
    if (lift || bar < 4) {
      const int arp[] = {n[0] + 12, n[1] + 12, n[2] + 12, n[1] + 12};
      for (int i = 0; i < 16; ++i) {
        seq.Note(kArp, b + 0.25f * static_cast<float>(i), 0.2f, static_cast<float>(arp[i % 4]),
                 i % 4 == 0 ? 1.0f : 0.7f);
      }
    }
    if (!lift) {
      for (int i = 0; i < 4; ++i) {
        seq.Chord(kStab, b + 0.5f + static_cast<float>(i), 0.25f, {n[0], n[1], n[2]});
      }
    }
  }
  for (int phrase = 0; phrase < 4; ++phrase) {
    const float start = 16.0f + 16.0f * static_cast<float>(phrase);
    // Phrases start at beats 16, 32, 48 and 64. Their written lengths are multiples of half a
    // beat, which float holds exactly, so the test needs no tolerance; a mistyped length throws
    // instead of sliding the melody off the chords.
    if (seq.Line(kLeadVoice, start, kLead[phrase]) != start + 16.0f) {
      throw std::logic_error("battle music phrase " + std::to_string(phrase) + " is not 4 bars");
    }
  }
  ApplyEcho(seq.buffer(), {.delayFrames = seq.framesPerBeat() * 3 / 4,
                           .feedback = 0.25f,
                           .wet = 0.18f,
                           .dampingHz = 3500.0f});
  return FinishMusic(seq.buffer());
}

}  // namespace content::audio
