#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "tests/engine/StoreTestSupport.h"
#include "tests/support/GameScript.h"

// The Custom page and the editor as a player meets them in the game, with
// files of their own and other people's in the folders.

namespace {

namespace fs = std::filesystem;

const fs::path kLevels = fs::path(VH_SOURCE_DIR) / "data" / "levels";

// A script's lines, from the title to the Custom page first when `toThePage`.
std::string Script(std::initializer_list<std::string> lines, bool toThePage = true) {
  std::string script;
  if (toThePage)
    for (const char* line : {"wait 1", "click StartGame.btn_Start", "wait 1.2",
                             "click /Canvas/panelMap/btn_Custom", "wait 0.6"})
      script.append(line).append("\n");
  for (const std::string& line : lines) script.append(line).append("\n");
  return script;
}

class CustomPage : public ::testing::Test {
 protected:
  CustomPage() { fs::create_directories(own()); }
  fs::path own() const { return game_.dir() / "vornhold" / "levels"; }
  void Put(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  static std::string Shipped(const char* name) { return store_test::ReadFile(kLevels / name); }

  testing_support::ScriptedGame game_;
};

// A refused file shows the loader's words in its row, where a good one shows
// its buttons; another folder's levels follow the player's own; and the
// refused file is left as it was.
TEST_F(CustomPage, EachFileShowsItsLevelOrWhyTheLoaderRefusesIt) {
  Put(own() / "a-meadow.json", Shipped("level01.json"));
  const std::string broken = R"({"name": "Half", "paths": [[[-10, 0], [5, 0]]], "base": [6, 0],
    "spots": [[0, 2]], "money": [100, 100], "health": [10, 10, 10], "waves": []})";
  Put(own() / "b-half.json", broken);
  fs::create_symlink(kLevels / "level02.json", own() / "c-link.json");
  testing_support::ScriptOutcome run = game_.Run(Script(
      {"expect field CustomLevelsPage.files == 3", "layout onscreen CustomLevelsPage.btn_Play[0]",
       "layout onscreen CustomLevelsPage.btn_Edit[0]",
       "expect text CustomLevelsPage.text_Error[1] == \"b-half.json: money should be 3 "
       "whole numbers [Easy, Medium, Hard], got [100,100]\"",
       "expect text CustomLevelsPage.text_Error[2] == \"c-link.json: is not a plain file "
       "(a link, a folder or a device is never read)\"",
       "labels inside /Canvas/panelMap/panel_Custom"}));
  EXPECT_EQ(run.exitCode, 0) << run.errors << run.output;
  EXPECT_EQ(store_test::ReadFile(own() / "b-half.json"), broken);

  // Another folder's levels follow the player's own, below the list's view until it scrolls.
  const fs::path other = game_.dir() / "shared";
  fs::create_directories(other);
  Put(other / "gift.json", Shipped("level12.json"));
  run = game_.Run(
      Script(
          {"expect field CustomLevelsPage.files == 4",
           "wheel /Canvas/panelMap/panel_Custom/Fit/Box/panel_Scroll -5", "wait 1",
           "layout onscreen CustomLevelsPage.btn_Play[3]",
           "expect text CustomLevelsPage.text_Author[3] == \"gift.json  (from another folder)\""}),
      "--levels-dir " + other.string());
  EXPECT_EQ(run.exitCode, 0) << run.errors << run.output;
}

TEST_F(CustomPage, TheEditorOpensOnAFileFromTheCommandLineOrRefusesIt) {
  const fs::path odd = game_.dir() / "odd.json";
  Put(odd, R"({"name": 5})");
  testing_support::ScriptOutcome run = game_.Run("wait 1\n", "--edit " + odd.string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("odd.json: name should be a non-empty text, got 5"), std::string::npos)
      << run.errors;

  const fs::path mine = game_.dir() / "mine.json";
  Put(mine, Shipped("level07.json"));
  run = game_.Run(
      Script({"wait 1", "expect field LevelEditor.file == \"mine.json\"",
              "expect field LevelEditor.roads == 3", "expect field LevelEditor.dirty == false"},
             false),
      "--edit " + mine.string());
  EXPECT_EQ(run.exitCode, 0) << run.errors << run.output;

  // A file that is not there yet is a new level, written there by the first save.
  const fs::path fresh = game_.dir() / "fresh.json";
  run = game_.Run(
      Script({"wait 1", "click @0,2", "click LevelEditor.btn_Tool[1]", "click @-3,-1.5",
              "click /Canvas/BottomBar/btn_Waves", "wait 0.6", "click WavesPanel.btn_AddWave",
              "click WavesPanel.btn_Close", "click LevelEditor.btn_Save",
              "expect text LevelEditor.text_File == \"fresh.json\""},
             false),
      "--edit " + fresh.string());
  EXPECT_EQ(run.exitCode, 0) << run.errors << run.output;
  EXPECT_NE(store_test::ReadFile(fresh).find("\"spots\": [\n    [-3, -1.5]\n  ]"),
            std::string::npos)
      << store_test::ReadFile(fresh);
}

// Edited from the page, a level keeps its file: a save writes over the file
// it was opened from, and no other is made.
TEST_F(CustomPage, ALevelEditedFromThePageIsSavedInItsFile) {
  Put(own() / "mine.json", Shipped("level03.json"));
  const testing_support::ScriptOutcome run = game_.Run(Script(
      {"click CustomLevelsPage.btn_Edit[0]", "wait 4",
       "expect field LevelEditor.file == \"mine.json\"", "click /Canvas/BottomBar/btn_Level",
       "wait 0.6", "click /Canvas/panel_Level/Fit/Box/Money1Up",
       "click /Canvas/panel_Level/Fit/Box/btn_Close", "key ctrl+s",
       "expect field LevelEditor.dirty == false", "click /Canvas/TopBar/btn_Back", "wait 4",
       "click StartGame.btn_Start", "wait 1.2", "expect field CustomLevelsPage.files == 1"}));
  EXPECT_EQ(run.exitCode, 0) << run.errors << run.output;
  EXPECT_NE(store_test::ReadFile(own() / "mine.json").find("\"money\": [610, 490, 400]"),
            std::string::npos)
      << store_test::ReadFile(own() / "mine.json");
  EXPECT_FALSE(fs::exists(own() / "level-1.json"));
}

}  // namespace
