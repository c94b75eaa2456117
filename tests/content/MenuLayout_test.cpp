#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameScript.h"
#include "tests/support/LayoutRuns.h"
#include "tests/support/ScreenSize.h"

// Every menu screen at every screen shape the game is shown on, reached by a
// new player's clicks from an empty store: the title and its settings, the
// level map, the grade chooser, the loadout on both of its pages, the coin
// shop, the achievements, the exit dialog, the daily gift's panel, the
// upgrade shop on each of its pages, the archive's books, and a level's own
// menu and settings. On each, everything shown lies wholly on the screen (as
// far as its scroll view shows it), every label is written inside the frames
// it sits on without being squeezed, and the buttons can be touched. The same
// in every language the game speaks, at the squarest and the widest screen,
// where each label must also show its language's words. With
// VH_LAYOUT_SHOTS=DIR set, each screen is also saved as
// DIR/WxH/menu-NAME.png (DIR/LANGUAGE/WxH/... for the other languages).

namespace {

namespace fs = std::filesystem;

using Size = testing_support::ScreenSize;
using testing_support::InLanguage;

// 4:3 (and a portrait phone's 4:3 band), 16:9, the phones between 18:9 and
// 19.5:9, and 21:9.
const Size kSizes[] = {{1024, 768},  {1280, 720},  {1400, 1000}, {2160, 1080},
                       {2340, 1080}, {2560, 1080}, {1080, 1920}};

class Script {
 public:
  explicit Script(std::string shots) : shots_(std::move(shots)) {}
  Script& operator<<(const std::string& line) {
    text_ << line << "\n";
    return *this;
  }
  // A screen settled: all of `root` on the screen, its labels inside their
  // frames at their own size, each of `buttons` whole and reachable.
  void Screen(const std::string& name, const std::string& root,
              std::initializer_list<const char*> buttons) {
    *this << "layout whole " + root << "labels inside " + root;
    for (const char* button : buttons) *this << std::string("layout onscreen ") + button;
    if (!shots_.empty()) *this << "screenshot " + shots_ + "/menu-" + name + ".png";
  }
  std::string str() const { return text_.str(); }

 private:
  std::string shots_;
  std::ostringstream text_;
};

std::string MenuScript(const std::string& shots) {
  Script s(shots);
  s << "wait 1";
  s.Screen("title", "/Canvas/panelStart",
           {"StartGame.btn_Start", "StartGame.btn_More", "StartGame.btn_Setting"});
  s << "click StartGame.btn_Setting"
    << "wait 1";
  s.Screen("settings", "MainSetting.panel_Setting",
           {"MainSetting.btn_MusicOn", "MainSetting.btn_SoundOn", "MainSetting.btn_VibrateOn",
            "MainSetting.btn_GridOn", "MainSetting.btn_AlwayOff", "MainSetting.btn_Reset",
            "MainSetting.btn_Back"});
  s << "click MainSetting.btn_Reset"
    << "wait 0.6";
  s.Screen("reset", "MainSetting.panel_Reset", {"ResetGame.Reset", "ResetGame.Back"});
  s << "click ResetGame.Back"
    << "wait 0.3"
    << "click LanguageSetting.btn_Language"
    << "wait 0.6";
  s.Screen("language", "LanguageSetting.panel_Language",
           {"LanguageSetting.btn_Choices[0]", "LanguageSetting.btn_Choices[5]",
            "LanguageSetting.btn_Back"});
  s << "click LanguageSetting.btn_Back"
    << "wait 0.3"
    << "click MainSetting.btn_Back"
    << "wait 0.3"
    << "click StartGame.btn_Start"
    << "wait 1.1"
    << "layout apart HUD";
  s.Screen("map", "/Canvas/panelMap",
           {"SelectLevel.btn_Exit", "SelectLevel.btn_Achievement", "SelectLevel.btn_Setting",
            "SelectLevel.btn_Ranking", "SelectLevel.btn_Upgrade", "DailyReward.timerButton",
            "SelectLevel.btn_Level[0]"});
  s << "click SelectLevel.btn_Level[0]"
    << "wait 0.6";
  s.Screen("grade", "SelectLevel.panelStart",
           {"SelectLevel.btn_Easy", "SelectLevel.btn_Medium", "SelectLevel.btn_Hard"});
  s << "click SelectLevel.btn_Easy"
    << "wait 0.6";
  s.Screen("loadout", "PickGun.panel_PickGun",
           {"PickGun.btn_Back", "PickGun.btn_upgrade", "PickGun.btn_ShopCoins", "PickGun.btn_Play",
            "PickGun.btn_Buy[0]", "PickGun.btn_Buy[3]", "ScrollRectSnap.buttonRectOff[1]"});
  s << "click ScrollRectSnap.buttonRectOff[1]"
    << "wait 1";
  s.Screen("loadout2", "PickGun.panel_PickGun", {"PickGun.btn_Buy[4]", "PickGun.btn_Buy[8]"});
  s << "click PickGun.btn_ShopCoins"
    << "wait 0.6";
  s.Screen("coins", "ShopCoins.ShopCoinsObj", {"ShopCoins.FreeCoinsBtn", "ShopCoins.BackBtn"});
  s << "click ShopCoins.BackBtn"
    << "wait 0.3"
    << "click PickGun.btn_Back"
    << "wait 0.3"
    << "click SelectLevel.btn_Achievement"
    << "wait 0.6";
  s.Screen("achievements", "SelectLevel.panel_Achievement", {"Achievements.btn_Back"});
  s << "click Achievements.btn_Back"
    << "wait 0.3"
    << "click SelectLevel.btn_Exit"
    << "wait 0.6";
  s.Screen("exit", "SelectLevel.Panel_Exit", {"Quitgame.Quit", "Quitgame.Back"});
  s << "click Quitgame.Back"
    << "wait 0.3"
    << "click DailyReward.timerButton"
    << "wait 4";
  s.Screen("gift", "DailyReward.rewardUI", {"/Canvas/RewardUI/btn_Close"});
  s << "click /Canvas/RewardUI/btn_Close"
    << "wait 0.3"
    << "click SelectLevel.btn_Setting"
    << "wait 1";
  s.Screen("mapsettings", "MainSetting.panel_Setting", {"MainSetting.btn_Back"});
  s << "click MainSetting.btn_Back"
    << "wait 0.3"
    << "click SelectLevel.btn_Upgrade"
    << "wait 3.5";
  s.Screen(
      "shop", "/Canvas/Shop",
      {"SceneShopController.btn_Back", "SceneShopController.btn_Tower",
       "SceneShopController.btn_Archive", "SceneShopController.btn_Shop",
       "SceneShopController.upgradeMachineTower[0]", "SceneShopController.upgradeMissionTower[0]"});
  s << "click SceneShopController.btn_Archive"
    << "frames 2";
  s.Screen("archive", "/Canvas/Shop",
           {"/Canvas/Shop/Screen/Frame/PageArchive/Enemies/btn_Enemies",
            "/Canvas/Shop/Screen/Frame/PageArchive/Towers/btn_Towers"});
  s << "click /Canvas/Shop/Screen/Frame/PageArchive/Enemies/btn_Enemies"
    << "wait 2";
  s.Screen("enemybook", "Infor.panel_infor",
           {"Infor.btn_Back", "Infor.btn_TowerOff", "Infor.btn_EnemyOn"});
  s << "click Infor.btn_TowerOff"
    << "frames 2";
  s.Screen("towerbook", "Infor.panel_infor", {"Infor.btn_Back", "Infor.btn_EnemyOff"});
  s << "click Infor.btn_Back"
    << "frames 2"
    << "click SceneShopController.btn_Shop"
    << "frames 2";
  s.Screen("gems", "/Canvas/Shop",
           {"SceneShopController.FreeGemBtn1", "SceneShopController.FreeGemBtn2",
            "SceneShopController.FreeGemsBtn3"});
  // Back to the map, and into level 1 for its own menu and settings.
  s << "click SceneShopController.btn_Back"
    << "wait 3"
    << "click StartGame.btn_Start"
    << "wait 1.1"
    << "click SelectLevel.btn_Level[0]"
    << "wait 0.6"
    << "click SelectLevel.btn_Easy"
    << "wait 0.6"
    << "click PickGun.btn_Play"
    << "wait 3"
    << "layout apart HUD"
    << "labels inside /Canvas/SafeArea"
    << "click /Canvas/btn_Menu"
    << "wait 0.6";
  s.Screen("levelmenu", "Menu_Ingame.panel_menu",
           {"Menu_Ingame.btn_Resume", "Menu_Ingame.btn_Setting", "Menu_Ingame.btn_Replay",
            "Menu_Ingame.btn_Exit"});
  s << "click Menu_Ingame.btn_Setting"
    << "wait 1";
  s.Screen("levelsettings", "MainSetting.panel_Setting",
           {"MainSetting.btn_Back", "MainSetting.btn_Reset"});
  return s.str();
}

class MenuLayout : public testing::TestWithParam<Size> {};

TEST_P(MenuLayout, EveryMenuScreenIsWhollyOnScreenAndItsButtonsCanBeTouched) {
  const Size size = GetParam();
  const std::string shots = testing_support::LayoutShots(size.text());
  const testing_support::ScriptOutcome run =
      testing_support::RunGameScript(MenuScript(shots), "--size " + size.text());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Size>& param) {
                           return "s" + param.param.text();
                         });

class MenuLayoutInLanguages : public testing::TestWithParam<InLanguage> {};

TEST_P(MenuLayoutInLanguages, EveryMenuScreenFitsInTheLanguagesWords) {
  const InLanguage& in = GetParam();
  const std::string shots = testing_support::LayoutShots(fs::path(in.language) / in.size.text());
  const testing_support::ScriptOutcome run = testing_support::RunGameScript(
      "texts catalogued\n" + MenuScript(shots), "--size " + in.size.text(), in.language);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutInLanguages,
                         testing::ValuesIn(testing_support::LayoutLanguages()),
                         testing_support::InLanguageName);

// The desktop's own screens, which only its services open: the leaderboards and the share
// card, in English and every other language.
class DesktopScreensInLanguages : public testing::TestWithParam<InLanguage> {};

TEST_P(DesktopScreensInLanguages, TheLeaderboardsAndTheShareCardFitInTheLanguagesWords) {
  const InLanguage& in = GetParam();
  const std::string shots = testing_support::LayoutShots(fs::path(in.language) / in.size.text());
  Script s(shots);
  s << "texts catalogued"
    << "wait 1"
    << "click StartGame.btn_Start"
    << "wait 1.1"
    << "click SelectLevel.btn_Ranking"
    << "wait 0.6";
  s.Screen("ranking", "/LeaderboardCanvas", {"/LeaderboardCanvas/Backdrop/Close"});
  s << "click /LeaderboardCanvas/Backdrop/Close"
    << "wait 0.3"
    << "click /Canvas/panelMap/btn_Share"
    << "wait 1";
  // The card's buttons, in the language's words; the file's path is the test's own, as long as
  // its temporary folder makes it, and is drawn as small as it needs.
  s << "layout whole /ShareCanvas";
  for (const char* button : {"CopyText", "OpenFolder", "Close"})
    s << std::string("layout onscreen /ShareCanvas/Backdrop/Sheet/") + button
      << std::string("labels inside /ShareCanvas/Backdrop/Sheet/") + button;
  if (!shots.empty()) s << "screenshot " + shots + "/menu-share.png";
  s << "click /ShareCanvas/Backdrop/Sheet/Close";
  const testing_support::ScriptOutcome run = testing_support::RunGameScript(
      s.str(), "--services desktop --size " + in.size.text(), in.language);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

std::vector<InLanguage> EveryLanguage() {
  std::vector<InLanguage> out = testing_support::LayoutLanguages();
  for (const Size& size : {Size{1024, 768}, Size{2340, 1080}}) out.push_back({"en", size});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, DesktopScreensInLanguages, testing::ValuesIn(EveryLanguage()),
                         testing_support::InLanguageName);

}  // namespace
