/*
 * Turns musical instructions in beats into tones mixed into one looping buffer. Melodies and
 * chords go through Note, which retunes a copy of the instrument and mixes it at the frame of its
 * beat, while the drums call MixTone directly with fixed recipes. All of them share the caller's
 * random generator, so changing the order of the calls can change the noise in the result. Mixing
 * adds to what is already there, so parts may overlap and be written in any time order.
 */
#include "content/audio/Sequencer.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace content::audio {

namespace {

// Runs inside the constructor's initialiser list, so a bad tempo throws before the buffer is
// sized. The division is exact once the check has passed: at a rate of 48000, 125 bpm would give
// 23040 frames.
int CheckedFramesPerBeat(int beatsPerMinute) {
  if (!Sequencer::TempoFitsFrames(beatsPerMinute)) {
    throw std::invalid_argument("music tempo " + std::to_string(beatsPerMinute) +
                                " bpm does not give whole frames per beat");
  }
  return engine::kPcmRate * 60 / beatsPerMinute;
}

}  // namespace

// The buffer's size needs framesPerBeat_, which works because that member is declared before
// buffer_. The generator is held by reference and must outlive the sequencer.
Sequencer::Sequencer(int beatsPerMinute, int beats, Rng& rng)
    : beatsPerMinute_(beatsPerMinute),
      framesPerBeat_(CheckedFramesPerBeat(beatsPerMinute)),
      rng_(rng),
      buffer_(framesPerBeat_ * beats, /*loops=*/true) {}

bool Sequencer::TempoFitsFrames(int beatsPerMinute) {
  // The sign test comes first so that a tempo of 0 never reaches the remainder.
  return beatsPerMinute > 0 && (engine::kPcmRate * 60) % beatsPerMinute == 0;
}

void Sequencer::Note(const Tone& instrument, float beat, float lengthBeats, float midiNote,
                     float velocity) {
  Tone tone = instrument;
  const float hz = MidiToHz(midiNote);
  // Must run before startHz is overwritten, as it needs the instrument's own pitch. A glide from
  // 200 to 100 Hz played at 440 Hz ends at 220 Hz. An instrument with a glide therefore needs a
  // nonzero startHz.
  if (tone.endHz > 0.0f) tone.endHz *= hz / tone.startHz;
  tone.startHz = hz;
  tone.holdSeconds = lengthBeats * secondsPerBeat();
  tone.gain *= velocity;
  // Fractional beats are fine: with 24000 frames per beat, beat 2.5 starts at frame 60000. Any
  // remaining fraction of a frame is cut off.
  MixTone(buffer_, tone, static_cast<int>(beat * static_cast<float>(framesPerBeat_)), rng_);
}

void Sequencer::Chord(const Tone& instrument, float beat, float lengthBeats,
                      std::initializer_list<int> midiNotes, float velocity) {
  // The notes add up at full velocity each, so a chord gets louder with its size unless the caller
  // lowers the velocity.
  for (int note : midiNotes) {
    Note(instrument, beat, lengthBeats, static_cast<float>(note), velocity);
  }
}

// From beat 0, "E5:1 G5:.5 -:1" puts E5 at 0 and G5 at 1, rests from 1.5 and returns 2.5, so the
// result can be passed as the start of the next phrase. A bad token throws only when it is
// reached, with the notes before it already mixed.
float Sequencer::Line(const Tone& instrument, float beat, std::string_view notes, float velocity) {
  size_t pos = 0;
  while (pos < notes.size()) {
    if (notes[pos] == ' ') {
      ++pos;
      continue;
    }
    // The last token has no space after it; find then gives npos, which min turns into the end of
    // the text.
    const size_t end = std::min(notes.find(' ', pos), notes.size());
    const std::string_view token = notes.substr(pos, end - pos);
    pos = end;
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) {
      throw std::invalid_argument("melody token '" + std::string(token) + "' lacks ':length'");
    }
    const std::string_view length = token.substr(colon + 1);
    // libc++ 13 (the browser build's) has no from_chars for floats; the classic locale keeps
    // the decimal point a point.
    std::istringstream number{std::string(length)};
    number.imbue(std::locale::classic());
    float beats = 0.0f;
    number >> std::noskipws >> beats;
    // The whole length must be one number above zero: an empty length fails to parse, and "1x"
    // leaves an "x" for peek to find.
    if (!number || number.peek() != std::char_traits<char>::eof() || beats <= 0.0f) {
      throw std::invalid_argument("melody token '" + std::string(token) + "' has a bad length");
    }
    const std::string_view name = token.substr(0, colon);
    if (name != "-") {
      const int midi = ParseNoteName(name);
      if (midi < 0) {
        throw std::invalid_argument("melody token '" + std::string(token) + "' names no note");
      }
      // Held slightly short so repeated notes are heard as separate.
      Note(instrument, beat, beats * 0.9f, static_cast<float>(midi), velocity);
    }
    // Advances by the full written length, for rests too, so the shortened hold never shifts later
    // notes.
    beat += beats;
  }
  return beat;
}

// Two layers on the same frame: a sine falling from 150 to 45 Hz in 0.09 s for the body, and a 12
// ms burst of high-passed noise for the click.
void Sequencer::Kick(float beat, float velocity) {
  const int at = static_cast<int>(beat * static_cast<float>(framesPerBeat_));
  MixTone(buffer_,
          {.startHz = 150.0f,
           .endHz = 45.0f,
           .sweepSeconds = 0.09f,
           .holdSeconds = 0.28f,
           .envelope = {0.002f, 0.26f, 0.0f, 0.02f},
           .gain = 1.0f * velocity},
          at, rng_);
  MixTone(buffer_,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.012f,
           .envelope = {0.001f, 0.01f, 0.0f, 0.004f},
           .gain = 0.25f * velocity,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 2500.0f},
          at, rng_);
}

void Sequencer::Snare(float beat, float velocity) {
  const int at = static_cast<int>(beat * static_cast<float>(framesPerBeat_));
  // With no sweepSeconds set, the fall from 200 to 160 Hz is spread over the whole hold.
  MixTone(buffer_,
          {.wave = Wave::kTriangle,
           .startHz = 200.0f,
           .endHz = 160.0f,
           .holdSeconds = 0.1f,
           .envelope = {0.001f, 0.09f, 0.0f, 0.02f},
           .gain = 0.5f * velocity},
          at, rng_);
  MixTone(buffer_,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = 0.18f,
           .envelope = {0.001f, 0.16f, 0.0f, 0.02f},
           .gain = 0.6f * velocity,
           .filter = FilterKind::kBandPass,
           .cutoffHz = 3200.0f,
           .filterQ = 0.6f},
          at, rng_);
}

// Open and closed hats differ only in hold and envelope. A closed hat does not cut off an open one
// still sounding.
void Sequencer::Hat(float beat, float velocity, bool open) {
  const int at = static_cast<int>(beat * static_cast<float>(framesPerBeat_));
  MixTone(buffer_,
          {.wave = Wave::kNoise,
           .startHz = 0.0f,
           .holdSeconds = open ? 0.2f : 0.04f,
           .envelope = {0.001f, open ? 0.18f : 0.035f, 0.0f, 0.01f},
           .gain = 0.35f * velocity,
           .pan = 0.25f,
           .filter = FilterKind::kHighPass,
           .cutoffHz = 7500.0f},
          at, rng_);
}

int ParseNoteName(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  // The table counts semitones up from C, since octave numbers change at C and not at A.
  int semitone = kSemitones[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // The length test comes first, so "C#" is refused before the index past its end is read. Just
  // one octave digit may follow, which rules out "C10" and "C-1".
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
  // C4 gives (4 + 1) * 12 + 0 = 60 and Bb3 gives 48 + 10 = 58. Accidentals may cross the octave:
  // B#3 is also 60. The lowest result is 11, for Cb0, so -1 can't be mistaken for a note.
  return (name[i] - '0' + 1) * 12 + semitone;
}

}  // namespace content::audio
