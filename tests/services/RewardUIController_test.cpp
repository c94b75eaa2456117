/*
 * Drives the reward panel through the GameMenu scene frame by frame and checks the number it
 * shows, the coins in the store and its two static events. The fixture hooks one Listener to both
 * events and saves a balance of 500, so an expected balance is 500 plus the reward. Open switches
 * the panel and its background on before it asks for the reward. From there the engine's ticks
 * carry the count forward, and the tests read its effects.
 */
#include "services/RewardUIController.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/DailyReward.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::RewardUIController;

class Listener : public engine::Component {
  VH_COMPONENT(Listener)
 public:
  int opened = 0, closed = 0;
  void OnOpened() { ++opened; }
  void OnClosed() { ++closed; }
};

class RewardPanelTest : public frontend_test::GameWorld {
 protected:
  RewardPanelTest() {
    Load("GameMenu");
    panel = &Get<RewardUIController>();
    listener = &engine.CreateObject("Listener").AddComponent<Listener>();
    RewardUIController::RewardUIOpened.Add(*listener, &Listener::OnOpened);
    RewardUIController::RewardUIClosed.Add(*listener, &Listener::OnClosed);
    store.SetInt("Money", 500);
    store.Save();
  }
  ~RewardPanelTest() override {
    // The events are static and outlive this world, so the listener would still be registered when
    // the next test opens a panel, after its engine is gone.
    RewardUIController::RewardUIOpened.Clear();
    RewardUIController::RewardUIClosed.Clear();
  }
  void Open(int32_t amount) {
    panel->gameObject().SetActive(true);
    panel->rewardUIBG->SetActive(true);
    panel->Reward(amount);
  }

  RewardUIController* panel = nullptr;
  Listener* listener = nullptr;
};

// The count shows every number once, one a frame, and the coins are added
// and saved the frame after the last.
TEST_F(RewardPanelTest, ARewardOf35CountsOneNumberAFrameThenPaysAndSaves) {
  Open(35);
  EXPECT_EQ(listener->opened, 1);
  EXPECT_TRUE(panel->isRewarding);
  std::vector<std::string> shown;
  int moneyFrame = -1;
  // Stops at the first change of the balance. The limit of 300 frames turns a reward that is not
  // paid into a failed expectation and not an endless loop.
  for (int frame = 0; frame < 300 && moneyFrame < 0; ++frame) {
    engine.Tick();
    // Frames before the number appears are skipped, so a delay ahead of the count does not upset
    // the expected list.
    if (panel->reward->activeSelf()) shown.push_back(panel->rewardText->text);
    if (store.GetInt("Money") != 500) moneyFrame = static_cast<int>(shown.size());
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= 35; ++i) expected.push_back(std::to_string(i));
  expected.push_back("35");  // the frame the coins arrive
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(moneyFrame, 36);
  EXPECT_EQ(store.GetInt("Money"), 535);
  EXPECT_FALSE(store.dirty());
  EXPECT_FALSE(panel->animatedGiftBox->activeSelf());
}

TEST_F(RewardPanelTest, NeitherASecondRewardNorACloseIsTakenWhileCounting) {
  Open(20);
  // This lands inside the count, where both calls below must be refused.
  Run(2.5);
  panel->Reward(50);
  panel->Close();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(listener->opened, 1);
  EXPECT_EQ(listener->closed, 0);
  Run(1.5);
  // 500 + 20: the refused reward of 50 has left no trace.
  EXPECT_EQ(store.GetInt("Money"), 520);
  EXPECT_FALSE(panel->isRewarding);
  // Once the count is over it closes on request, and tells its listeners.
  panel->Close();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(panel->rewardUIBG->activeSelf());
  EXPECT_EQ(listener->closed, 1);
  Run(3);
  EXPECT_EQ(listener->closed, 1);
  EXPECT_EQ(store.GetInt("Money"), 520);
}

TEST_F(RewardPanelTest, AListenerTakenBackHearsNothing) {
  RewardUIController::RewardUIClosed.Remove(*listener, &Listener::OnClosed);
  EXPECT_FALSE(RewardUIController::RewardUIClosed.Contains(*listener, &Listener::OnClosed));
  Open(20);
  // Nothing calls Close here; within six seconds the panel has closed by itself.
  Run(6);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(listener->closed, 0);
  EXPECT_EQ(listener->opened, 1);
}

}  // namespace
