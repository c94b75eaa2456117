#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameScript.h"

namespace {

using testing_support::RunGameScript;

// From a fresh store to level 1 at Easy by clicks, as a new player gets there.
const std::string kToLevel1 = "wait 1\n" + testing_support::TitleToLoadout(1) +
                              testing_support::kPlayLevel +
                              "expect field GameManagerBehavior.scenesValue == 1\n";

// The last wave emptied and reached at once: the victory panel comes up.
const std::string kWin = R"(
set SpawnEnemy.waves[5].maxEnemies[0] 0
set SpawnEnemy.waves[5].maxEnemies[1] 0
set SpawnEnemy.waves[5].maxEnemies[2] 0
set GameManagerBehavior.Wave 5
frames 2
expect active SpawnEnemy.panel_Victory true
wait 1.6
)";

// The base falls: the defeat panel slides in.
const std::string kLose = R"(
set GameManagerBehavior.Health 0
frames 2
expect active GameManagerBehavior.panel_GameOver true
wait 1.6
)";

// Back home with the gates open, the title answering touches.
const std::string kHomeWithGatesOpen = R"(
expect field GameManagerBehavior.scenesValue == 0
wait 1
expect field NextSceneAnimation.gate == "GateIdle"
expect field NextSceneAnimation.transitionRunning == false
click StartGame.btn_Start
)";

struct Case {
  const char* name;
  std::string script;
  int exitCode;
  const char* message;  // expected among the runner's messages
};

// Once an end panel is up the only way on is Finish, and the trip home it
// starts runs to its end whatever the player presses meanwhile.
TEST(EndOfLevel, FinishIsTheOnlyWayOnAndTheTripHomeCannotBeStopped) {
  const Case cases[] = {
      {"the back key over the victory panel opens no menu",
       kToLevel1 + kWin + "key escape\nwait 0.6\nexpect active Menu_Ingame.panel_menu false\n", 0,
       ""},
      {"the back key over the defeat panel opens no menu",
       kToLevel1 + kLose + "key escape\nwait 0.6\nexpect active Menu_Ingame.panel_menu false\n", 0,
       ""},
      {"the toolbar's settings lie behind the victory panel",
       kToLevel1 + kWin + "click Control_PlayGame.btn_Setting\n", 1,
       "covered by /Canvas/VictoryPanel/Catcher"},
      {"the menu button lies behind the defeat panel",
       kToLevel1 + kLose + "click /Canvas/btn_Menu\n", 1, "covered by /Canvas/DefeatPanel/Catcher"},
      {"the back key half a second after Finish neither pauses nor cancels the trip",
       kToLevel1 + kWin +
           "click Victory.btn_Finish\nwait 0.5\nkey escape\nexpect active Menu_Ingame.panel_menu "
           "false\nwait 1.6\n" +
           kHomeWithGatesOpen,
       0, ""},
      {"the back key with the gates shut changes nothing",
       kToLevel1 + kLose + "click GameOver.btn_Finish\nwait 1.5\nkey escape\nwait 0.6\n" +
           kHomeWithGatesOpen,
       0, ""},
      {"a second press of Finish meets the shield of the running transition",
       kToLevel1 + kWin + "click Victory.btn_Finish\nclick Victory.btn_Finish\n", 1,
       "covered by /NextSceneCanvas/InputShield"},
      {"a menu opened just before the last kill gives way to the victory panel",
       kToLevel1 + "key escape\nframes 2\nexpect active Menu_Ingame.panel_menu true\n" + kWin +
           "expect active Menu_Ingame.panel_menu false\nclick Victory.btn_Finish\nwait 2.1\n"
           "expect store VictoryTimes == 1\n" +
           kHomeWithGatesOpen,
       0, ""},
      {"a menu opened just before the base falls gives way to the defeat panel",
       kToLevel1 + "key escape\nframes 2\n" + kLose +
           "expect active Menu_Ingame.panel_menu false\nclick GameOver.btn_Finish\n"
           "wait 2.1\nexpect store DefeatTimes == 1\n" +
           kHomeWithGatesOpen,
       0, ""},
      {"one win counts one victory",
       kToLevel1 + kWin + "click Victory.btn_Finish\nwait 2.1\nexpect store VictoryTimes == 1\n" +
           kHomeWithGatesOpen,
       0, ""},
  };
  for (const Case& c : cases) {
    const testing_support::ScriptOutcome outcome = RunGameScript(c.script);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name << "\n" << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.name << "\n"
                                                                 << outcome.errors;
  }
}

// The shop's Back starts its trip home; the back key pressed on the way
// neither starts a second load nor leaves the gates shut over the title.
TEST(EndOfLevel, TheBackKeyDuringTheShopsReturnLeavesTheGatesOpen) {
  const std::string script = R"(
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Upgrade
wait 2.1
click SceneShopController.btn_Back
wait 0.5
key escape
wait 0.7
)" + kHomeWithGatesOpen;
  const testing_support::ScriptOutcome outcome = RunGameScript(script);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

}  // namespace
