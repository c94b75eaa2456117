/*
 * Tests the note-name parser and the Sequencer, which places notes by beat in a looping sample
 * buffer. The fixture gives each test a fresh eight-beat loop at 120 beats per minute, and the
 * tests look at returned beat positions, buffer contents and exceptions.
 */
#include "content/audio/Sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>

namespace content::audio {
namespace {

TEST(ParseNoteName, ReadsNamesAccidentalsAndOctaves) {
  struct Case {
    const char* name;
    int midi;
  };
  // A number is 12 * (octave + 1) plus the semitone: F#5 is 72 + 6 = 78 and Bb3 is 48 + 10 = 58.
  // Names that cannot be read give -1.
  const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C0", 12}, {"B9", 131},
                        {"H4", -1}, {"C", -1},  {"C#", -1},  {"C44", -1}, {"c4", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(ParseNoteName(c.name), c.midi) << c.name;
}

class SequencerTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the generator must stand before the sequencer
  // built from it.
  Rng rng_{7};
  Sequencer seq_{120, 8, rng_};
  const Tone tone_{};
};

TEST_F(SequencerTest, LineAdvancesByItsLengthsAndRestsAreSilent) {
  // The result is the beat where the line ends: 1 + 1 + 0.5 + 2.5 = 5.
  EXPECT_FLOAT_EQ(seq_.Line(tone_, 1.0f, "-:1 -:.5 -:2.5"), 5.0f);
  EXPECT_EQ(seq_.buffer().Peak(), 0.0f);
  EXPECT_FLOAT_EQ(seq_.Line(tone_, 0.0f, "C4:.5  E4:1.5"), 2.0f);
  EXPECT_GT(seq_.buffer().Peak(), 0.0f);
}

TEST_F(SequencerTest, LineRejectsMalformedNotes) {
  for (const char* notes : {"C4", "C4:", "C4:x", "C4:0", "C4:-1", "X4:1", "C4:1.5beats"}) {
    EXPECT_THROW(seq_.Line(tone_, 0.0f, notes), std::invalid_argument) << notes;
  }
}

TEST_F(SequencerTest, NotesPastTheEndWrapToTheStart) {
  // A beat-long note on the last beat of an 8-beat loop releases into beat 0.
  seq_.Note({.envelope = {0.002f, 1.0f, 1.0f, 0.2f}}, 7.0f, 1.0f, 69.0f);
  const float* data = seq_.buffer().data();
  float startEnergy = 0.0f;
  // Samples are interleaved, so 2 * f reads the left channel, here over the first twentieth of a
  // beat.
  for (int f = 0; f < seq_.framesPerBeat() / 20; ++f) startEnergy += std::fabs(data[2 * f]);
  EXPECT_GT(startEnergy, 0.0f);
}

TEST(Sequencer, RefusesTemposWithFractionalFramesPerBeat) {
  Rng rng(1);
  // At 44100 frames per second, 128 beats per minute gives 20671.875 frames per beat, while 105
  // gives exactly 25200.
  EXPECT_THROW(Sequencer(128, 4, rng), std::invalid_argument);
  EXPECT_THROW(Sequencer(0, 4, rng), std::invalid_argument);
  EXPECT_EQ(Sequencer(105, 4, rng).framesPerBeat(), 25200);
  EXPECT_EQ(Sequencer(140, 4, rng).buffer().frames(), 4 * 18900);
}

}  // namespace
}  // namespace content::audio
