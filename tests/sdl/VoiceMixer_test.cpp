/*
 * Mixes clips of constant level into a stereo buffer and reads the samples back. Because a clip's
 * level is known, the value of an output sample shows which voices went into the sum, and the last
 * non-zero frame shows how long a clip lasted. Each test owns a fresh mixer, and its Mix calls
 * move the voices on, so a voice that has played out is no longer reported.
 */
#include "engine/sdl/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Pcm;
using engine::VoiceMixer;

// A constant level on both channels, so every output frame tells whether the
// voice was still sounding.
std::shared_ptr<const Pcm> Level(int frames, int16_t value) {
  auto pcm = std::make_shared<Pcm>();
  pcm->samples.assign(static_cast<size_t>(frames) * 2, value);
  return pcm;
}

// Output frames until the mix falls silent.
int SoundingFrames(VoiceMixer& mixer, int maxFrames) {
  std::vector<int16_t> out(static_cast<size_t>(maxFrames) * 2);
  mixer.Mix(out.data(), maxFrames);
  int last = 0;
  // Only the left sample of each frame is looked at. A sound that lasts the whole buffer returns
  // maxFrames, so the buffer must be longer than the clip when its end is to be measured.
  for (int i = 0; i < maxFrames; ++i)
    if (out[i * 2] != 0) last = i + 1;
  return last;
}

TEST(SdlVoiceMixer, PitchSetsHowFastAClipPlays) {
  struct Case {
    float pitch;
    int expectedFrames;
  };
  // A clip of 1000 frames at pitch 2 lasts 1000 / 2 = 500 frames. Pitch -2 lasts just as long, so
  // the sign does not change the duration.
  for (const Case c : {Case{1, 1000}, Case{2, 500}, Case{0.5f, 2000}, Case{-2, 500}}) {
    SCOPED_TRACE(c.pitch);
    VoiceMixer mixer;
    mixer.Play(1, Level(1000, 8000), {1, c.pitch, false, false});
    EXPECT_NEAR(SoundingFrames(mixer, 4000), c.expectedFrames, 1);
    EXPECT_FALSE(mixer.IsPlaying(1));
  }
}

TEST(SdlVoiceMixer, PlayingASourceAgainCutsItsClipButNotOtherSources) {
  VoiceMixer mixer;
  mixer.Play(1, Level(1000, 4000), {});
  mixer.Play(2, Level(1000, 2000), {});
  std::vector<int16_t> out(200);
  mixer.Mix(out.data(), 100);
  EXPECT_NEAR(out[0], 4000 + 2000, 2);
  mixer.Play(1, Level(1000, 1000), {});  // restart source 1 with another clip
  mixer.Mix(out.data(), 100);
  EXPECT_NEAR(out[0], 1000 + 2000, 2);
  // Source 1's first clip was replaced. Had it played on, the sum would be 7000 and the count 3.
  EXPECT_EQ(mixer.voiceCount(), 2u);
}

TEST(SdlVoiceMixer, LoopsPlayOnAndStopEndsThem) {
  VoiceMixer mixer;
  mixer.Play(7, Level(100, 3000), {1, 1, true, false});
  EXPECT_EQ(SoundingFrames(mixer, 5000), 5000);
  mixer.Stop(7);
  EXPECT_EQ(SoundingFrames(mixer, 100), 0);
}

TEST(SdlVoiceMixer, MuteAndVolumeScaleAndOneShotsAddUp) {
  VoiceMixer mixer;
  mixer.Play(1, Level(1000, 8000), {0.5f, 1, false, false});
  mixer.OneShot(1, Level(1000, 2000), {1, 1, false, false});
  std::vector<int16_t> out(20);
  mixer.Mix(out.data(), 10);
  EXPECT_NEAR(out[0], 4000 + 2000, 2);
  mixer.Change(1, {0.5f, 1, false, true});
  mixer.Mix(out.data(), 10);
  // The one-shot still has most of its 1000 frames left, so a zero here means that muting source 1
  // silences its one-shots too.
  EXPECT_EQ(out[0], 0);
}

TEST(SdlVoiceMixer, LoudSumsBendUnderFullScaleInsteadOfWrapping) {
  VoiceMixer mixer;
  // The plain sum is 6 * 30000 = 180000, far beyond the 16-bit limit of 32767.
  for (uint64_t s = 1; s <= 6; ++s) mixer.Play(s, Level(100, 30000), {});
  std::vector<int16_t> out(20);
  mixer.Mix(out.data(), 10);
  EXPECT_GT(out[0], 30000);
  EXPECT_LE(out[0], 32767);
}

TEST(SdlVoiceMixer, ClipsWithoutSamplesAreSilent) {
  VoiceMixer mixer;
  mixer.Play(1, nullptr, {});
  mixer.OneShot(1, std::make_shared<Pcm>(), {});
  EXPECT_EQ(mixer.voiceCount(), 0u);
  EXPECT_EQ(SoundingFrames(mixer, 100), 0);
}

}  // namespace
