/*
 * Builds one long script that walks the game through the Custom page and the editor's screens,
 * checking the layout at each stop. The script is then run in the real game once per screen size,
 * and again for pairs of language and size with a check of the words added. Each run is a single
 * session, so every screen depends on the clicks before it, and a step moved or dropped upsets
 * those that follow. The verdict comes back as the game's exit code, with its error output shown
 * on failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/GameScript.h"
#include "tests/support/LayoutRuns.h"
#include "tests/support/ScreenSize.h"

// The Custom page and every screen of the editor at every screen shape the
// game is shown on, reached by a new player's clicks: everything shown lies
// wholly on the screen, every label is written inside its frames at its own
// size, and the buttons can be touched. The same in every language the game
// speaks at the squarest and the widest screen, where each label must also
// show its language's words. With VH_LAYOUT_SHOTS=DIR set, each screen is also
// saved as DIR/WxH/editor-NAME.png (DIR/LANGUAGE/WxH/... for other languages).

namespace {

namespace fs = std::filesystem;

using Size = testing_support::ScreenSize;
using testing_support::InLanguage;

// The width to height ratios run from 4:3 (1024 by 768, about 1.33) to about 2.37 (2560 by 1080),
// with one upright screen of 1080 by 1920.
const Size kSizes[] = {{1024, 768},  {1280, 720},  {1400, 1000}, {2160, 1080},
                       {2340, 1080}, {2560, 1080}, {1080, 1920}};

// Returns the script as text, one command to a line. An empty `shots` leaves out the screenshots
// and changes nothing else.
std::string EditorScript(const std::string& shots) {
  std::string s;
  const auto line = [&s](const std::string& text) { s.append(text).append("\n"); };
  // The checks made at each stop: everything under the root is whole, its labels stay inside, and
  // the named buttons are on the screen. It looks at the screen as it is now, so the clicks that
  // open a panel have to come before the call.
  const auto screen = [&](const std::string& name, const std::string& root,
                          std::initializer_list<const char*> buttons) {
    line("layout whole " + root);
    line("labels inside " + root);
    for (const char* button : buttons) line(std::string("layout onscreen ") + button);
    if (!shots.empty()) line("screenshot " + shots + "/editor-" + name + ".png");
  };
  for (const char* l : {"wait 1", "click StartGame.btn_Start", "wait 1.2",
                        "click /Canvas/panelMap/btn_Custom", "wait 0.6"})
    line(l);
  line("layout apart HUD");
  screen("page", "/Canvas/panelMap/panel_Custom",
         {"CustomLevelsPage.btn_New", "CustomLevelsPage.btn_Close"});
  // The wait lets the editor come up before the field is clicked. The three clicks are points of
  // the level's own ground and lay a road, so the road strip has something to show.
  for (const char* l :
       {"click CustomLevelsPage.btn_New", "wait 4", "click @-6,0", "click @-6,2", "click @2,2"})
    line(l);
  screen("roads", "/Canvas/TopBar",
         {"/Canvas/TopBar/btn_Back", "LevelEditor.btn_Undo", "LevelEditor.btn_Redo",
          "/Canvas/TopBar/btn_Test", "LevelEditor.btn_Verdict", "LevelEditor.btn_Save"});
  screen("bars", "/Canvas/BottomBar",
         {"LevelEditor.btn_Tool[0]", "LevelEditor.btn_Tool[1]", "LevelEditor.btn_Tool[2]",
          "LevelEditor.btn_Delete", "/Canvas/BottomBar/btn_Waves", "/Canvas/BottomBar/btn_Level"});
  // Checked before another tool is picked, since the strip under the field goes with the chosen
  // tool.
  screen("roadstrip", "/Canvas/RoadStrip",
         {"LevelEditor.btn_Road[0]", "LevelEditor.btn_AddRoad", "LevelEditor.btn_Split",
          "LevelEditor.btn_Merge"});
  line("click LevelEditor.btn_Tool[1]");
  // Drags a spot from the strip onto the ground, which gives the level a build spot as a player
  // would.
  line("drag /Canvas/SpotStrip/Spot @-3,1.5");
  screen("spots", "/Canvas/SpotStrip", {"/Canvas/SpotStrip/Spot"});
  line("click LevelEditor.btn_Tool[2]");
  // No buttons are named here, so only the wholeness and the labels of the strip are checked.
  screen("decorations", "/Canvas/DecorationStrip", {});
  line("click /Canvas/BottomBar/btn_Waves");
  line("wait 0.6");
  line("click WavesPanel.btn_AddWave");
  // Adds a further group, so that the row with index 1, the second one, exists for the button
  // checks below.
  line("click WavesPanel.btn_AddGroup");
  screen("waves", "WavesPanel.panel",
         {"WavesPanel.btn_AddWave", "WavesPanel.btn_DeleteWave", "WavesPanel.btn_AddGroup",
          "WavesPanel.btn_Close", "WavesPanel.btn_KindUp[1]", "WavesPanel.btn_CountUp[1]",
          "WavesPanel.btn_IntervalUp[1]", "WavesPanel.btn_RoadUp[1]",
          "WavesPanel.btn_DeleteGroup[1]"});
  // Each panel is closed again before the next button is clicked, as an open one could lie over
  // it.
  line("click WavesPanel.btn_Close");
  line("click /Canvas/BottomBar/btn_Level");
  line("wait 0.6");
  // Clicked before the check, so that ClockUp is looked at in the state this leaves.
  line("click /Canvas/panel_Level/Fit/Box/btn_Clock");
  screen("level", "/Canvas/panel_Level",
         {"/Canvas/panel_Level/Fit/Box/entry_Name", "/Canvas/panel_Level/Fit/Box/LandUp",
          "/Canvas/panel_Level/Fit/Box/Money3Up", "/Canvas/panel_Level/Fit/Box/KillsRow/Kills3Up",
          "/Canvas/panel_Level/Fit/Box/ClockUp", "/Canvas/panel_Level/Fit/Box/btn_Close"});
  line("click /Canvas/panel_Level/Fit/Box/btn_Close");
  line("click LevelEditor.btn_Save");
  line("click LevelEditor.btn_Verdict");
  line("wait 0.6");
  screen("verdict", "/Canvas/panel_Verdict",
         {"/Canvas/panel_Verdict/Fit/Box/btn_Again", "/Canvas/panel_Verdict/Fit/Box/btn_Close"});
  line("click /Canvas/panel_Verdict/Fit/Box/btn_Close");
  line("click /Canvas/TopBar/btn_Test");
  line("wait 0.6");
  screen("test", "/Canvas/panel_Test",
         {"/Canvas/panel_Test/Fit/Box/btn_Grade1", "/Canvas/panel_Test/Fit/Box/btn_Grade3"});
  line("click /Canvas/panel_Test/Fit/Box/btn_Close");
  // One more click on the ground after the save, so that Back meets a level with a new edit and
  // asks before leaving.
  line("click @0,-2");
  line("click /Canvas/TopBar/btn_Back");
  screen("leave", "/Canvas/panel_Leave",
         {"/Canvas/panel_Leave/Fit/Box/btn_Leave", "/Canvas/panel_Leave/Fit/Box/btn_Stay"});
  return s;
}

// Holds no state; it only gives the tests their screen size, one game run for each entry of
// kSizes.
class EditorLayout : public testing::TestWithParam<Size> {};

TEST_P(EditorLayout, EveryEditorScreenIsWhollyOnScreenAndItsButtonsCanBeTouched) {
  const Size size = GetParam();
  // Empty unless screenshots are wanted, so an ordinary run makes the same checks without saving
  // pictures.
  const std::string shots = testing_support::LayoutShots(size.text());
  const testing_support::ScriptOutcome run =
      testing_support::RunGameScript(EditorScript(shots), "--size " + size.text());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorLayout, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Size>& param) {
                           // Names each case by its size, such as s1024x768. GoogleTest accepts
                           // only letters, digits and underscores here, and no name twice.
                           return "s" + param.param.text();
                         });

// The same walk with a language and a size together as the parameter.
class EditorLayoutInLanguages : public testing::TestWithParam<InLanguage> {};

TEST_P(EditorLayoutInLanguages, EveryEditorScreenFitsInTheLanguagesWords) {
  const InLanguage& in = GetParam();
  // The language goes in front of the size, so pictures of one size in two languages do not
  // overwrite each other.
  const std::string shots = testing_support::LayoutShots(fs::path(in.language) / in.size.text());
  // The check of the words goes in as the first line, ahead of all the screens the walk visits.
  const testing_support::ScriptOutcome run = testing_support::RunGameScript(
      "texts catalogued\n" + EditorScript(shots), "--size " + in.size.text(), in.language);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// The pairs come ready made from the shared helper, so a language added there is tested here
// without a change.
INSTANTIATE_TEST_SUITE_P(Screens, EditorLayoutInLanguages,
                         testing::ValuesIn(testing_support::LayoutLanguages()),
                         testing_support::InLanguageName);

}  // namespace
