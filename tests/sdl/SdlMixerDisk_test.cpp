/*
 * Plays engine audio sources through SDL's disk driver and judges the sound by peak levels read
 * back from the raw file it leaves. The fixture points SDL at that file before a mixer exists;
 * each case then sets up its sources and passes the play call to a recording helper. The helper
 * opens the device, triggers the sound, waits in real time, closes the device and returns one peak
 * per time window. An empty result makes a case skip, since no mixer could be opened. The
 * synthesized library is shared by the whole suite, while engine and file belong to one case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "content/audio/SoundLibrary.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/store/ProgressStore.h"

namespace {

// SDL's disk driver writes the mixed output to a file in real time, which
// shows what a player would hear without a sound card.
class SdlDiskMixerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library = new content::SoundLibrary(content::SoundLibrary::SynthesizeAll());
  }
  static void TearDownTestSuite() {
    delete library;
    library = nullptr;
  }

  // One file per process: CTest runs the cases of this suite side by side.
  SdlDiskMixerTest()
      : file(std::filesystem::temp_directory_path() /
             ("vh-disk-audio-" + std::to_string(getpid()) + ".raw")) {
    // Set before Record opens the mixer, because SDL reads both variables when its audio starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~SdlDiskMixerTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }

  static engine::AudioClipRef Clip(const char* name) {
    // The clip gets its own copy of the samples; an unknown name gives a clip with null pcm.
    const engine::Pcm* pcm = library->Find(name);
    return engine::AudioClip::FromPcm(name, pcm ? std::make_shared<engine::Pcm>(*pcm) : nullptr);
  }
  engine::AudioSource& Source(const char* name) {
    auto& s = engine.CreateObject(name).AddComponent<engine::AudioSource>();
    // Sound must start only inside Record, once the device is open.
    s.playOnAwake = false;
    return s;
  }
  // Runs `play` with the device open for `seconds`, returns the peak level
  // of the output in windows of `windowSeconds`.
  template <class F>
  std::vector<int> Record(F&& play, double seconds, double windowSeconds) {
    std::vector<int> peaks;
    {
      // The inner block destroys the mixer, closing the device, before the file is read.
      std::unique_ptr<engine::SdlMixer> mixer = engine::SdlMixer::Open();
      if (!mixer) return peaks;
      engine.SetService<engine::AudioBackend>(mixer.get());
      play();
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      // The engine holds a plain pointer, so it is withdrawn while the mixer still lives.
      engine.SetService<engine::AudioBackend>(nullptr);
      rate = mixer->outputRate();
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    // Two interleaved channels: 0.1 s at a rate of 48000 would be 9600 samples.
    const size_t window = static_cast<size_t>(windowSeconds * rate) * 2;
    for (size_t i = 0; i < samples.size(); i += window) {
      int peak = 0;
      // The last window may be shorter than the rest and still yields a peak.
      for (size_t j = i; j < std::min(samples.size(), i + window); ++j)
        peak = std::max(peak, std::abs(static_cast<int>(samples[j])));
      peaks.push_back(peak);
    }
    return peaks;
  }

  static content::SoundLibrary* library;
  std::filesystem::path file;
  engine::Engine engine;
  int rate = engine::kPcmRate;
};

content::SoundLibrary* SdlDiskMixerTest::library = nullptr;

TEST_F(SdlDiskMixerTest, AClipIsHeardOnceAndTheMusicKeepsLooping) {
  engine::AudioSource& effect = Source("effects");
  engine::AudioSource& music = Source("music");
  const engine::AudioClipRef click = Clip("click");
  // A short stretch of music played as a loop: it must still sound long
  // after its own length.
  auto loop = std::make_shared<engine::Pcm>();
  const engine::Pcm* battle = library->Find("music/battle");
  ASSERT_TRUE(battle && click->pcm);
  // A fifth of a second in stereo; dividing before doubling keeps the count even, so no frame is
  // split.
  loop->samples.assign(battle->samples.begin(), battle->samples.begin() + engine::kPcmRate / 5 * 2);
  const std::vector<int> clickOnly = Record(
      [&] {
        effect.clip = click;
        effect.Play();
      },
      0.6, 0.1);
  if (clickOnly.empty()) GTEST_SKIP() << "SDL has no disk audio driver";
  ASSERT_GE(clickOnly.size(), 4u);
  // Summing two windows tolerates a click that starts late or straddles their border.
  EXPECT_GT(clickOnly[0] + clickOnly[1], 3000) << "the click is in the first 0.2 s";
  EXPECT_EQ(clickOnly.back(), 0) << "and gone once it has played";

  const std::vector<int> withMusic = Record(
      [&] {
        music.clip = engine::AudioClip::FromPcm("music loop", loop);
        music.loop = true;
        music.Play();
      },
      0.8, 0.1);
  ASSERT_GE(withMusic.size(), 6u);
  // The first and last windows are left out, as start-up or a cut-off end may make them quieter.
  for (size_t i = 1; i + 1 < withMusic.size(); ++i) EXPECT_GT(withMusic[i], 500) << "window " << i;
}

TEST_F(SdlDiskMixerTest, SoundSettingOffLeavesTheOutputSilent) {
  engine::AudioSource& button = Source("ButtonClick");
  auto& manager = engine.CreateObject("SoundManager").AddComponent<vornhold::SoundManager>();
  manager.ButtonClick = &button;
  manager.Clickbtn_sound = Clip("click");
  engine.store().SetInt("Sound", 0);
  const std::vector<int> off = Record([&] { manager.ButtonOnclick(); }, 0.4, 0.1);
  if (off.empty()) GTEST_SKIP() << "SDL has no disk audio driver";
  for (int peak : off) EXPECT_EQ(peak, 0);

  // Same source and clip again, so the setting alone explains the earlier silence.
  engine.store().SetInt("Sound", 1);
  const std::vector<int> on = Record([&] { manager.ButtonOnclick(); }, 0.4, 0.1);
  ASSERT_FALSE(on.empty());
  EXPECT_GT(on[0] + (on.size() > 1 ? on[1] : 0), 3000);
}

TEST_F(SdlDiskMixerTest, AMutedSourcePlaysSilently) {
  engine::AudioSource& effect = Source("effects");
  effect.clip = Clip("build");
  effect.mute = true;
  const std::vector<int> peaks = Record([&] { effect.Play(); }, 0.4, 0.1);
  if (peaks.empty()) GTEST_SKIP() << "SDL has no disk audio driver";
  // Muting silences the output without ending playback.
  EXPECT_TRUE(effect.isPlaying());
  for (int peak : peaks) EXPECT_EQ(peak, 0);
}

}  // namespace
