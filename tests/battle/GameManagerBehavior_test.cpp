/*
 * Checks the level manager in a scene built by BattleWorld: its setters and labels, the starting
 * values of each grade, defeat, music and the menu. LevelState runs one frame after loading,
 * because the starting money and health arrive with that frame. Menu loads level 0 with an
 * achievements page and a badge, and looks at the music straight after the load. Tests that walk
 * through a table of cases make a new BattleWorld for each, so that neither the store nor a hidden
 * label carries over.
 */
#include "battle/GameManagerBehavior.h"

#include <gtest/gtest.h>

#include "core/AchievementList.h"
#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using battle_test::Ref;

class LevelState : public ::testing::Test {
 protected:
  // Settings and store keys have to be changed before this call, since the scene is both built and
  // started here.
  void Load() {
    world.Load();
    world.Frames(1);  // Start: the grade's money and health
  }
  // Dereferences what Build() filled in, so it may be called only after Load().
  vornhold::GameManagerBehavior& gm() { return *world.gm; }
  BattleWorld world;
};

// The fixed text around each number is compared exactly, including the space at the end of "KILL 3
// ".
TEST_F(LevelState, SettersStoreTheValueAndRefreshTheirLabels) {
  Load();
  gm().MONEY(200);
  gm().Score(1234);
  gm().MaxWave(5);
  gm().KillInLevel(3);
  EXPECT_EQ(world.moneyLabel->text, "$ 200");
  EXPECT_EQ(world.scoreLabel->text, "1234");
  EXPECT_EQ(world.waveMax->text, "/ 5");
  EXPECT_EQ(world.killed->text, "KILL 3 ");
  EXPECT_EQ(gm().MONEY(), 200);
  EXPECT_EQ(gm().KillInLevel(), 3);
}

// KilledText is unset here, so the setter has to skip the label and still keep the count.
TEST_F(LevelState, KillCountWorksWithoutItsLabel) {
  world.withKilledText = false;
  Load();
  gm().KillInLevel(4);
  EXPECT_EQ(gm().KillInLevel(), 4);
}

struct WaveCase {
  int32_t maxWave, wave;
  const char* label;  // nullptr: the final-wave banner instead
};

// Waves count from 0 and the label shows one more, so with a maximum of 5, wave 3 reads "WAVE 4 "
// while wave 4 is already the last and brings the banner, as does wave 5. A maximum of 0 is the
// exception: wave 0 still gets its label.
TEST_F(LevelState, WaveLabelOrFinalWaveBanner) {
  const WaveCase cases[] = {{5, 3, "WAVE 4 "}, {5, 4, nullptr}, {5, 5, nullptr},
                            {0, 0, "WAVE 1 "}, {1, 0, nullptr}, {1, 1, nullptr}};
  for (const WaveCase& c : cases) {
    // Once hidden, the wave labels stay hidden, so a world shared between cases would let an
    // earlier banner case spoil a later label case.
    BattleWorld w;
    w.Load();
    w.Frames(1);
    w.gm->MaxWave(c.maxWave);
    w.gm->Wave(c.wave);
    SCOPED_TRACE(testing::Message() << "max " << c.maxWave << " wave " << c.wave);
    EXPECT_EQ(w.finalwave->gameObject().activeSelf(), c.label == nullptr);
    EXPECT_EQ(w.waveLabel->gameObject().activeSelf(), c.label != nullptr);
    EXPECT_EQ(w.waveMax->gameObject().activeSelf(), c.label != nullptr);
    if (c.label) {
      EXPECT_EQ(w.waveLabel->text, c.label);
    }
  }
}

// Going back from the last wave to wave 2 hides the banner and updates the label's text but does
// not switch the labels on again, so in the end none of the three is showing.
TEST_F(LevelState, HiddenWaveLabelsStayHidden) {
  Load();
  gm().MaxWave(5);
  gm().Wave(4);
  gm().Wave(2);
  EXPECT_EQ(world.waveLabel->text, "WAVE 3 ");
  EXPECT_FALSE(world.waveLabel->gameObject().activeSelf());
  EXPECT_FALSE(world.waveMax->gameObject().activeSelf());
  EXPECT_FALSE(world.finalwave->gameObject().activeSelf());
}

struct StartCase {
  int32_t level, grade;
  int32_t money, health;
  const char* caption;
  // Compared with MaxWave(), which holds the kill target after the start; 0 for levels that have
  // none.
  int32_t killTarget;
};

// Money and health are the entries at grade - 1: grade 3 takes money[2] = 160 and health[2] = 10.
// Among these levels 4, 9, 13 and 20 have a kill target, and level 4 shows that it differs by
// grade, 120 on easy and 130 on medium.
TEST_F(LevelState, StartTakesTheGradesValuesCaptionAndKillTarget) {
  const StartCase cases[] = {
      {7, 3, 160, 10, "LEVEL 7 - HARD", 0},     {4, 2, 180, 15, "LEVEL 4 - MEDIUM", 130},
      {4, 1, 200, 20, "LEVEL 4 - EASY", 120},   {9, 3, 160, 10, "LEVEL 9 - HARD", 135},
      {13, 1, 200, 20, "LEVEL 13 - EASY", 155}, {20, 3, 160, 10, "LEVEL 20 - HARD", 150},
      {5, 2, 180, 15, "LEVEL 5 - MEDIUM", 0},
  };
  for (const StartCase& c : cases) {
    BattleWorld w;
    w.scenesValue = c.level;
    w.store.SetInt("Grade", c.grade);
    w.Load();
    w.Frames(1);
    SCOPED_TRACE(testing::Message() << "level " << c.level << " grade " << c.grade);
    EXPECT_EQ(w.gm->MONEY(), c.money);
    EXPECT_EQ(w.gm->Health(), c.health);
    EXPECT_EQ(w.healthLabel->text, std::to_string(c.health));
    EXPECT_EQ(w.caption->text, c.caption);
    EXPECT_EQ(w.gm->MaxWave(), c.killTarget);
    EXPECT_EQ(w.gm->Wave(), 0);
    EXPECT_EQ(w.scoreLabel->text, "0");
    EXPECT_FALSE(w.shake->shaking) << "raising health from 0 does not shake";
  }
}

// Grade 0 picks no entry, so health stays at 0. It never fell to 0, so this must not end the game.
TEST_F(LevelState, GradeOutsideOneToThreeSetsNoCaptionAndNoTarget) {
  world.scenesValue = 4;
  world.store.SetInt("Grade", 0);
  Load();
  EXPECT_EQ(world.caption->text, "");
  EXPECT_EQ(gm().MaxWave(), 0);
  EXPECT_EQ(gm().Health(), 0);
  EXPECT_FALSE(gm().gameOver) << "no starting health is not a defeat";
}

// The grid is built inactive; a setting of 2 turns it on at the start, and 1 leaves it hidden.
TEST_F(LevelState, GridKeptVisibleOnlyWhenGridIsTwo) {
  world.store.SetInt("Grid", 2);
  Load();
  EXPECT_TRUE(world.grid->activeSelf());
  BattleWorld dragOnly;
  dragOnly.store.SetInt("Grid", 1);
  dragOnly.Load();
  dragOnly.Frames(1);
  EXPECT_FALSE(dragOnly.grid->activeSelf());
}

// Health below zero is shown as 0. The first drop below zero ends the game and raises DefeatTimes
// to 1; the second, to -2, must leave that count alone.
TEST_F(LevelState, DefeatIsDeclaredOnceWithTheCameraShakeEveryTime) {
  Load();
  gm().Health(2);
  gm().Health(-1);
  EXPECT_EQ(world.healthLabel->text, "0");
  EXPECT_TRUE(world.shake->shaking);
  EXPECT_TRUE(gm().gameOver);
  EXPECT_EQ(world.store.GetInt("DefeatTimes"), 1);
  EXPECT_TRUE(world.defeatPanel->activeSelf());

  world.Frames(90);  // the 1.5 s slide
  EXPECT_EQ(world.defeatPanel->rectTransform()->anchoredPosition, (engine::Vec2{0, 0}));

  // Cleared by hand, so that a true value below can only come from the second hit.
  world.shake->shaking = false;
  gm().Health(-2);
  EXPECT_EQ(world.healthLabel->text, "0");
  EXPECT_TRUE(world.shake->shaking) << "a further hit still shakes";
  EXPECT_EQ(world.store.GetInt("DefeatTimes"), 1) << "and counts nothing";
}

TEST_F(LevelState, EnablingPlaysTheLevelMusicForAnyNonZeroSetting) {
  for (int32_t music : {0, 1, 2}) {
    BattleWorld w;
    w.store.SetInt("Music", music);
    // Set to something other than 1 so that the last check proves the load resets it.
    w.engine.time().timeScale = 2;
    w.Load();
    engine::AudioSource& source = *w.sound->musicSource;
    SCOPED_TRACE(music);
    EXPECT_EQ(source.isPlaying(), music != 0);
    if (music != 0) {
      EXPECT_EQ(source.playingClip()->name, "music/battle");
    }
    EXPECT_EQ(w.engine.time().timeScale, 1);
  }
}

// The achievements page as the badge sees it.
class FakeAchievements : public engine::Component, public vornhold::AchievementList {
  VH_COMPONENT(FakeAchievements)
 public:
  std::vector<vornhold::Achievement> records;
  const std::vector<vornhold::Achievement>& achievementRecords() const override { return records; }
};

class Menu : public ::testing::Test {
 protected:
  void Load() {
    // Level 0 is the menu: the manager plays the map music and starts no level.
    world.scenesValue = 0;
    // Runs inside Build() after gm is set and before the components wake, so the page and the
    // badge are in place when the manager first needs them.
    world.extra = [this](engine::Scene& scene) {
      engine::GameObject& panel = scene.CreateObject("AchievementsPanel");
      auto& list = panel.AddComponent<FakeAchievements>();
      // The third field is the store key that holds the progress and the fifth the amount needed,
      // so the first record needs CountAllEnemiesIsKilled to reach 10. A record's position gives
      // its claim key: the golem, at index 1, is claimed through "Achi1".
      list.records = {{"Kill 10", "", "CountAllEnemiesIsKilled", 50, 10, ""},
                      {"Kill a golem", "", "KillGolem", 80, 1, ""},
                      {"Win", "", "WinEasy", 20, 1, ""}};
      engine::GameObject& badge = scene.CreateObject("RedCircle");
      badge.SetActive(false);
      engine::GameObject& count = badge.CreateChild("Text_Achi");
      count.AddRectTransform();
      world.gm->panel_Achi = &panel;
      world.gm->RedCircle = &badge;
      world.gm->Text_Achi = &count.AddComponent<engine::Text>();
      // A marker that tells an untouched label from one cleared to the empty string.
      world.gm->Text_Achi->text = "?";
    };
    world.Load();
  }
  BattleWorld world;
};

TEST_F(Menu, FirstRunWritesTheDefaultsSavesPlaysTheMusicAndLeavesTheBadgeAlone) {
  // This also removes the sound, music and grade keys that the world's constructor wrote.
  world.store.DeleteAll();  // a fresh install: "Music" reads 0 until the first run writes it
  Load();
  ASSERT_TRUE(world.sound->musicSource->isPlaying()) << "a new player hears the menu music";
  EXPECT_EQ(world.sound->musicSource->playingClip()->name, "music/map");
  EXPECT_EQ(world.store.GetInt("FirstOnApp"), 1);
  EXPECT_EQ(world.store.GetInt("Money"), 500);
  EXPECT_EQ(world.store.GetString("NumberGun"), "10000");
  EXPECT_EQ(world.store.GetInt("Grid"), 1);
  EXPECT_FALSE(world.store.dirty()) << "saved";
  // Two seconds, twice the wait before the badge is counted, so a "?" still there means no count
  // was made.
  world.Frames(120);
  EXPECT_EQ(world.gm->Text_Achi->text, "?");
  EXPECT_EQ(world.gm->MONEY(), 0) << "the menu has no level start";
}

// Of the three records, 12 kills out of 10 is reached and unclaimed, the golem is reached but
// claimed, and the win is not reached. The badge therefore shows 1.
TEST_F(Menu, LaterStartsPlayTheMapMusicAndCountClaimableAchievementsAfterOneSecond) {
  world.store.SetInt("FirstOnApp", 1);
  world.store.SetInt("CountAllEnemiesIsKilled", 12);
  world.store.SetInt("KillGolem", 3);
  world.store.SetInt("Achi1", 1);  // the golem one is claimed
  world.store.SetInt("WinEasy", 0);
  Load();
  EXPECT_EQ(world.sound->musicSource->playingClip()->name, "music/map");
  world.Frames(59);
  EXPECT_EQ(world.gm->Text_Achi->text, "?") << "not before the second is over";
  world.Frames(1);
  EXPECT_EQ(world.gm->Text_Achi->text, "1");
  EXPECT_TRUE(world.gm->RedCircle->activeSelf());

  // Claims the last open achievement. LoadAchi() starts the one-second wait again, after which a
  // count of zero empties the text and hides the badge.
  world.store.SetInt("Achi0", 1);
  world.gm->LoadAchi();
  world.Frames(60);
  EXPECT_EQ(world.gm->Text_Achi->text, "");
  EXPECT_FALSE(world.gm->RedCircle->activeSelf());
}

}  // namespace
