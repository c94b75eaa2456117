#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace vornhold {
class DailyReward;
class RewardUIController;
}  // namespace vornhold

namespace content {

// The reward panel of the menu ("RewardUI" with its RewardUIController, over
// the dark "RewardUIBG"), shared by every screen that pays coins through it.
// Its close control hides it for the screen that opened it: each such screen
// adds a route that hides the panel its own way and answers true when the
// panel was its own, for example
//   AddRewardPanelRoute(panel, [shop = Ref(&shopCoins)] {
//     if (!shop || !RewardUIController::RewardUIClosed.Contains(*shop,
//                          &ShopCoins::OnRewardUIClosed)) return false;
//     shop->HideRewardUI();
//     return true;
//   });
struct RewardPanel {
  engine::GameObject* rewardUI = nullptr;
  engine::GameObject* rewardUIBG = nullptr;
  vornhold::RewardUIController* controller = nullptr;
  engine::Button* btn_Close = nullptr;
  std::shared_ptr<std::vector<std::function<bool()>>> closeRoutes;
};

// Built on the canvas over everything before it; hidden until a reward.
RewardPanel BuildRewardPanel(engine::GameObject& canvas);
void AddRewardPanelRoute(const RewardPanel& panel, std::function<bool()> route);

// The daily gift's control on the level map: the gift button, "CLAIM" or
// "WAIT", and the countdown bar.
struct DailyGiftControl {
  engine::GameObject* dailyRewardBtn = nullptr;
  engine::Button* timerButton = nullptr;
  engine::Text* timeLabel = nullptr;
  engine::Image* progress = nullptr;
};
DailyGiftControl BuildDailyGiftControl(engine::GameObject& map);

// The daily gift itself: a DailyReward on the canvas object "DailyReward",
// which stays active while its control and the map come and go, so a time
// check under way is never cut short.
vornhold::DailyReward& BuildDailyReward(engine::GameObject& canvas, const DailyGiftControl& control,
                                        const RewardPanel& panel);

}  // namespace content
