/*
 * Drives the sound manager of a loaded battle world and reads its audio sources to see what
 * played. The stored Sound and Music settings decide whether a call is heard, so tests write them
 * before calling the manager. Button, sale and wave-warning sounds share one source, random
 * effects and single clips use a second, and death sounds a third, so each test looks at the
 * source its sound goes to.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include "tests/battle/BattleWorld.h"
#include "tests/engine/StoreTestSupport.h"

namespace {

using battle_test::BattleWorld;
using battle_test::NamedClip;
using vornhold::SoundManager;

class Sounds : public ::testing::Test {
 protected:
  // The manager belongs to the world, so sm is valid only after Load and while that scene lives.
  void SetUp() override {
    world.Load();
    sm = world.sound.get();
    sm->Clickbtn_sound = NamedClip("click");
    sm->Sound_SellGun = NamedClip("sell");
  }
  const engine::AudioSource& buttons() const { return *sm->ButtonClick; }
  BattleWorld world;
  SoundManager* sm = nullptr;
};

TEST_F(Sounds, EffectsPlayOnlyWhileSoundIsExactlyOne) {
  struct Case {
    bool set;
    int32_t value;
    bool plays;
  };
  for (const Case c :
       {Case{true, 1, true}, Case{true, 0, false}, Case{false, 0, false}, Case{true, 2, false}}) {
    // Clearing the store makes the unset case truly missing, and the Stop below keeps the sound of
    // the case before from passing as a new one. Value 2 must stay silent: the setting has to
    // equal one, not just differ from zero.
    world.store.DeleteAll();
    if (c.set) world.store.SetInt("Sound", c.value);
    sm->ButtonClick->Stop();
    sm->ButtonOnclick();
    SCOPED_TRACE(testing::Message() << "Sound " << (c.set ? std::to_string(c.value) : "missing"));
    EXPECT_EQ(buttons().isPlaying(), c.plays);
    EXPECT_EQ(buttons().clip, sm->Clickbtn_sound) << "the clip is put on the source either way";
  }
}

TEST_F(Sounds, TheWaveWarningFollowsMusicNotSound) {
  world.store.SetInt("Sound", 0);
  world.store.SetInt("Music", 1);
  sm->Before_EnemySound();
  EXPECT_TRUE(buttons().isPlaying());
  sm->ButtonClick->Stop();
  world.store.SetInt("Sound", 1);
  world.store.SetInt("Music", 0);
  sm->Before_EnemySound();
  EXPECT_FALSE(buttons().isPlaying());
}

TEST_F(Sounds, EffectsSharingASourceCutEachOtherOff) {
  sm->ButtonOnclick();
  sm->SellGunSound();
  EXPECT_EQ(buttons().playingClip(), sm->Sound_SellGun);
  EXPECT_EQ(buttons().playCount, 2);
}

TEST_F(Sounds, RandomizeSfxDrawsAClipAndAPitchThatStays) {
  const auto only = NamedClip("shot/1/0");
  // The pitch is random, so twenty draws probe the range; offering a single clip makes the clip
  // itself predictable.
  for (int i = 0; i < 20; ++i) {
    sm->RandomizeSfx({only});
    const engine::AudioSource& efx = *sm->efxSource;
    EXPECT_EQ(efx.playingClip(), only);
    EXPECT_GE(efx.pitch, 0.95f);
    EXPECT_LE(efx.pitch, 1.05f);
  }
  const float pitch = sm->efxSource->pitch;
  sm->PlaySingle(NamedClip("coin"));
  EXPECT_EQ(sm->efxSource->pitch, pitch);
}

TEST_F(Sounds, DeathSoundsComeFromTheKindsSet) {
  sm->enemySound = {{{NamedClip("death/1/0")}}, {{NamedClip("death/2/0"), NamedClip("death/2/1")}}};
  for (int i = 0; i < 10; ++i) {
    // The kind is a zero-based index: 1 picks the second set, whose names begin with the eight
    // characters death/2/.
    sm->RandomEnemySound(1);
    EXPECT_EQ(sm->enemySource->playingClip()->name.substr(0, 8), "death/2/");
  }
}

TEST_F(Sounds, MissingSoundsPlayNothingAndAreReportedOnce) {
  store_test::LogCapture log;
  const int before = sm->enemySource->playCount;
  for (int i = 0; i < 3; ++i) {
    sm->RandomEnemySound(7);  // the table has one set
    sm->RandomEnemySound(-1);
  }
  // With one set in the table, the empty set pushed here gets index 1.
  sm->enemySound.push_back({});
  sm->RandomEnemySound(1);  // a set without clips
  sm->RandomizeSfx({});
  sm->RandomizeSfx({});
  EXPECT_EQ(sm->enemySource->playCount, before);
  EXPECT_EQ(sm->efxSource->playCount, 0);
  const std::string text = log.text();
  auto count = [&](const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
      ++n;
    return n;
  };
  // Three calls for 7 and three for -1 leave one line each, so reports are limited per index and
  // not overall.
  EXPECT_EQ(count("no death-sound set 7"), 1) << text;
  EXPECT_EQ(count("no death-sound set -1"), 1) << text;
  EXPECT_EQ(count("death-sound set 1 holds no clips"), 1) << text;
  EXPECT_EQ(count("RandomizeSfx was given no clips"), 1) << text;
}

TEST(SoundManagerInstance, EachSceneServesItsOwn) {
  BattleWorld first;
  first.Load();
  // Ids are compared because a new manager could land at the old one's address.
  const engine::ObjectId old = first.sound.id();
  EXPECT_EQ(SoundManager::instance.get(), first.sound.get());
  first.engine.LoadSceneNow("Battle");  // the builder points `sound` at the new scene's
  EXPECT_NE(SoundManager::instance.id(), old);
  EXPECT_EQ(SoundManager::instance.get(), first.sound.get());
}

}  // namespace
