/*
 * Resets the game from inside a level and compares the whole store with one built by the first-run
 * writers. The fixture visits the menu and the map first, then overwrites the store with progress,
 * and only then loads the level, so the dialog opens over a well-used game. After the reset the
 * test presses Start again, because the reference store also counts the map as visited.
 */
#include "frontend/ResetGame.h"

#include <gtest/gtest.h>

#include "core/ProgressDefaults.h"
#include "core/StoreKeys.h"
#include "frontend/MainSetting.h"
#include "frontend/StartGame.h"
#include "services/DataManager.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::ResetGame;

// Progress of a player some way into the game, reset from a level.
class ResetFromALevel : public frontend_test::GameWorld {
 protected:
  ResetFromALevel() {
    // The first menu visit of this run, as a fresh install makes it.
    Load("GameMenu");
    Run(1.0);
    Click(Get<vornhold::StartGame>().btn_Start);
    Run(1.1);
    vornhold::WriteShopInitialValues(store);
    // Progress keys of several kinds get the same value; the StarCount of 3 is what the Back test
    // later expects to find untouched.
    for (const char* key : {"StarLevel_0", "StarCount", "CountLevelPass", "WinHard", "Gems",
                            "VictoryTimes", "Achi0", "KillGolem"})
      store.SetInt(key, 3);
    store.SetFloat("Machine1Damage", 1.5f);
    store.SetFloat("StarMachineTower", 3);
    store.SetString("_timer", "Standby");
    store.SetString("NumberGun", "12300");
    store.SetString("Bought", "12");
    store.SetInt("Music", 0);
    store.SetInt("Grid", 2);
    store.SetInt("Level", 0);
    store.SetInt("Grade", 3);
    Load(1);
  }
  ResetGame& dialog() { return Get<ResetGame>(); }
  void OpenDialog() {
    Get<vornhold::MainSetting>().panel_Setting->SetActive(true);
    Run(0.55);
    Click(Get<vornhold::MainSetting>().btn_Reset);
    Run(0.55);
  }
};

TEST_F(ResetFromALevel, ResetLeavesTheStoreAsAFirstRunLeavesIt) {
  OpenDialog();
  Click(dialog().Reset);
  EXPECT_FALSE(store.dirty()) << "the reset values are flushed";
  EXPECT_EQ(Scene(), "GameMenu") << "loaded at once, without the gates";
  Run(1.0);  // the title drops in
  Click(Get<vornhold::StartGame>().btn_Start);
  Run(1.1);

  engine::ProgressStore firstRun;
  vornhold::WriteFirstRunValues(firstRun);
  vornhold::WriteShopInitialValues(firstRun);
  // Pressing Start after the reset opens the map, which moves this counter to 1, so the reference
  // needs it too.
  firstRun.SetInt("TutNum", 1);
  std::map<std::string, std::string> expected, actual;
  auto text = [](const engine::ProgressStore::Value& v) {
    // Values are compared as text, yet a whole number and a float stay apart: Int 1 becomes "1"
    // and Float 1 becomes "1.000000". Comparing full maps catches missing and extra keys as well
    // as wrong values.
    return v.kind == engine::ProgressStore::Kind::Int     ? std::to_string(v.i)
           : v.kind == engine::ProgressStore::Kind::Float ? std::to_string(v.f)
                                                          : v.s;
  };
  for (const auto& [key, value] : firstRun.Entries()) expected[key] = text(value);
  // AdsFlag is left out on this side only, so the comparison also fails if the first-run writers
  // ever start to store it.
  for (const auto& [key, value] : store.Entries())
    if (key != "AdsFlag") actual[key] = text(value);
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(store.GetFloat("Machine1Damage"), 1.0f) << "the factors read 1.0 at once";
  EXPECT_EQ(store.GetString("_timer"), "") << "the daily gift is claimable again";
  EXPECT_EQ(vornhold::DataManager::Instance()->CheckTutorial(), 1);
}

TEST_F(ResetFromALevel, BackClosesTheDialogAndKeepsEverything) {
  OpenDialog();
  Click(dialog().Back);
  EXPECT_FALSE(dialog().Panel_Reset->activeSelf());
  EXPECT_TRUE(Get<vornhold::MainSetting>().panel_Setting->activeSelf());
  EXPECT_EQ(store.GetInt("StarCount"), 3);
  EXPECT_EQ(Scene(), "Level01");
}

}  // namespace
