/*
 * Runs the shop scene of the whole game on a fresh store and scripted ads, and checks what a
 * player sees, what is paid and what lands in the store. The usual path is to write stars and gems
 * into the store, call Enter() to build the scene, act by clicks, then compare LookOf() a kind
 * with the stored values. Stars have to be written before Enter(), because the marks are set up
 * from them. The last test leaves the shop and follows a bought star into a battle.
 */
#include "frontend/SceneShopController.h"
#include "platform/RewardedVideoAds.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/locale/Catalogue.h"

#include "battle/HealthBar.h"
#include "core/ShopStars.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/runner/ScenarioRunner.h"
#include "frontend/Infor.h"
#include "frontend/ShopFactorLabel.h"
#include "frontend/TowerStatsRow.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::SceneShopController;

// The shop scene of the real game on the scripted services.
class Shop : public frontend_test::GameWorld {
 protected:
  // The flag is static and outlives the engine of a test, so it is cleared on both sides;
  // otherwise a video left pending in one test would carry over into the next.
  Shop() { SceneShopController::isWatchVideoAds = 0; }
  ~Shop() override { SceneShopController::isWatchVideoAds = 0; }

  // A kind with `stars` bought, as buying them would have left the store.
  void GiveStars(int kind, int stars) {
    // The star count alone would not do: the two factors are stored under keys of their own and
    // have to match it. Three stars, for example, go with damage 1.5 and interval 0.75.
    store.SetFloat(vornhold::keys::StarKey(kind), static_cast<float>(stars));
    store.SetFloat(vornhold::keys::MachineDamageKey(kind), vornhold::DamageFactorAfter(stars));
    store.SetFloat(vornhold::keys::MachineRateKey(kind), vornhold::RateFactorAfter(stars));
  }
  void Enter() {
    Load("Upgrade");
    engine.Tick();
  }
  SceneShopController& shop() { return Get<SceneShopController>(); }
  // Kinds count from 1 and the array from 0, so kind 10 is entry 9. The range is not checked.
  SceneShopController::KindMarks& marks(int kind) { return shop().kinds[kind - 1]; }

  // What a player sees of a kind: the marks still shown, the buy button on
  // screen (-1 none), the full mark and the price.
  struct Look {
    // One entry for each mark in order, true while the empty star still shows. Two stars bought
    // read as false, false, true, true, true.
    std::vector<bool> emptyStars;
    // Equals the number of stars already bought, because button k sells star k + 1: with two stars
    // it is button 2, at 300 gems.
    int buyButton = -1;
    bool full = false;
    std::string price;
    bool operator==(const Look&) const = default;
  };
  // Star marks are judged by their own active flag, but the buttons and the full mark must also
  // have active parents. Call it with the towers page open; on a hidden page it would report no
  // button and no full mark.
  Look LookOf(int kind) {
    Look look;
    for (auto& mark : marks(kind).star) look.emptyStars.push_back(mark->activeSelf());
    for (int k = 0; k < 5; ++k)
      if (marks(kind).upgrade[k]->activeInHierarchy()) {
        // Checked before the index is overwritten, so a second visible button fails the test
        // instead of replacing the first unnoticed.
        EXPECT_EQ(look.buyButton, -1) << "two buy buttons of kind " << kind;
        look.buyButton = k;
      }
    look.full = marks(kind).full->activeInHierarchy();
    look.price = marks(kind).coinPays->text;
    return look;
  }
  // Presses whichever button is on screen, so repeated calls for one kind climb from star to star
  // at rising prices.
  void Buy(int kind) {
    const Look look = LookOf(kind);
    // Stops before -1 could be used as an index when the kind is full.
    ASSERT_GE(look.buyButton, 0) << "kind " << kind << " shows no buy button";
    Click(marks(kind).upgrade[look.buyButton]);
  }
  // The last effect played on the buttons' source.
  std::string LastButtonSound() {
    // Recognises the sound by comparing the source's clip with the manager's own. The clip stays
    // on the source after playing, so the answer may stem from an earlier action; ButtonPlays()
    // tells whether anything new was played.
    vornhold::SoundManager* sound = vornhold::SoundManager::instance.get();
    const engine::AudioSource* source = sound ? sound->ButtonClick.get() : nullptr;
    if (!source || !source->clip) return "";
    if (source->clip == sound->DisableBtnClick) return "refused";
    if (source->clip == sound->Clickbtn_sound) return "click";
    if (source->clip == sound->takeMONEYSound) return "money";
    if (source->clip == sound->GateCloseSound) return "gate";
    return "other";
  }
  // Plays on the buttons' source so far, whatever the clip.
  int ButtonPlays() {
    // A running total, so tests take the difference between two readings.
    vornhold::SoundManager* sound = vornhold::SoundManager::instance.get();
    const engine::AudioSource* source = sound ? sound->ButtonClick.get() : nullptr;
    return source ? source->playCount : 0;
  }
};

TEST_F(Shop, OpensOnTheTowersPageWithEveryKindAtItsStars) {
  // A page other than the first, so the 0 read after entering proves that the shop resets it.
  store.SetInt("ChooseStore", 2);
  GiveStars(3, 2);
  GiveStars(10, 5);
  Enter();
  EXPECT_EQ(store.GetInt("ChooseStore"), 0);
  EXPECT_TRUE(shop().pagesUpgrade[0]->activeSelf());
  EXPECT_FALSE(shop().pagesUpgrade[1]->activeSelf());
  EXPECT_FALSE(shop().pagesUpgrade[2]->activeSelf());
  EXPECT_EQ(shop().textButtonChoose[0]->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_NE(shop().textButtonChoose[1]->color, (engine::Color{1, 1, 1, 1}));

  EXPECT_EQ(LookOf(1), (Look{{true, true, true, true, true}, 0, false, "100"}));
  EXPECT_EQ(LookOf(3), (Look{{false, false, true, true, true}, 2, false, "300"}));
  // The price is compared with itself and so left unchecked: at five stars there is nothing more
  // to sell.
  EXPECT_EQ(LookOf(10), (Look{{false, false, false, false, false}, -1, true, LookOf(10).price}));
}

TEST_F(Shop, AStarIsBoughtWithExactlyItsPriceAndRefusedOneGemShort) {
  for (int stars = 0; stars < 5; ++stars) {
    for (const bool oneShort : {false, true}) {
      SCOPED_TRACE(testing::Message() << stars << " stars, one short: " << oneShort);
      const int kind = 1 + stars;  // a different kind for every case
      // No stars bought makes the next one cost 100, four stars make it 500.
      const int price = (stars + 1) * 100;
      // Also takes back the star bought in the first pass, so the pass that is one gem short
      // starts from the same count.
      GiveStars(kind, stars);
      store.SetInt("Gems", oneShort ? price - 1 : price);
      Enter();
      // Kept whole, so a refused press is shown to change no mark, button or price.
      const Look before = LookOf(kind);
      Buy(kind);
      if (oneShort) {
        EXPECT_EQ(LastButtonSound(), "refused");
        EXPECT_EQ(store.GetFloat(vornhold::keys::StarKey(kind)), stars);
        EXPECT_EQ(store.GetInt("Gems"), price - 1);
        EXPECT_EQ(LookOf(kind), before);
        continue;
      }
      EXPECT_EQ(LastButtonSound(), "click");
      EXPECT_EQ(store.GetFloat(vornhold::keys::StarKey(kind)), stars + 1);
      EXPECT_EQ(store.GetInt("Gems"), 0);
      EXPECT_EQ(shop().yourgems->text, "0");
      // A star changes one of the two factors, and the effect tells which, so just that key is
      // compared. The first star, for example, writes damage 1.25.
      const vornhold::StarEffect effect = vornhold::EffectOfStar(stars + 1);
      const std::string written = effect.damage ? vornhold::keys::MachineDamageKey(kind)
                                                : vornhold::keys::MachineRateKey(kind);
      EXPECT_FLOAT_EQ(store.GetFloat(written), effect.value);
      // The mark of the star just bought has the old count as its index. Going from two stars to
      // three hides star[2], then button 3 shows with a price of 400.
      EXPECT_FALSE(marks(kind).star[stars]->activeSelf());
      // The fifth star has no successor, so there is no next button or price to look for.
      if (stars + 1 < 5) {
        EXPECT_EQ(LookOf(kind).buyButton, stars + 1);
        EXPECT_EQ(LookOf(kind).price, std::to_string((stars + 2) * 100));
      }
    }
  }
}

TEST_F(Shop, TheFifthStarShowsTheFullMarkAndNothingBeyondIsSold) {
  GiveStars(7, 4);
  // Twice the price of the fifth star, so 500 gems remain and a wrong charge by the later press
  // would show.
  store.SetInt("Gems", 1000);
  Enter();
  Buy(7);
  // Keys and values are written out instead of taken from the helpers, so a renamed key or a
  // changed factor fails here.
  EXPECT_FLOAT_EQ(store.GetFloat("Machine7Damage"), 1.6f);
  EXPECT_FLOAT_EQ(store.GetFloat("Machine7Rate"), 0.5f);
  EXPECT_EQ(store.GetFloat("StarCanon"), 5);
  EXPECT_EQ(store.GetInt("Gems"), 500);
  const Look look = LookOf(7);
  EXPECT_TRUE(look.full);
  EXPECT_EQ(look.buyButton, -1);
  EXPECT_EQ(look.emptyStars, std::vector<bool>(5, false));
  shop().ClickButtonUpgradeCanonTower();  // a press that cannot happen on screen
  EXPECT_EQ(LastButtonSound(), "refused");
  EXPECT_EQ(store.GetFloat("StarCanon"), 5);
  EXPECT_EQ(store.GetInt("Gems"), 500);
}

TEST_F(Shop, ADamagedStarCountShowsNoMarkOrButtonPastTheFifth) {
  store.SetFloat("StarIce", 9);
  store.SetFloat("StarLase", -3);
  Enter();
  EXPECT_TRUE(LookOf(2).full);
  EXPECT_EQ(LookOf(3).buyButton, 0);
  // Read as the nearest end: the Ice sells nothing more, the Laser sells its first star.
  store.SetInt("Gems", 100);
  shop().ClickButtonUpgradeIceTower();
  EXPECT_EQ(LastButtonSound(), "refused");
  Buy(3);
  // Counted on from 0, not from the stored -3, which would have given -2.
  EXPECT_EQ(store.GetFloat("StarLase"), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("Machine3Damage"), 1.25f);
  EXPECT_EQ(store.GetInt("Gems"), 0);
}

TEST_F(Shop, ReEnteringShowsEveryKindAsItWasRightAfterBuying) {
  // Five stars of kind 4 cost 100 + 200 + 300 + 400 + 500 = 1500, two of kind 9 cost 300 and one
  // of kind 1 costs 100, so the gems come out at exactly 0.
  store.SetInt("Gems", 1500 + 300 + 100);
  Enter();
  for (int n = 0; n < 5; ++n) Buy(4);
  Buy(9);
  Buy(9);
  Buy(1);
  std::vector<Look> after;
  // Copied out now, because entering again replaces the scene these marks belong to.
  for (int kind = 1; kind <= 10; ++kind) after.push_back(LookOf(kind));
  EXPECT_EQ(store.GetInt("Gems"), 0);

  Enter();  // the scene built anew from the store
  for (int kind = 1; kind <= 10; ++kind) {
    SCOPED_TRACE(kind);
    Look again = LookOf(kind);
    // The full mark covers the price, which the set-up leaves alone at five stars.
    if (again.full) again.price = after[kind - 1].price;
    EXPECT_EQ(again, after[kind - 1]);
  }
}

TEST_F(Shop, TabsShowOnePageAndColourItsLabel) {
  Enter();
  struct Case {
    // A pointer to member, so the table names the tab and the button itself is fetched from the
    // live shop at the click.
    engine::Ref<engine::Button> SceneShopController::*tab;
    int page;
    engine::Color label;
  };
  // Starts with the shop tab because the towers page is already open after Enter(); this way every
  // click has to change the page.
  const Case cases[] = {{&SceneShopController::btn_Shop, 2, {0.45f, 1, 0.45f, 1}},
                        {&SceneShopController::btn_Archive, 1, {1, 1, 1, 1}},
                        {&SceneShopController::btn_Tower, 0, {1, 1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Click(shop().*c.tab);
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(shop().pagesUpgrade[p]->activeSelf(), p == c.page);
      if (p == c.page) {
        EXPECT_EQ(shop().textButtonChoose[p]->color, c.label);
      } else {
        EXPECT_NE(shop().textButtonChoose[p]->color, c.label);
      }
    }
  }
}

TEST_F(Shop, TwoQuickPressesOfBackStartOneTransition) {
  Enter();
  Click(shop().btn_Back);
  EXPECT_TRUE(shop().isBackClick);
  // The running transition shields the screen, so a finger no longer reaches
  // the button; a second press that reached the handler in the same frame
  // still starts nothing.
  EXPECT_FALSE(Reachable(shop().btn_Back->gameObject()));
  shop().btn_Back->onClick.Invoke();
  // Read after both presses, so the closing of the gates is the one play expected from here on.
  const int sounds = ButtonPlays();  // so far the click of the first press
  // The shop's return takes about 1.1 seconds: 1.0 is just short of the scene change, and the
  // further 0.15 just past it.
  Run(1.0);
  EXPECT_EQ(Scene(), "Upgrade");
  EXPECT_EQ(LastButtonSound(), "gate");
  EXPECT_EQ(ButtonPlays() - sounds, 1) << "the gates closed twice";
  Run(0.15);
  ASSERT_EQ(Scene(), "GameMenu");
  // A second transition would load the menu again over this one.
  const engine::Ref<engine::GameObject> menu = engine.Find("GameManager")->ref();
  // Longer than a whole return, so a load started by the second press would have happened by now.
  // The reference turns empty once its object is destroyed, which is how a reload would show.
  Run(2.5);
  EXPECT_TRUE(menu) << "the menu was loaded twice";
}

TEST_F(Shop, AFinishedFreeGemsVideoPaysItsGemsAndTheLabelFollowsInTheNextFrame) {
  // Not zero, so the payment has to be added to the balance rather than written over it.
  store.SetInt("Gems", 12);
  Enter();
  Click(shop().btn_Shop);
  ASSERT_TRUE(shop().FreeGemBtn2->interactable);
  Click(shop().FreeGemBtn2);
  EXPECT_EQ(SceneShopController::isWatchVideoAds, 1);
  ASSERT_EQ(platform.videoAds().shown().size(), 1u);
  EXPECT_EQ(platform.videoAds().shown()[0].placement, "rewardedVideo");

  // Skipped: nothing paid, and the flag waits for a video that finishes.
  platform.videoAds().Answer(vornhold::platform::ShowResult::Skipped);
  Run(0.1);
  EXPECT_EQ(store.GetInt("Gems"), 12);
  EXPECT_EQ(SceneShopController::isWatchVideoAds, 1);

  // Pressed with the flag still at 1 from the skipped video: an unfinished attempt must not block
  // the next one, and another button leads to the same payment.
  Click(shop().FreeGemsBtn3);
  platform.videoAds().Answer(vornhold::platform::ShowResult::Finished);
  // This frame delivers the answer, pays and plays the sound; the label gets one more frame before
  // it is read.
  engine.Tick();
  EXPECT_EQ(store.GetInt("Gems"), 12 + vornhold::platform::RewardedVideoAds::kGemsPerVideo);
  EXPECT_EQ(SceneShopController::isWatchVideoAds, 0);
  EXPECT_EQ(LastButtonSound(), "money");
  engine.Tick();
  EXPECT_EQ(shop().yourgems->text,
            std::to_string(12 + vornhold::platform::RewardedVideoAds::kGemsPerVideo));
}

TEST_F(Shop, FreeGemsWaitForAReadyVideo) {
  platform.videoAds().SetReady("rewardedVideo", false);
  Enter();
  Click(shop().btn_Shop);
  EXPECT_FALSE(shop().FreeGemBtn1->interactable);
  shop().VideoAds();  // what a press would do, were the button live
  EXPECT_EQ(LastButtonSound(), "refused");
  EXPECT_EQ(platform.videoAds().shown().size(), 0u);
  EXPECT_EQ(SceneShopController::isWatchVideoAds, 0);
  platform.videoAds().SetReady("rewardedVideo", true);
  // One frame is enough for the button to follow the ad's readiness, without entering the shop
  // again.
  engine.Tick();
  EXPECT_TRUE(shop().FreeGemBtn1->interactable);
}

// The information panel, opened from the archive page.
TEST_F(Shop, TheInformationPanelGrowsInAndBackShowsTheShopAgain) {
  Enter();
  Click(shop().btn_Archive);
  vornhold::Infor& infor = Get<vornhold::Infor>();
  Click(*engine.Find("btn_Towers"));
  EXPECT_TRUE(infor.panel_infor->activeSelf());
  EXPECT_FALSE(infor.panel_Show->activeSelf());
  EXPECT_TRUE(infor.panel_Tower->activeSelf());
  EXPECT_FALSE(infor.panel_Enemy->activeSelf());
  // One frame into the growth: near 1.5, the strip and the pages still out.
  EXPECT_NEAR(infor.panel_infor->transform().localScale.x, 1.5f, 0.02f);
  EXPECT_EQ(infor.panel_Button->rectTransform()->anchoredPosition, (engine::Vec2{-125, 0}));
  EXPECT_EQ(infor.panel_Scroll->rectTransform()->anchoredPosition, (engine::Vec2{0, 800}));
  // Time for the panel to shrink from 1.5 to its full-screen scale of 1 and for the strip and the
  // pages to reach their places.
  Run(0.7 + 0.65);
  EXPECT_FLOAT_EQ(infor.panel_infor->transform().localScale.x, 1);
  EXPECT_EQ(infor.panel_Button->rectTransform()->anchoredPosition, (engine::Vec2{0, 0}));
  EXPECT_EQ(infor.panel_Scroll->rectTransform()->anchoredPosition, (engine::Vec2{0, 0}));

  // The strip has an On and an Off button for a page; pressing the Off one opens the page and
  // lights its On button while the other page's goes dark.
  Click(infor.btn_EnemyOff);
  EXPECT_TRUE(infor.panel_Enemy->activeSelf());
  EXPECT_TRUE(infor.btn_EnemyOn->gameObject().activeSelf());
  EXPECT_FALSE(infor.btn_TowerOn->gameObject().activeSelf());
  Click(infor.btn_Back);
  EXPECT_FALSE(infor.panel_infor->activeSelf());
  EXPECT_TRUE(infor.panel_Show->activeSelf());
  // Tests the touch and not just the active flag, so a leftover of the closed panel lying over the
  // shop would fail here.
  EXPECT_TRUE(Reachable(shop().btn_Tower->gameObject()));
}

TEST_F(Shop, TheTowerPageShowsEveryLevelWithTheStarsBought) {
  GiveStars(1, 1);  // damage 1.25
  GiveStars(4, 3);  // damage 1.5, interval 0.75
  GiveStars(2, 5);  // slow 1.6, interval 0.5
  Enter();
  Click(shop().btn_Archive);
  Click(*engine.Find("btn_Towers"));
  std::map<int, vornhold::TowerStatsRow*> rows;
  // Keyed by kind, so two rows with the same kind would fall together and the count would miss
  // ten.
  for (auto* row : engine.FindObjectsOfType<vornhold::TowerStatsRow>()) rows[row->kind] = row;
  ASSERT_EQ(rows.size(), 10u);
  const auto texts = [](const std::array<engine::Ref<engine::Text>, 3>& labels) {
    return std::vector<std::string>{labels[0]->text, labels[1]->text, labels[2]->text};
  };
  using V = std::vector<std::string>;
  // Bullets of 8, 11, 14 cut to whole numbers; pulses of 13.5 at steps 1, 1.4, 1.8.
  EXPECT_EQ(texts(rows[1]->text_Damage), (V{"10", "13", "17"}));
  // In these rows the interval is the same at all three tower levels; what climbs with the level
  // is the damage or the slow.
  EXPECT_EQ(texts(rows[1]->text_Rate), (V{"0.3 s", "0.3 s", "0.3 s"}));
  // 13.5 by the star factor 1.5 is 20.25, and the steps 1.4 and 1.8 make it 28.35 and 36.45; the
  // label keeps one decimal.
  EXPECT_EQ(texts(rows[4]->text_Damage), (V{"20.2", "28.3", "36.4"}));
  EXPECT_EQ(texts(rows[4]->text_Rate), (V{"0.6 s", "0.6 s", "0.6 s"}));
  // Kind 2 slows instead of hurting, so its figures are negative.
  EXPECT_EQ(texts(rows[2]->text_Damage), (V{"-0.27", "-0.38", "-0.48"}));
  EXPECT_EQ(texts(rows[2]->text_Rate), (V{"0.25 s", "0.25 s", "0.25 s"}));
  EXPECT_EQ(texts(rows[3]->text_Range), (V{"2.8", "2.8", "2.8"}));
  EXPECT_EQ(rows[4]->text_Factors->text, "3/5 STARS   DAMAGE x1.5   INTERVAL x0.75");
}

TEST_F(Shop, TheEnemyPageHasARowForEveryKindInTheEnemyData) {
  // Read from the same data folder the game is built from, so a kind added there is expected here
  // without touching the test.
  const content::GameData data =
      content::LoadGameData(std::filesystem::path(VH_SOURCE_DIR) / "data");
  Enter();
  vornhold::Infor& infor = Get<vornhold::Infor>();
  engine::GameObject* list = infor.panel_Enemy->FindChild("View")->FindChild("List");
  ASSERT_NE(list, nullptr);
  engine::GameObject& rows = *list->FindChild("Content");
  // Together with the search for each kind's row below, the equal count rules out surplus rows.
  ASSERT_EQ(rows.children().size(), data.enemies.kinds.size());
  const auto text = [](engine::GameObject& row, const char* stat) {
    // A stat's text sits either on the node of that name or on a child called Value, so both
    // layouts are accepted. A missing node gives "(none)", which fails the comparison instead of
    // crashing.
    engine::GameObject* node = row.FindChild(stat);
    if (node && node->FindChild("Value")) node = node->FindChild("Value");
    return node ? node->GetComponent<engine::Text>()->text : "(none)";
  };
  for (const content::EnemyKind& kind : data.enemies.kinds) {
    SCOPED_TRACE(kind.name);
    engine::GameObject* row = rows.FindChild("Enemy" + kind.art);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "Name"), kind.title);
    EXPECT_EQ(text(*row, "Special"), kind.special);
    // Without this, an empty entry in the data would match an empty label and pass.
    EXPECT_FALSE(kind.special.empty());
    EXPECT_EQ(text(*row, "Health"), std::to_string(static_cast<int>(kind.health)));
    // Compared as numbers, so "2" and "2.0" are equal. A speed of 1.26 has to show as 1.3.
    EXPECT_EQ(std::stof(text(*row, "Speed")), std::round(kind.speed * 10) / 10);
    EXPECT_EQ(text(*row, "Reward"), std::to_string(kind.value) + "$");
  }
}

TEST(ShopFactorLabel, TellsTheGainsOfTheStarsBought) {
  struct Case {
    float damage, rate;
    bool slows;
    const char* text;
  };
  // The second factor is an interval, so its gain is the inverse: 0.75 gives 1 / 0.75, or +33%,
  // and 0.5 gives +100%. A factor of 1 adds nothing to the text, and an interval of 0 has no
  // inverse, so it counts as no bonus.
  const Case cases[] = {{1, 1, false, "NO BONUS YET"},
                        {1.25f, 1, false, "DAMAGE +25%"},
                        {1.5f, 0.75f, false, "DMG +50% FIRE +33%"},
                        {1.6f, 0.5f, false, "DMG +60% FIRE +100%"},
                        {1.25f, 0.75f, true, "SLOW +25% FIRE +33%"},
                        {1, 0.5f, true, "FIRE RATE +100%"},
                        {1, 0, false, "NO BONUS YET"}};  // a factor never set up
  for (const Case& c : cases)
    EXPECT_EQ(
        vornhold::ShopFactorLabel::Describe(c.damage, c.rate, c.slows).Render(engine::Catalogue()),
        c.text);
}

// The whole road: a fresh store, gems from videos, a star bought, and the
// next level's Machine towers hit harder for it.
class BoughtStar : public Shop, public testing::WithParamInterface<bool> {
 protected:
  // Plays the text on the fixture's own engine, so scripted steps and direct calls can alternate
  // within one running game.
  void Script(const std::string& text) {
    std::ostringstream out, err;
    engine::ScenarioRunner runner(engine, out, err);
    ASSERT_EQ(runner.RunText(text, "road.vhs"), 0) << err.str();
  }
};

TEST_P(BoughtStar, TheNextLevelsTowersOfThatKindDealTheRaisedDamage) {
  // Both runs take the same road and differ just in the purchase, so a difference in the first hit
  // comes from the star.
  const bool buy = GetParam();
  Load("GameMenu");
  Script(
      "wait 1\nclick StartGame.btn_Start\nwait 1.1\nclick SelectLevel.btn_Upgrade\nwait 3\n"
      "click SceneShopController.btn_Shop\n");
  if (buy) {
    // Whole-number division, so the gems come to 100 only if the pay for one video divides 100
    // evenly; the assertion after the loop catches any other amount.
    for (int video = 0; video < 100 / vornhold::platform::RewardedVideoAds::kGemsPerVideo;
         ++video) {
      Script("click SceneShopController.FreeGemBtn1\n");
      platform.videoAds().Answer(vornhold::platform::ShowResult::Finished);
      // A few frames for the payment to arrive before the next press.
      Run(0.05);
    }
    ASSERT_EQ(store.GetInt("Gems"), 100);
    Script(
        "click SceneShopController.btn_Tower\nclick SceneShopController.upgradeMachineTower[0]\n");
    ASSERT_FLOAT_EQ(store.GetFloat("Machine1Damage"), 1.25f);
  }
  Script(
      "click SceneShopController.btn_Back\nwait 3\nclick StartGame.btn_Start\nwait 1.1\n"
      "click SelectLevel.btn_Level[0]\nwait 0.6\nclick SelectLevel.btn_Easy\nwait 0.6\n"
      "click PickGun.btn_Play\nwait 2.1\nframes 2\n"
      "drag Control_PlayGame.Gun_play[0] Control.towerUI[4]\n");
  // The first hit any enemy takes is a Machine bullet's.
  float firstHit = 0;
  // Gives up after 40 seconds of 60 frames. If nothing was hit by then, firstHit is still 0 and
  // the comparison below fails.
  for (int frame = 0; frame < 60 * 40 && firstHit == 0; ++frame) {
    engine.Tick();
    // Looked at after every frame, so the loss is read in the frame it first appears, before later
    // hits can add to it.
    for (auto* bar : engine.FindObjectsOfType<vornhold::HealthBar>())
      if (bar->currentHealth < bar->maxHealth) firstHit = bar->maxHealth - bar->currentHealth;
  }
  // The bullet's 8 becomes 10 with the first star's factor of 1.25.
  EXPECT_FLOAT_EQ(firstHit, buy ? 10 : 8);
}

// Bool() supplies false and true, and the function turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(Shop, BoughtStar, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                           return p.param ? "Bought" : "NotBought";
                         });

}  // namespace
