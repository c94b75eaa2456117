/*
 * Exercises the settings page and checks the stored value, which buttons show and what happens to
 * the running game. A starting value goes into the store before the scene is loaded, so that the
 * scene starts from it. A button is named for the state it shows: pressing btn_MusicOn turns music
 * off, and btn_MusicOff takes its place. In a level the page also governs timeScale, which is 1
 * while something pops in and 0 while the battle is held. The last test goes through two whole
 * launches instead.
 */
#include "frontend/MainSetting.h"

#include <gtest/gtest.h>

#include "battle/GameManagerBehavior.h"
#include "core/ProgressDefaults.h"
#include "core/SoundManager.h"
#include "platform/RecordingVibration.h"
#include "services/DataManager.h"
#include "tests/frontend/GameWorld.h"
#include "tests/support/GameScript.h"
#include "towers/Control_PlayGame.h"

namespace {

using vornhold::MainSetting;

// The settings page, in the menu or in the first level.
class SettingsPage : public frontend_test::GameWorld {
 protected:
  SettingsPage() {
    vornhold::WriteFirstRunValues(store);
    store.SetInt("Grade", 1);
    store.SetInt("TutNum", 1);  // the map has been visited: no more settings defaults
    engine.SetService<vornhold::platform::Vibration>(&vibration);
  }
  // The vibration member is destroyed before the engine in the base class, so the service pointer
  // is cleared while both still exist.
  ~SettingsPage() override { engine.SetService<vornhold::platform::Vibration>(nullptr); }

  MainSetting& page() { return Get<MainSetting>(); }
  // Switches the panel on directly, without the button that leads to it, and gives the pop-in 0.55
  // s to end. In a level timeScale is 0 after that.
  void Open() {
    page().panel_Setting->SetActive(true);
    Run(0.55);
  }
  bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject().activeSelf(); }
  engine::GameObject& grid() { return *Get<vornhold::GameManagerBehavior>().GridMap; }
  engine::AudioSource& music() { return *vornhold::SoundManager::instance->musicSource; }

  vornhold::platform::RecordingVibration vibration;
};

TEST_F(SettingsPage, TheGridButtonsShowTheStoredGrid) {
  struct Case {
    int32_t grid;
    bool gridOn, alwaysOn;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    store.SetInt("Grid", c.grid);
    Load("GameMenu");
    Open();
    EXPECT_EQ(Shown(page().btn_GridOn), c.gridOn);
    EXPECT_EQ(Shown(page().btn_AlwayOn), c.alwaysOn);
  }
}

TEST_F(SettingsPage, AGridValueTheGameNeverWritesLeavesTheButtonsAsTheSceneHasThem) {
  store.SetInt("Grid", 7);
  Load("GameMenu");
  const bool gridOn = Shown(page().btn_GridOn), alwaysOn = Shown(page().btn_AlwayOn);
  Open();
  EXPECT_EQ(Shown(page().btn_GridOn), gridOn);
  EXPECT_EQ(Shown(page().btn_AlwayOn), alwaysOn);
}

TEST_F(SettingsPage, GridAndAlwaysMoveTheSettingAndTheLevelsOverlay) {
  struct Case {
    const char* name;
    int32_t before;
    // A pointer to member lets the table name a button before a page exists; it is applied to the
    // page found after each Load.
    engine::Ref<engine::Button> MainSetting::*press;
    int32_t after;
    bool gridOn, alwaysOn, overlay;
  } cases[] = {
      {"Always off goes to never, not to dragging", 2, &MainSetting::btn_AlwayOn, 0, false, false,
       false},
      {"Grid on while Always was on", 2, &MainSetting::btn_GridOff, 1, true, false, false},
      {"Always on", 1, &MainSetting::btn_AlwayOff, 2, false, true, true},
      {"Grid off", 1, &MainSetting::btn_GridOn, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.SetInt("Grid", c.before);
    Load(1);
    Open();
    // The pressed button must be on screen for the stored value: at 2 both btn_AlwayOn and
    // btn_GridOff are, leading to 0 and 1. The overlay is active only at 2, so at 1 the grid is on
    // while the overlay stays hidden.
    Click(page().*c.press);
    EXPECT_EQ(store.GetInt("Grid"), c.after);
    EXPECT_EQ(Shown(page().btn_GridOn), c.gridOn);
    EXPECT_EQ(Shown(page().btn_AlwayOn), c.alwaysOn);
    EXPECT_EQ(grid().activeSelf(), c.overlay);
  }
}

TEST_F(SettingsPage, MusicComesBackWithTheMusicOfWhereThePlayerIs) {
  for (const auto& [scene, clip] :
       {std::pair{"GameMenu", "music/map"}, std::pair{"Level01", "music/battle"}}) {
    SCOPED_TRACE(scene);
    store.SetInt("Music", 1);
    Load(scene);
    Open();
    Click(page().btn_MusicOn);
    EXPECT_EQ(store.GetInt("Music"), 0);
    EXPECT_FALSE(music().isPlaying());
    // Click needs a reachable target, so this press also proves that the first one swapped the
    // buttons.
    Click(page().btn_MusicOff);
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().playingClip()->name, clip);
  }
}

TEST_F(SettingsPage, SoundAndVibrationToggleAndTurningVibrationOnBuzzesOnce) {
  Load("GameMenu");
  Open();
  Click(page().btn_SoundOn);
  EXPECT_EQ(store.GetInt("Sound"), 0);
  Click(page().btn_SoundOff);
  EXPECT_EQ(store.GetInt("Sound"), 1);
  Click(page().btn_VibrateOn);
  EXPECT_EQ(store.GetInt("Vibrate"), 0);
  // The count runs over the whole test, so 0 here also rules out a buzz from opening the page or
  // from the sound buttons.
  EXPECT_EQ(vibration.count(), 0);
  Click(page().btn_VibrateOff);
  EXPECT_EQ(store.GetInt("Vibrate"), 1);
  EXPECT_EQ(vibration.count(), 1);
}

TEST_F(SettingsPage, InALevelItHoldsTheBattlePausedUntilBack) {
  Load(1);
  Click(Get<vornhold::Control_PlayGame>().btn_pause);
  ASSERT_EQ(engine.time().timeScale, 0);
  Click(Get<vornhold::Control_PlayGame>().btn_Setting);
  EXPECT_EQ(engine.time().timeScale, 1) << "so the pop-in can play";
  Run(0.55);
  EXPECT_EQ(engine.time().timeScale, 0);
  // A direct write leaves an unsaved change, so the dirty check below has something for Back to
  // flush.
  store.SetInt("Sound", 0);
  Click(page().btn_Back);
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_FALSE(page().panel_Setting->activeSelf());
  EXPECT_FALSE(store.dirty()) << "leaving the page flushes the store";
}

TEST_F(SettingsPage, BackBeforeThePopInEndsLeavesTheBattleRunning) {
  Load(1);
  page().panel_Setting->SetActive(true);
  engine.Tick();
  Click(page().btn_Back);
  // Longer than the 0.55 s allowed for a full pop-in, so a pause still due from it would have come
  // by now and left timeScale at 0.
  Run(0.6);
  EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(SettingsPage, ResetInALevelRestoresNormalSpeedBeforeTheDialogPopsIn) {
  Load(1);
  Open();
  ASSERT_EQ(engine.time().timeScale, 0);
  Click(page().btn_Reset);
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_TRUE(page().panel_Reset->activeSelf());
  EXPECT_GT(page().panel_Reset->transform().localScale.x, 1.1f) << "popping in from 1.2";
  Run(0.55);
  EXPECT_FLOAT_EQ(page().panel_Reset->transform().localScale.x, 1);
}

TEST_F(SettingsPage, ItWritesTheDefaultsOnlyWhileTheTutorialCounterIsZero) {
  // Also removes the TutNum written by the fixture, which would otherwise keep the defaults from
  // being written.
  store.DeleteAll();
  store.SetInt("FirstOnApp", 1);  // no first-run values on this visit
  Load("GameMenu");
  Open();
  EXPECT_EQ(store.GetInt("Grid"), 1);
  // The running counter is what the page asks, not the store.
  vornhold::DataManager::Instance()->SetCheckTutorial(1);
  store.DeleteAll();
  store.SetInt("FirstOnApp", 1);
  Load("GameMenu");
  Open();
  EXPECT_EQ(store.Find("Grid"), nullptr);
}

}  // namespace

namespace {

// A setting chosen on the title's page, before the level map was ever
// opened, is still the player's on the next launch.
TEST(SettingsAcrossLaunches, AChoiceMadeBeforeTheMapWasOpenedIsKept) {
  // Both launches use this one object, so the second finds the store the first left behind. TutNum
  // is still 0 when the first ends, so the second could still write defaults; Music and Vibrate
  // must stay 0 all the same.
  const testing_support::ScriptedGame game;
  const auto first = game.Run(R"(
wait 1
click StartGame.btn_Setting
wait 0.6
click MainSetting.btn_MusicOn
click MainSetting.btn_VibrateOn
click MainSetting.btn_Back
expect store Music == 0
expect store TutNum == 0
)");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const auto second = game.Run(R"(
wait 1
click StartGame.btn_Setting
wait 0.6
expect store Music == 0
expect store Vibrate == 0
expect store Sound == 1
expect active MainSetting.btn_MusicOn false
expect active MainSetting.btn_SoundOn true
)");
  EXPECT_EQ(second.exitCode, 0) << second.errors;
}

}  // namespace
