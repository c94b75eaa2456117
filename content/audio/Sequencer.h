#pragma once

#include <initializer_list>
#include <string_view>

#include "content/audio/Rng.h"
#include "content/audio/StereoBuffer.h"
#include "content/audio/Tone.h"

namespace content::audio {

// Writes a music loop beat by beat into a looping buffer. The tempo must
// divide the sample rate into whole frames per beat, so the loop is an exact
// number of beats long and notes land on exact frames.
class Sequencer {
 public:
  Sequencer(int beatsPerMinute, int beats, Rng& rng);

  static bool TempoFitsFrames(int beatsPerMinute);
  int framesPerBeat() const { return framesPerBeat_; }
  float secondsPerBeat() const { return 60.0f / static_cast<float>(beatsPerMinute_); }
  StereoBuffer& buffer() { return buffer_; }

  // `instrument` gives the sound; its pitch becomes the note's and any glide
  // keeps its ratio. The note is held for `lengthBeats`, then released.
  void Note(const Tone& instrument, float beat, float lengthBeats, float midiNote,
            float velocity = 1.0f);
  void Chord(const Tone& instrument, float beat, float lengthBeats,
             std::initializer_list<int> midiNotes, float velocity = 1.0f);
  // A melody written as "E5:1 G5:.5 -:1": note name with octave (or - for a
  // rest) and its length in beats. Returns the beat after the last note.
  float Line(const Tone& instrument, float beat, std::string_view notes, float velocity = 1.0f);

  void Kick(float beat, float velocity = 1.0f);
  void Snare(float beat, float velocity = 1.0f);
  void Hat(float beat, float velocity = 1.0f, bool open = false);

 private:
  int beatsPerMinute_;
  int framesPerBeat_;
  Rng& rng_;
  StereoBuffer buffer_;
};

// MIDI number of a name such as "C4", "F#5", "Bb3"; -1 if it is not one.
int ParseNoteName(std::string_view name);

}  // namespace content::audio
