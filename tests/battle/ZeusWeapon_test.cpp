/*
 * Plays a level in a simulated battle, pays for the strike with gems or a finished video, and
 * checks the charge, the pace of the kills and the locked button. A test calls Load first, because
 * the enemy templates and the path do not exist before it; then it clicks, spawns and steps the
 * world by frames. Results come from the progress store, world.gm and static flags of ZeusWeapon,
 * which outlive a single level.
 */
#include "battle/ZeusWeapon.h"

#include <gtest/gtest.h>

#include "battle/SupportAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using battle_test::Ref;
using engine::GameObject;
using vornhold::SupportAnimation;
using vornhold::ZeusWeapon;

constexpr int kFramesPerSecond = 60;

// A level with the weapon's button and the strike object, wired the way the
// level scene wires them, and a long road for the enemies.
class SpecialWeapon : public ::testing::Test {
 protected:
  void SetUp() override {
    // Being static, the flag would carry a video request from one test into the next.
    ZeusWeapon::isClickVideoAds = 0;
    world.extra = [this](engine::Scene& scene) {
      GameObject& strikeObject = scene.CreateObject("SupportAnimation");
      auto& animator = strikeObject.AddComponent<engine::Animator>();
      animator.states = {engine::AnimatorState{"Idle", 1, true, {}, {}}};
      strike = &strikeObject.AddComponent<SupportAnimation>();
      GameObject& buttonObject = scene.CreateObject("ZeusBtn");
      buttonObject.AddRectTransform();
      buttonObject.AddComponent<engine::Animator>();
      button = &buttonObject.AddComponent<engine::Button>();
      gems = &buttonObject.CreateChild("Gems");
      free = &buttonObject.CreateChild("Free");
      gems->SetActive(false);
      free->SetActive(false);
      weapon = &buttonObject.AddComponent<ZeusWeapon>();
      weapon->ZeusBtn = button;
      weapon->Gems = gems;
      weapon->Free = free;
      strike->ZeusBtn_OrDropBombBtn = &buttonObject;
    };
  }
  void Load(int32_t storedGems) {
    world.store.SetInt("Gems", storedGems);
    world.Load();
    world.Frames(1);
    // The last two numbers are the money and score of a kill: twenty grunts bring 20 * 5 = 100 and
    // 20 * 10 = 200.
    grunt = world.EnemyTemplate("1Enemy", 100, 0.5f, 5, 10);
    blob = world.EnemyTemplate("9sEnemy", 40, 0.5f, 2, 3);
    splitter = world.EnemyTemplate("9Enemy", 100, 0.5f, 5, 10, blob);
    path = world.MakePath({{-50, 0}, {50, 0}});
  }
  int EnemiesOnField() {
    return static_cast<int>(world.engine.FindGameObjectsWithTag("Enemy").size());
  }
  void Spawn(int n, engine::TemplateRef kind) {
    for (int i = 0; i < n; ++i) world.SpawnEnemy(kind, path);
  }
  // Seconds from the payment to the first kill: the window opens after 0.5 s
  // and the strike loop starts 0.2 s later.
  void UntilTheFirstPass() {
    // (0.5 + 0.2) * 60 is 42 frames; the extra one makes up for a product that lands just under 42
    // and is cut to 41.
    world.Frames(static_cast<int>((SupportAnimation::kOpenDelaySeconds +
                                   SupportAnimation::kFirstPassDelaySeconds) *
                                  kFramesPerSecond) +
                 1);
  }

  BattleWorld world;
  Ref<SupportAnimation> strike;
  Ref<ZeusWeapon> weapon;
  Ref<engine::Button> button;
  Ref<GameObject> gems, free;
  engine::TemplateRef grunt = nullptr, blob = nullptr, splitter = nullptr;
  vornhold::Path path;
};

TEST_F(SpecialWeapon, GemsPayWhenThereAreSevenOrMoreAndAVideoIsAskedForOtherwise) {
  struct Case {
    int32_t gems;
    bool paysWithGems;
    int32_t gemsAfter;
  };
  // A strike costs seven gems, so 7 leaves 0 and 20 leaves 13; with 6 nothing is taken and the
  // click raises isClickVideoAds instead.
  for (const Case& c : {Case{7, true, 0}, Case{20, true, 13}, Case{6, false, 6}}) {
    SCOPED_TRACE(c.gems);
    // The three cases share one fixture, so SetUp does not run between them and the reset is done
    // by hand. DeleteAll empties the store, so Grade is written after it and before Load.
    world.store.DeleteAll();
    world.store.SetInt("Grade", 1);
    ZeusWeapon::isClickVideoAds = 0;
    Load(c.gems);
    EXPECT_EQ(gems->activeSelf(), c.paysWithGems) << "the gems badge";
    EXPECT_TRUE(button->interactable);
    weapon->ZeusWeaponClicked();
    EXPECT_EQ(world.store.GetInt("Gems"), c.gemsAfter);
    EXPECT_EQ(ZeusWeapon::isClickVideoAds, c.paysWithGems ? 0 : 1);
    EXPECT_EQ(button->interactable, !c.paysWithGems) << "locked once paid";
    if (c.paysWithGems) {
      // No frame has run since the click, so the save has to happen inside it.
      EXPECT_FALSE(world.store.dirty()) << "the payment is saved at once";
    }
    // One second lies past the 0.5 s delay and before the window shuts. The 6-gem case follows two
    // that left isTapZeus true, so it also fails if the flag outlives a level.
    world.Frames(kFramesPerSecond);
    EXPECT_EQ(ZeusWeapon::isTapZeus, c.paysWithGems) << "the strike window";
  }
}

TEST_F(SpecialWeapon, AFinishedVideoPaysTheStrikeWithoutTakingGems) {
  Load(3);
  weapon->ZeusWeaponClicked();
  ASSERT_EQ(ZeusWeapon::isClickVideoAds, 1);
  weapon->VideoAdCallBack();
  EXPECT_EQ(ZeusWeapon::isClickVideoAds, 0);
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(gems->activeSelf());
  EXPECT_FALSE(free->activeSelf());
  EXPECT_EQ(world.store.GetInt("Gems"), 3);
  Spawn(2, grunt);
  UntilTheFirstPass();
  // One enemy dies a frame, so two grunts need the first pass and the frame after it, with one to
  // spare.
  world.Frames(2);
  EXPECT_EQ(EnemiesOnField(), 0);
}

// Twenty enemies, a 3 s window at 60 frames a second: one dies a frame, each
// paying its value and score once and counting once.
TEST_F(SpecialWeapon, TheWindowKillsOneEnemyAFrameAndPaysEachOnce) {
  Load(7);
  Spawn(20, grunt);
  const int32_t money = world.gm->MONEY();
  const int32_t score = world.gm->Score();
  weapon->ZeusWeaponClicked();
  int frames = 0;
  while (EnemiesOnField() == 20 && frames < 2 * kFramesPerSecond) {
    world.Frames(1);
    ++frames;
  }
  int last = EnemiesOnField();
  ASSERT_EQ(last, 19) << "the first kill, alone in its frame";
  EXPECT_NEAR(frames / double(kFramesPerSecond),
              SupportAnimation::kOpenDelaySeconds + SupportAnimation::kFirstPassDelaySeconds,
              2.0 / kFramesPerSecond);
  while (last > 0) {
    world.Frames(1);
    const int now = EnemiesOnField();
    // A frame without a kill fails here at once, so the loop cannot run on forever.
    ASSERT_EQ(now, last - 1) << "one kill a frame";
    last = now;
  }
  EXPECT_TRUE(ZeusWeapon::isTapZeus) << "twenty frames are well inside the window";
  EXPECT_EQ(world.gm->MONEY(), money + 20 * 5);
  EXPECT_EQ(world.gm->Score(), score + 20 * 10);
  EXPECT_EQ(world.gm->KillInLevel(), 20);
  EXPECT_EQ(world.store.GetInt("CountAllEnemiesIsKilled"), 20);
}

TEST_F(SpecialWeapon, TheWindowShutsAfterItsTimeAndNeverOpensAgain) {
  // Fourteen gems would cover two strikes; the 7 left at the end show that one was charged.
  Load(14);
  weapon->ZeusWeaponClicked();
  world.Frames(static_cast<int>((SupportAnimation::kOpenDelaySeconds + weapon->TimeAttack) *
                                kFramesPerSecond) +
               2);
  EXPECT_FALSE(ZeusWeapon::isTapZeus);
  Spawn(3, grunt);
  world.Frames(kFramesPerSecond);
  EXPECT_EQ(EnemiesOnField(), 3) << "enemies after the window are safe";
  EXPECT_FALSE(button->interactable) << "the button stays locked for the level";
  EXPECT_EQ(world.store.GetInt("Gems"), 7);
}

TEST_F(SpecialWeapon, AStruckSplitterDoesNotSplit) {
  Load(7);
  Spawn(1, splitter);
  weapon->ZeusWeaponClicked();
  UntilTheFirstPass();
  world.Frames(3);
  // A split would leave blobs on the field or, had the strike caught them too, raise the kill
  // count above 1.
  EXPECT_EQ(EnemiesOnField(), 0);
  EXPECT_EQ(world.store.GetInt("CountAllEnemiesIsKilled"), 1);
}

}  // namespace
