// Progress files a player edited by hand, or a disk damaged, played through the game binary by
// clicks and drags: whatever numbers the file holds, the screens that read them neither crash
// nor misbehave.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameScript.h"

namespace {

using testing_support::ScriptedGame;

// Past the tutorial, so the first menu visit leaves the shop's keys as they are. Every star and
// factor holds something the shop never writes: beyond a 32-bit int, infinite, negative, not a
// number, a fraction, far too big.
constexpr const char* kHostileNumbers = R"({
  "format": 1,
  "ints": { "FirstOnApp": 1, "TutNum": 1, "Money": 500, "Gems": 2147483647,
            "CountLevelPass": 0 },
  "floats": {
    "StarMachineTower": 2147483648, "StarIce": "0x7f800000", "StarLase": -1e10,
    "StarVoltage": "0x7fc00000", "StarReaper": 3.7, "StarToxic": "0xff800000",
    "Machine1Damage": "0x7fc00000", "Machine1Rate": 1e9,
    "Machine3Damage": 1e9, "Machine3Rate": "0xff800000",
    "Machine2Damage": "0x7f800000", "Machine2Rate": -3
  },
  "strings": { "NumberGun": "10000" }
})";

TEST(EditedStore, StarsAndFactorsOutOfRangeReadAsTheNearestValueTheShopWrites) {
  ScriptedGame game;
  std::ofstream(game.store()) << kHostileNumbers;
  const auto outcome = game.Run(R"(
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Upgrade
wait 2.1
expect active SceneShopController.fullMachineTower true
expect active SceneShopController.upgradeMachineTower[4] false
expect text SceneShopController.coinPaysIceTower == "100"
expect active SceneShopController.upgradeIceTower[0] true
expect text SceneShopController.coinPaysLaserTower == "100"
expect text SceneShopController.coinPaysVoltageTower == "100"
expect text SceneShopController.coinPaysReaperTower == "400"
expect active SceneShopController.starReaperTower[2] false
expect active SceneShopController.starReaperTower[3] true
expect text SceneShopController.coinPaysToxicTower == "100"
# A star bought on an infinite count starts from nothing, and the gems stop at zero's side.
click SceneShopController.upgradeIceTower[0]
expect store StarIce == 1
expect store Gems == 2147483547
click SceneShopController.btn_Archive
click /Canvas/Shop/Screen/Frame/PageArchive/Towers/btn_Towers
wait 1.5
expect text TowerStatsRow.text_Factors == "5/5 STARS   DAMAGE x1   INTERVAL x1"
expect text TowerStatsRow.text_Damage[0] == "8"
click Infor.btn_Back
click SceneShopController.btn_Back
wait 2.3
)" + testing_support::TitleToLoadout(1) +
                                testing_support::kPlayLevel + R"(
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
expect field ShootEnemies.getFireRate == 0.3
wait 25
expect store CountAllEnemiesIsKilled > 5
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file just under the 4 MiB the loader takes (a note of the player's fills it): the game's
// first save point, Play on the loadout, would write a file the next launch refused and set
// aside with the player's progress. The save is refused instead, the player is told, the file
// stays as it was and the next launch plays on from it.
TEST(EditedStore, ASaveThatWouldOutgrowWhatTheGameReadsKeepsTheLastFile) {
  ScriptedGame game;
  const std::string head =
      R"({"format": 1, "ints": {"FirstOnApp": 1, "TutNum": 1, "CountLevelPass": 3}, "floats": )"
      R"({}, "strings": {"NumberGun": "10000", "Note": ")";
  const std::string tail = "\"}}\n";
  const std::string file =
      head + std::string((4 << 20) - 40 - head.size() - tail.size(), 'n') + tail;
  std::ofstream(game.store()) << file;
  const auto first = game.Run("wait 1\n" + testing_support::TitleToLoadout(1) + R"(
click PickGun.btn_Play
frames 2
expect active /NextSceneCanvas/StoreNotice true
expect text /NextSceneCanvas/StoreNotice/Message == "Your progress could not be saved: the file would exceed 4 MB"
)");
  EXPECT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_EQ(Read(game.store()), file);
  const auto second = game.Run("expect store CountLevelPass == 3\n");
  EXPECT_EQ(second.exitCode, 0) << second.errors;
}

// A second visit that changes nothing (the title, the map, the exit dialog, as the first visit
// left them) leaves the file as it was: no save point and no close writes it again.
TEST(EditedStore, AVisitThatChangesNothingLeavesTheFileUntouched) {
  ScriptedGame game;
  const std::string visit = "wait 1\nclick StartGame.btn_Start\nwait 1.1\nkey escape\nframes 2\n";
  const auto first = game.Run(visit);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  struct stat before {};
  ASSERT_EQ(::stat(game.store().c_str(), &before), 0);
  const auto second = game.Run(visit);
  EXPECT_EQ(second.exitCode, 0) << second.errors;
  struct stat after {};
  ASSERT_EQ(::stat(game.store().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

}  // namespace
