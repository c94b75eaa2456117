/*
 * Synthesizes the whole sound library and measures the resulting samples, with no reference
 * recordings to compare against. The tests cover which clips exist, their peak level, length,
 * silent edges, relative brightness and dependence on the seed. One library made with seed 1 is
 * shared by the tests, and the music tracks also go through a parameterised test of their loop
 * seam. Samples are 16-bit stereo, left and right interleaved, so a step of two stays within one
 * channel.
 */
#include "content/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/audio/BattleMusic.h"
#include "content/audio/MapMusic.h"

namespace content {
namespace {

// The names the rest of the game asks for, written out independently of the
// library so a renamed or missing clip is caught.
std::vector<std::string> DocumentedNames() {
  // These 23 names, 27 death clips and 12 numbered shots make 62 in all.
  std::vector<std::string> names = {
      "click",        "scroll_click", "coin_taken",  "sell",           "upgrade",       "build",
      "gate_close",   "gate_open",    "refused",     "camera_shutter", "victory",       "defeat",
      "wave_warning", "tower_pull",   "bomb_strike", "base_reached",   "shot/electric", "pulse/2",
      "pulse/4",      "pulse/6",      "pulse/9",     "music/map",      "music/battle"};
  for (int kind = 1; kind <= 9; ++kind) {
    for (int i = 0; i < 3; ++i) {
      names.push_back("death/" + std::to_string(kind) + "/" + std::to_string(i));
    }
  }
  // The kinds left out, 2, 4, 6 and 9, are the ones with a pulse clip above.
  for (int kind : {1, 3, 5, 7, 8, 10}) {
    for (int i = 0; i < 2; ++i) {
      names.push_back("shot/" + std::to_string(kind) + "/" + std::to_string(i));
    }
  }
  return names;
}

// Music has its own peak level and is left out of the length and edge checks for effects.
bool IsMusic(const std::string& name) {
  return name.starts_with("music/");
}
bool IsJingle(const std::string& name) {
  return name == "victory" || name == "defeat";
}

// Gives the peak in decibels relative to full scale: 16384 reads as about -6.02. Treating a peak
// of 0 as 1 keeps the logarithm finite, so a silent clip reads about -90.3.
double PeakDbfs(const engine::Pcm& pcm) {
  int peak = 0;
  for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

// Zero crossings per second of the left channel: a cheap stand-in for how
// bright a sound is.
double ZeroCrossingRate(const engine::Pcm& pcm) {
  int crossings = 0;
  for (size_t i = 2; i < pcm.samples.size(); i += 2) {
    // Zero counts as positive, so a run of zeros after a positive sample adds no crossings.
    if ((pcm.samples[i] >= 0) != (pcm.samples[i - 2] >= 0)) ++crossings;
  }
  // The lower bound on the length avoids dividing by zero for an empty clip.
  return crossings / std::max(pcm.seconds(), 1e-6f);
}

class SoundLibraryTest : public ::testing::Test {
 protected:
  // The static local is synthesized at first use and kept for the rest of the process, so the
  // tests share one result and must not depend on changing it.
  static const SoundLibrary& Library() {
    static const SoundLibrary library = SoundLibrary::SynthesizeAll(1);
    return library;
  }
};

TEST_F(SoundLibraryTest, HoldsExactlyTheDocumentedClips) {
  std::vector<std::string> expected = DocumentedNames();
  // The comparison is by position, so Names() has to return its names in sorted order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Library().Names(), expected);
  for (const std::string& name : expected) {
    const engine::Pcm* pcm = Library().Find(name);
    ASSERT_NE(pcm, nullptr) << name;
    EXPECT_GT(pcm->frames(), 0) << name;
    EXPECT_EQ(pcm->samples.size() % 2, 0u) << name;
  }
  // Near misses must not be found: death kinds stop at 9, and kind 2 has a pulse but no shot.
  EXPECT_EQ(Library().Find("death/10/0"), nullptr);
  EXPECT_EQ(Library().Find("shot/2/0"), nullptr);
  EXPECT_EQ(Library().Find(""), nullptr);
}

TEST_F(SoundLibraryTest, NothingClipsAndMusicSitsBelowEffects) {
  for (const std::string& name : Library().Names()) {
    const engine::Pcm& pcm = *Library().Find(name);
    const auto [lo, hi] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    // The bounds are strict, so a single sample at either limit counts as clipping.
    EXPECT_GT(*lo, -32767) << name;
    EXPECT_LT(*hi, 32767) << name;
    const double peak = PeakDbfs(pcm);
    if (IsMusic(name)) {
      // A peak of -6 dB is about 16423 of 32768, and the -1 dB wanted of effects is about 29205.
      EXPECT_NEAR(peak, -6.0, 0.5) << name;
    } else {
      EXPECT_NEAR(peak, -1.0, 0.5) << name;
    }
  }
}

TEST_F(SoundLibraryTest, EffectsAreShortAndStartAndEndOnSilence) {
  for (const std::string& name : Library().Names()) {
    if (IsMusic(name)) continue;
    const engine::Pcm& pcm = *Library().Find(name);
    if (IsJingle(name)) {
      EXPECT_GE(pcm.seconds(), 1.5f) << name;
      EXPECT_LE(pcm.seconds(), 2.5f) << name;
    } else {
      EXPECT_LE(pcm.seconds(), 0.5f) << name;
      EXPECT_GE(pcm.seconds(), 0.02f) << name;
    }
    // A clip that starts or stops away from zero clicks when played.
    const size_t n = pcm.samples.size();
    // These four indices are both channels of the first frame and both channels of the last.
    for (size_t i : {size_t{0}, size_t{1}, n - 2, n - 1}) {
      EXPECT_LE(std::abs(pcm.samples[i]), 4) << name << " sample " << i;
    }
  }
}

// One test parameter: the clip to check and the tempo from which its beat length is worked out.
struct Loop {
  const char* name;
  int beatsPerMinute;
};

// The fixture already derives from Test, so WithParamInterface adds the parameter without bringing
// in a second Test base.
class MusicLoopTest : public SoundLibraryTest, public ::testing::WithParamInterface<Loop> {};

TEST_P(MusicLoopTest, IsWholeBarsAndHasNoStepAtTheSeam) {
  const engine::Pcm& pcm = *Library().Find(GetParam().name);
  const int framesPerBeat = engine::kPcmRate * 60 / GetParam().beatsPerMinute;
  // The division above is only exact if this remainder is zero; otherwise the bar check would use
  // a rounded beat length. At 44100 frames per second and 105 beats per minute, a beat is 25200
  // frames and a bar of four is 100800.
  ASSERT_EQ(engine::kPcmRate * 60 % GetParam().beatsPerMinute, 0);
  EXPECT_EQ(pcm.frames() % (4 * framesPerBeat), 0) << "not a whole number of bars";
  EXPECT_GE(pcm.seconds(), 30.0f);
  EXPECT_LE(pcm.seconds(), 45.0f);

  // Wrapping from the last frame to the first must be a step like the music
  // takes anywhere else, not one of its rare large ones.
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<int> steps;
    for (int f = 1; f < pcm.frames(); ++f) {
      steps.push_back(std::abs(pcm.samples[2 * f + channel] - pcm.samples[2 * f - 2 + channel]));
    }
    // Puts the 99th percentile step in its place without sorting everything: with 1000 steps it is
    // the one at index 990.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int typicalLargeStep = steps[steps.size() * 99 / 100];
    // Compares the channel's first sample with its last, which lies in the final pair at size - 2
    // + channel.
    const int seam = std::abs(pcm.samples[channel] - pcm.samples[pcm.samples.size() - 2 + channel]);
    EXPECT_LE(seam, typicalLargeStep) << "channel " << channel;
  }

  // Nor does it dip there: a loop faded at its ends would pulse once a turn.
  const auto rms = [&pcm](int from, int frames) {
    double sum = 0.0;
    for (int f = from; f < from + frames; ++f) {
      sum += std::pow(pcm.samples[2 * f], 2) + std::pow(pcm.samples[2 * f + 1], 2);
    }
    return std::sqrt(sum / (2.0 * frames));
  };
  // A fiftieth of a second, or 20 ms, at each end of the loop.
  const int edge = engine::kPcmRate / 50;
  const double whole = rms(0, pcm.frames());
  // A tenth of the overall level leaves room for quiet passages but still catches a fade to
  // silence.
  EXPECT_GT(rms(0, edge), 0.1 * whole);
  EXPECT_GT(rms(pcm.frames() - edge, edge), 0.1 * whole);
}

// Test names may not contain a slash, so the first six characters, "music/", are cut off and
// "music/map" becomes "map".
INSTANTIATE_TEST_SUITE_P(Tracks, MusicLoopTest,
                         ::testing::Values(Loop{"music/map", audio::kMapMusicBpm},
                                           Loop{"music/battle", audio::kBattleMusicBpm}),
                         [](const auto& test) { return std::string(test.param.name).substr(6); });

TEST_F(SoundLibraryTest, BrightSoundsAreBrighterThanDullOnes) {
  struct Pair {
    std::vector<const char*> bright, dull;
  };
  // Where a sound has several variants, all of them are listed and averaged, so one odd variant
  // does not decide the result.
  const Pair pairs[] = {
      {{"click"}, {"bomb_strike"}},
      {{"death/1/0", "death/1/1", "death/1/2"}, {"death/8/0", "death/8/1", "death/8/2"}},
      {{"death/7/0", "death/7/1", "death/7/2"}, {"death/9/0", "death/9/1", "death/9/2"}},
      {{"shot/3/0", "shot/3/1"}, {"shot/7/0", "shot/7/1"}},
      {{"pulse/2"}, {"pulse/6"}},
  };
  const auto meanRate = [](const std::vector<const char*>& names) {
    double sum = 0.0;
    for (const char* name : names) sum += ZeroCrossingRate(*Library().Find(name));
    return sum / static_cast<double>(names.size());
  };
  for (const Pair& pair : pairs) {
    // The bright side must have more than twice the crossing rate, so a slight difference is not
    // enough.
    EXPECT_GT(meanRate(pair.bright), 2.0 * meanRate(pair.dull)) << pair.bright[0];
  }
}

TEST_F(SoundLibraryTest, SameSeedSameSamplesOtherSeedOtherNoise) {
  const SoundLibrary again = SoundLibrary::SynthesizeAll(1);
  for (const std::string& name : Library().Names()) {
    EXPECT_EQ(again.Find(name)->samples, Library().Find(name)->samples) << name;
  }
  // A new seed must keep the same set of names, and only the three clips below are required to
  // differ in their samples.
  const SoundLibrary other = SoundLibrary::SynthesizeAll(2);
  EXPECT_EQ(other.Names(), Library().Names());
  for (const char* name : {"bomb_strike", "death/9/0", "music/battle"}) {
    EXPECT_NE(other.Find(name)->samples, Library().Find(name)->samples) << name;
  }
}

}  // namespace
}  // namespace content
