/*
 * Tests how an audio source keeps track of what is playing, and what it tells the audio backend.
 * Playback is timed by engine ticks of 1/60 s real time, so no sound device is needed: a test
 * plays a clip, runs some ticks and asks whether it still sounds. Where the messages matter, a
 * recording backend is registered as an engine service and its log is compared as a whole, which
 * also proves that nothing extra was sent.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "engine/audio/AudioBackend.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

AudioClipRef Clip(std::string name, float seconds) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), seconds, nullptr});
}

// Turns each call into one line of text, with volumes as whole percent, so 0.8 becomes 80. OnPlay
// reads the playing clip's name, which relies on the source setting that clip before it calls the
// backend.
class RecordingBackend : public AudioBackend {
 public:
  void OnPlay(AudioSource& s) override { calls.push_back("play " + s.playingClip()->name); }
  void OnStop(AudioSource&) override { calls.push_back("stop"); }
  void OnChanged(AudioSource& s) override {
    calls.push_back("changed volume " + std::to_string(static_cast<int>(s.volume * 100)));
  }
  void OnPlayOneShot(AudioSource&, const AudioClip& clip, float volumeScale) override {
    calls.push_back("oneshot " + clip.name + " " +
                    std::to_string(static_cast<int>(volumeScale * 100)));
  }
  std::vector<std::string> calls;
};

class AudioTest : public ::testing::Test {
 protected:
  // The object is inactive while the source is set up, because playOnAwake, loop and clip must be
  // in place when activation wakes it.
  AudioSource& Make(bool playOnAwake = false, bool loop = false) {
    GameObject& object = engine.CreateObject("SoundManager");
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.playOnAwake = playOnAwake;
    source.loop = loop;
    source.clip = Clip("click", 1);
    object.SetActive(true);
    return source;
  }
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) engine.Tick();
  }
  Engine engine;
};

struct TimingCase {
  // A clip lasts 60 ticks divided by the size of the pitch: pitch 2 ends near tick 30, so the
  // source is checked at 27 and 33. The gap on both sides keeps rounding of tick times from
  // deciding the result.
  float pitch;
  bool loop;
  int playingAt;  // ticks after Play at which it still plays
  int stoppedAt;  // ... and at which it has ended (0: never)
};

// A one-second clip; ticks are 1/60 s of real time.
const TimingCase kTimingCases[] = {
    {1, false, 54, 66},      {2, false, 27, 33},
    {0.5f, false, 114, 126}, {-1, false, 54, 66},  // played backwards, same length
    {1, true, 600, 0},
};

TEST_F(AudioTest, PlaysForTheClipLengthOverPitch) {
  for (const TimingCase& c : kTimingCases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " looping" : ""));
    AudioSource& source = Make();
    source.pitch = c.pitch;
    source.loop = c.loop;
    source.Play();
    Run(c.playingAt);
    EXPECT_TRUE(source.isPlaying());
    if (c.stoppedAt) {
      Run(c.stoppedAt - c.playingAt);
      EXPECT_FALSE(source.isPlaying());
    }
    // Removes this case's object, so that looping sources do not pile up in the shared engine.
    engine.Destroy(source.gameObject());
    engine.Tick();
  }
}

TEST_F(AudioTest, PlayRestartsTheCurrentClipFromTheStart) {
  RecordingBackend backend;
  engine.SetService<AudioBackend>(&backend);
  AudioSource& source = Make();
  source.Play();
  Run(30);
  EXPECT_NEAR(source.playbackTime(), 0.5, 1e-3);
  source.clip = Clip("coin", 0.25f);  // the sound playing is left alone...
  Run(6);
  EXPECT_EQ(source.playingClip()->name, "click");
  EXPECT_TRUE(source.isPlaying());
  source.Play();  // ...until the next Play, which cuts it off
  EXPECT_EQ(source.playbackTime(), 0);
  EXPECT_EQ(source.playCount, 2);
  // The new clip lasts 0.25 s, or 15 ticks, so 18 ticks are past its end.
  Run(18);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"play click", "play coin"}));
}

TEST_F(AudioTest, RealTimeKeepsRunningOverAPausedGame) {
  AudioSource& source = Make();
  engine.time().timeScale = 0;
  source.Play();
  // 66 ticks are 1.1 s of real time, longer than the clip even though game time does not advance.
  Run(66);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, NoClipOrDisabledMeansNoSound) {
  AudioSource& source = Make();
  source.Play();
  source.clip = nullptr;
  source.Play();  // nothing to restart with: it falls silent
  EXPECT_FALSE(source.isPlaying());
  // The Play without a clip ended the sound but was not counted; the same holds below for a
  // disabled source.
  EXPECT_EQ(source.playCount, 1);

  source.clip = Clip("click", 1);
  source.SetEnabled(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playCount, 1);
}

TEST_F(AudioTest, BackendHearsStopsChangesAndOneShots) {
  RecordingBackend backend;
  engine.SetService<AudioBackend>(&backend);
  AudioSource& music = Make(/*playOnAwake=*/true, /*loop=*/true);  // plays as it is shown
  // The volume is a plain field, so the change is noticed by a tick and not at the assignment.
  engine.Tick();
  music.volume = 0.5f;
  engine.Tick();
  music.PlayOneShot(Clip("coin", 0.25f), 0.8f);
  EXPECT_EQ(music.oneShotCount, 1);
  music.Stop();
  EXPECT_FALSE(music.isPlaying());  // a stop also ends one-shots
  music.Stop();                     // already quiet: nothing to tell
  music.Play();
  music.gameObject().SetActive(false);
  // Deactivating the object stops the music and sends the last "stop". The second Stop call left
  // no entry, as nothing was playing then.
  EXPECT_EQ(backend.calls,
            (std::vector<std::string>{"play click", "changed volume 50", "oneshot coin 80", "stop",
                                      "play click", "stop"}));

  AudioSource& effect = Make();
  backend.calls.clear();
  effect.Play();
  Run(70);  // ends on its own: the device knows, no stop is sent
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"play click"}));
}

TEST_F(AudioTest, OneShotsCountAsPlaying) {
  AudioSource& source = Make();
  source.PlayOneShot(Clip("coin", 0.5f));
  // The half-second clip spans 30 ticks: at 24 it still sounds, at 36 it is over. The play count
  // stays at zero because only Play raises it.
  Run(24);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.playCount, 0);
  Run(12);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopSwitchedOffFinishesThePassInProgress) {
  AudioSource& source = Make();
  source.loop = true;
  source.Play();
  // 150 ticks are 2.5 passes of the one-second clip. With the loop off, the sound ends with the
  // third pass at tick 180, so it plays at 174 and is silent at 186.
  Run(150);  // half way through the third pass
  source.loop = false;
  EXPECT_TRUE(source.isPlaying());
  Run(24);
  EXPECT_TRUE(source.isPlaying());
  Run(12);
  EXPECT_FALSE(source.isPlaying());
}

// Reads string leaves and tries to overwrite them.
class Overwriter : public Inspector {
 public:
  void Visit(std::string_view name, const Leaf& leaf) override {
    // The leaf holds a pointer to the string, and get_if adds another level, hence the double
    // dereference. Leaves of other types are skipped.
    if (auto* s = std::get_if<std::string*>(&leaf)) {
      seen[std::string(name)] = **s;
      **s = "overwritten";
    }
  }
  bool BeginRecord(std::string_view) override { return true; }
  void EndRecord() override {}
  bool BeginList(std::string_view, size_t) override { return true; }
  bool BeginElement(size_t) override { return true; }
  void EndElement() override {}
  void EndList() override {}
  std::map<std::string, std::string> seen;
};

TEST_F(AudioTest, InspectorShowsTheClipNameReadOnly) {
  AudioSource& source = Make();
  Overwriter in;
  source.Inspect(in);
  EXPECT_EQ(in.seen["clip"], "click");
  // The write through the leaf must have reached a copy only, since the clip is shared and keeps
  // its name.
  EXPECT_EQ(source.clip->name, "click");
  source.clip = nullptr;
  source.Inspect(in);
  // The map still holds "click" from the first pass, so a different value here shows that the
  // second pass visited the leaf again.
  EXPECT_EQ(in.seen["clip"], "");
}

}  // namespace
}  // namespace engine
