/*
 * Plays the loadout screen by taps and compares three views of the same team: the icon bar, the
 * five numbers in gun_Number and the five-character NumberGun string in the store. A test writes
 * its stored values first, then calls Open, which loads the scene on top of them, and then taps
 * and lets time run. In the string 0 is an empty place and the letter a is tower 10. Bought holds
 * one digit per purchase, and digit n unlocks tower n + 1.
 */
#include "towers/PickGun.h"

#include <gtest/gtest.h>

#include "core/ProgressDefaults.h"
#include "core/SoundManager.h"
#include "engine/ui/Text.h"
#include "frontend/ScrollRectSnap.h"
#include "tests/frontend/GameWorld.h"
#include "towers/ChooseGun.h"
#include "towers/Control_PlayGame.h"

namespace {

using vornhold::PickGun;

// The loadout screen of "GameMenu", opened as the map opens it.
class Loadout : public frontend_test::GameWorld {
 protected:
  Loadout() { vornhold::WriteFirstRunValues(store); }

  // Overwrites the stored team before the scene loads, so a second Open does not carry the earlier
  // team over. After such a reload, fetch the screen again through pick() instead of using an
  // older reference.
  PickGun& Open(const std::string& numberGun = "10000") {
    store.SetString("NumberGun", numberGun);
    Load("GameMenu");
    PickGun& pick = Get<PickGun>();
    pick.panel_PickGun->SetActive(true);
    Run(0.55);
    return pick;
  }
  PickGun& pick() { return Get<PickGun>(); }
  // Which of the 14 bar entries are shown: ten icons, then four placeholders.
  std::string Bar() {
    // Shown icons and shown placeholders add up to five: the team 1a000 gives icons 1 and 10 plus
    // three placeholders, "x........xxxx.".
    std::string out;
    for (const auto& entry : pick().gun_War) out += entry->activeSelf() ? 'x' : '.';
    return out;
  }
  // Turns the catalogue to its second page, towers 6 to 10.
  void SecondPage() {
    Click(pick().panel_Scroll->GetComponent<vornhold::ScrollRectSnap>()->buttonRectOff[1]);
    Run(3);
  }
  void Remove(int kind) {
    Click(pick().gun_War[static_cast<size_t>(kind - 1)]);
    // The tower goes a while after the tap, so the wait has to outlast kRemoveSeconds before the
    // team can be checked.
    Run(vornhold::ChooseGun::kRemoveSeconds + 0.05);
  }
  void Buy(int index, int32_t price) {
    engine::GameObject& button = pick().btn_Buy[static_cast<size_t>(index)]->gameObject();
    // The purchase charges what the button's label says, so a test sets the price by writing that
    // text before the tap.
    button.children()[1]->GetComponent<engine::Text>()->text = std::to_string(price);
    Click(button);
  }
};

TEST_F(Loadout, AFreshStoreShowsTheFirstTowerAndFourEmptyPlaces) {
  PickGun& p = Open();
  EXPECT_EQ(Bar(), "x.........xxxx");
  EXPECT_EQ(p.gun_Number, (std::array<int32_t, 5>{1, 0, 0, 0, 0}));
  EXPECT_TRUE(p.growLight[0]->activeSelf());
  EXPECT_TRUE(p.selected[0]->activeSelf());
  EXPECT_FALSE(p.gun_Main[0]->gameObject().activeSelf());
  EXPECT_EQ(p.money->text, "500");
}

TEST_F(Loadout, TowerTenIsTheLetterA) {
  PickGun& p = Open("1a000");
  EXPECT_EQ(Bar(), "x........xxxx.");
  EXPECT_EQ(p.gun_Number, (std::array<int32_t, 5>{1, 10, 0, 0, 0}));
  Click(p.btn_Back);
  EXPECT_EQ(store.GetString("NumberGun"), "1a000");
  // In a level the toolbar shows palette entries 1 and 10.
  store.SetInt("Grade", 1);
  Load(1);
  const auto& palette = Get<vornhold::Control_PlayGame>().Gun_play;
  for (size_t k = 0; k < palette.size(); ++k)
    EXPECT_EQ(palette[k]->activeSelf(), k == 0 || k == 9) << "entry " << k;
}

TEST_F(Loadout, AnAddedTowerTakesTheLowestEmptyPositionAndIsStoredByItsOwnTap) {
  store.SetString("Bought", "19");  // towers 2 and 10
  // In 10300 the second place is the lowest one holding 0, so tower 2 gives 12300 and tower 10
  // gives 1a300. Open puts 10300 back for the second round.
  for (const auto& [kind, expected] : {std::pair{2, "12300"}, std::pair{10, "1a300"}}) {
    SCOPED_TRACE(kind);
    Open("10300");
    if (kind > 5) SecondPage();
    Click(pick().gun_Main[static_cast<size_t>(kind - 1)]);
    EXPECT_EQ(store.GetString("NumberGun"), expected) << "the tap stores the team with its pick";
    EXPECT_FALSE(store.dirty()) << "and saves it";
    EXPECT_EQ(Bar()[static_cast<size_t>(kind - 1)], 'x');
    EXPECT_EQ(Bar().substr(10), "xx..");
    Click(pick().btn_Back);
    EXPECT_EQ(store.GetString("NumberGun"), expected);
  }
}

TEST_F(Loadout, AFullLoadoutStoresAndAddsNothing) {
  store.SetString("Bought", "123456789");
  PickGun& p = Open("12345");
  SecondPage();
  // Tower 7 is owned here, so what turns it away is the lack of a 0 in the team, not a missing
  // purchase.
  Click(p.gun_Main[6]);
  EXPECT_EQ(p.gun_Number, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(p.gun_War[6]->activeSelf());
  EXPECT_EQ(store.GetString("NumberGun"), "12345");
}

TEST_F(Loadout, RemovingATowerLeavesTheOthersInPlaceAndTheLastCannotGo) {
  store.SetString("Bought", "12");
  PickGun& p = Open("12300");
  Remove(2);
  // The second place becomes 0 and tower 3 does not move up into it.
  EXPECT_EQ(p.gun_Number, (std::array<int32_t, 5>{1, 0, 3, 0, 0}));
  EXPECT_EQ(Bar(), "x.x.......xxx.");
  EXPECT_TRUE(p.gun_Main[1]->gameObject().activeSelf());
  EXPECT_FALSE(p.growLight[1]->activeSelf());
  EXPECT_EQ(store.GetString("NumberGun"), "12300") << "stored only at the next tap";
  Remove(1);
  // Tower 3 is alone by now, so this removal is refused.
  Remove(3);
  EXPECT_EQ(p.gun_Number, (std::array<int32_t, 5>{0, 0, 3, 0, 0})) << "the last tower stays";
  EXPECT_TRUE(p.gun_War[2]->activeSelf());
  Click(p.btn_Back);
  EXPECT_EQ(store.GetString("NumberGun"), "00300");
}

TEST_F(Loadout, TwoIconsTappedTogetherStillLeaveOneTower) {
  store.SetString("Bought", "1");
  PickGun& p = Open("12000");
  Click(p.gun_War[0]);
  // No time runs between the two taps, so both removals are under way together. A check for the
  // last tower made at the tap alone would let both go. Which of the two stays is left open.
  Click(p.gun_War[1]);
  Run(0.3);
  EXPECT_EQ(4, p.Count0());
  EXPECT_EQ(Bar().substr(0, 2) == "x." || Bar().substr(0, 2) == ".x", true) << Bar();
}

TEST_F(Loadout, BuyingCostsThePriceOnTheButtonAndIsRecordedInOrder) {
  store.SetInt("Money", 300);
  PickGun& p = Open();
  // One more than the 300 owned is refused; exactly 300 is accepted and leaves 0.
  Buy(2, 301);
  EXPECT_EQ(store.GetInt("Money"), 300) << "refused";
  EXPECT_TRUE(p.btn_Buy[2]->gameObject().activeSelf());
  EXPECT_EQ(vornhold::SoundManager::instance->efxSource->clip, p.DontClick_sound);
  Buy(2, 300);
  EXPECT_EQ(store.GetInt("Money"), 0);
  EXPECT_EQ(p.money->text, "0");
  EXPECT_FALSE(p.btn_Buy[2]->gameObject().activeSelf());
  EXPECT_EQ(vornhold::SoundManager::instance->efxSource->clip, p.PickMONEYSound);
  store.SetInt("Money", 100);
  Buy(0, 100);
  // The digits follow the order of purchase, not their size: index 2 wrote 3, then index 0
  // appended 1.
  EXPECT_EQ(store.GetString("Bought"), "31");
  // A bought tower stays bought at every later opening.
  Open();
  EXPECT_FALSE(pick().btn_Buy[0]->gameObject().activeSelf());
  EXPECT_FALSE(pick().btn_Buy[2]->gameObject().activeSelf());
  EXPECT_TRUE(pick().btn_Buy[1]->gameObject().activeSelf());
}

TEST_F(Loadout, PlayStoresTheLoadoutAndTheLevelBeforeTheTwoSecondGates) {
  store.SetString("Bought", "1");
  store.SetInt("Level", 0);
  store.SetInt("Grade", 2);
  PickGun& p = Open();
  Click(p.gun_Main[1]);
  Click(p.btn_Play);
  EXPECT_EQ(store.GetString("NumberGun"), "12000");
  // Level 0 is stored as scene id 1, which opens as Level01 once the gates have closed.
  EXPECT_EQ(store.GetInt("IDSceneIsLoaded"), 1);
  EXPECT_FALSE(vornhold::SoundManager::instance->musicSource->isPlaying());
  Run(1.9);
  EXPECT_EQ(Scene(), "GameMenu");
  Run(0.2);
  EXPECT_EQ(Scene(), "Level01");
}

// The shop is left for through the gates, and the team goes along as the
// player last saw it: with the pick of the last tap, and without a tower
// taken out since.
TEST_F(Loadout, UpgradeGoesToTheShopWithTheTeamAsShown) {
  store.SetString("Bought", "1");
  PickGun& p = Open();
  Click(p.gun_Main[1]);
  p.DelGunWar(0);  // the removal a tap on tower 1's icon ends in
  EXPECT_EQ(store.GetString("NumberGun"), "12000") << "a removal is stored on the way out";
  Click(p.btn_upgrade);
  EXPECT_EQ(store.GetString("NumberGun"), "02000");
  Run(2.1);
  EXPECT_EQ(Scene(), "Upgrade");
  EXPECT_EQ(store.GetString("NumberGun"), "02000");
}

}  // namespace
