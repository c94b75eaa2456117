/*
 * Drives the achievements page through a real engine and an in-memory scene, and checks row order,
 * row texts and the paying of a claim. Each test writes counters and claim flags to the store
 * first, then calls Open, which loads the scene and shows the page, and reads the result through
 * Rows. The store outlives a reload, so a second Open stands for the player's next visit.
 */
#include "services/Achievements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AchievementsPage.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Canvas.h"
#include "services/AchiementItem.h"

namespace {

using engine::GameObject;
using vornhold::AchiementItem;
using vornhold::Achievement;
using vornhold::Achievements;

// The menu's achievements page on its own, over four goals on one counter
// each, as the menu builds it.
class AchievementsPage : public ::testing::Test {
 protected:
  AchievementsPage() {
    engine.SetStore(store);
    content::RegisterAchievementTemplates(engine.templates());
    engine.sceneManager().AddToBuild("Menu", [this](engine::Scene& scene) {
      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddRectTransform();
      canvas.AddComponent<engine::Canvas>();
      page =
          &content::BuildAchievementsPage(canvas, goals).GetComponent<Achievements>()->gameObject();
    });
  }
  void Open() {
    engine.LoadSceneNow("Menu");
    engine.Tick();
    page->SetActive(true);
    engine.Tick();
  }
  // Rows come in the scroll panel's child order, which the tests take as the order on screen. Call
  // it again after each Open, since the page is then a new one.
  std::vector<AchiementItem*> Rows() {
    std::vector<AchiementItem*> rows;
    for (const auto& child : page->GetComponent<Achievements>()->panel_AchiScroll->children())
      rows.push_back(child->GetComponent<AchiementItem>());
    return rows;
  }

  // Declared before the engine that is given it, so it is destroyed after it.
  engine::ProgressStore store;
  engine::Engine engine;
  // The second has a name of its own to show as its title.
  std::vector<Achievement> goals = {
      {"Kill", "enemies", "CountAllEnemiesIsKilled", 100, 50, ""},
      {"Win", "levels", "WinEasy", 200, 5, "Veteran"},
      {"Topple", "golems", "KillGolem", 300, 10, ""},
      {"Lose", "levels", "DefeatTimes", 400, 1, ""},
  };
  engine::Ref<GameObject> page;
};

// Goals 0 (60 of 50) and 2 (10 of 10) are claimable, goal 1 (4 of 5) is in progress and goal 3 is
// claimed through Achi3, hence 0, 2, 1, 3.
TEST_F(AchievementsPage, ListsClaimableThenInProgressThenClaimed) {
  store.SetInt("CountAllEnemiesIsKilled", 60);
  store.SetInt("WinEasy", 4);
  store.SetInt("KillGolem", 10);
  store.SetInt("DefeatTimes", 3);
  store.SetInt("Achi3", 1);
  Open();
  std::vector<int> ids;
  for (AchiementItem* row : Rows()) ids.push_back(row->Id);
  EXPECT_EQ(ids, (std::vector<int>{0, 2, 1, 3}));
  const auto rows = Rows();
  EXPECT_EQ(rows[0]->text_infor->text, "Kill <color=yellow>50/50</color> enemies")
      << "figures stop at the target";
  EXPECT_EQ(rows[2]->text_infor->text, "Win <color=yellow>4/5</color> levels");
  EXPECT_EQ(rows[2]->text_Name->text, "Veteran") << "its own name, not the line's first word";
  EXPECT_EQ(rows[0]->text_Name->text, "Kill") << "without a name, the title is the first text";
  EXPECT_TRUE(rows[0]->btn_Money->gameObject().activeSelf());
  EXPECT_FALSE(rows[2]->btn_Money->gameObject().activeSelf()) << "in progress";
  EXPECT_FALSE(rows[3]->btn_Money->gameObject().activeSelf()) << "claimed";
  EXPECT_TRUE(rows[3]->DoneAchi->activeSelf());
}

TEST_F(AchievementsPage, OneShortIsInProgressAndTheTargetIsClaimable) {
  // Keeps goal 1 claimable in both passes: it leads while goal 0 stands at 49, and at 50 both are
  // claimable and the lower Id goes first.
  store.SetInt("WinEasy", 5);
  for (int kills : {49, 50}) {
    SCOPED_TRACE(kills);
    store.SetInt("CountAllEnemiesIsKilled", kills);
    Open();
    AchiementItem* kill = nullptr;
    for (AchiementItem* row : Rows())
      if (row->Id == 0) kill = row;
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->btn_Money->gameObject().activeSelf(), kills == 50);
    EXPECT_EQ(Rows().front()->Id, kills == 50 ? 0 : 1) << "claimable goals lead the list";
  }
}

TEST_F(AchievementsPage, AClaimPaysOnceAndTheRowMovesLastOnTheNextVisit) {
  store.SetInt("Money", 500);
  store.SetInt("CountAllEnemiesIsKilled", 50);
  Open();
  AchiementItem* kill = Rows().front();
  ASSERT_EQ(kill->Id, 0);
  // Goal 0 pays 100 on top of the 500 held, and Achi0 records the claim.
  kill->OnClickMoney();
  EXPECT_EQ(store.GetInt("Money"), 600);
  EXPECT_EQ(store.GetInt("Achi0"), 1);
  EXPECT_FALSE(kill->btn_Money->gameObject().activeSelf()) << "no second claim";
  EXPECT_TRUE(kill->DoneAchi->activeSelf());
  EXPECT_EQ(Rows().front()->Id, 0) << "the row stays put until the list is built again";
  Open();
  // The other three goals have no progress, so they are unclaimed and come before the claimed one.
  EXPECT_EQ(Rows().back()->Id, 0);
  EXPECT_EQ(store.GetInt("Money"), 600);
}

}  // namespace
