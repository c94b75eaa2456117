// Progress files a player edited by hand, or a disk damaged, played through the game binary by
// clicks and drags: whatever numbers the file holds, the screens that read them neither crash
// nor misbehave.
#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
