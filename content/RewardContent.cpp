/*
 * Builds the panel that shows a won reward, the daily gift's control on the map and the
 * DailyReward component that joins the two. BuildRewardPanel and BuildDailyGiftControl come first,
 * in either order, as BuildDailyReward takes both results. The panel knows nothing of who opened
 * it: its close button walks a shared list of routes, and each source of rewards adds one that
 * either handles the click or passes it on.
 */
#include "content/RewardContent.h"

#include "content/FlowContent.h"
#include "content/UiFactory.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectLayout.h"
#include "services/DailyReward.h"
#include "services/RewardBurstAnimation.h"
#include "services/RewardUIController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};

// The waiting period between two daily gifts, and the coins of one.
constexpr int32_t kGiftHours = 6;
// With the hours above this makes 6:00:00, a wait of 21,600 seconds.
constexpr int32_t kGiftMinutes = 0;
constexpr int32_t kGiftSeconds = 0;
constexpr int32_t kGiftMinCoins = 20;
constexpr int32_t kGiftMaxCoins = 50;

// Makes the object fill its parent at any size: the anchors sit on opposite corners, and
// sizeDelta, which is added to the span between them, is zero. The object must already have a
// RectTransform.
void Stretch(GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {};
  rect.sizeDelta = {};
}

}  // namespace

RewardPanel BuildRewardPanel(GameObject& canvas) {
  RewardPanel panel;
  // Held by shared pointer, so that the button's listener, the returned panel and its copies all
  // see one list, including routes added after this function has returned.
  panel.closeRoutes = std::make_shared<std::vector<std::function<bool()>>>();

  // A sibling of the panel and not its child, so it can cover the whole canvas. It is created
  // first to lie behind the panel, and it has to be shown and hidden separately, which is why both
  // objects are handed on.
  engine::Image& shade = ui::Picture(canvas, "RewardUIBG", "", {}, true);
  Stretch(shade.gameObject());
  shade.color = {0.02f, 0.02f, 0.06f, 0.78f};
  shade.gameObject().SetActive(false);
  panel.rewardUIBG = &shade.gameObject();

  GameObject& root = ui::Node(canvas, "RewardUI", {kCentre, kCentre, {}, {640, 600}});
  root.SetActive(false);
  panel.rewardUI = &root;
  auto& controller = root.AddComponent<vornhold::RewardUIController>();
  panel.controller = &controller;
  controller.rewardUIBG = &shade.gameObject();

  // Behind everything: the burst of light and the coins it throws.
  engine::Image& sun =
      ui::Picture(root, "Sunburst", "ui/sunburst", {kCentre, kCentre, {0, 40}, {620, 620}});
  GameObject& burst = sun.gameObject();
  auto& burstAnimator = burst.AddComponent<engine::Animator>();
  // The panel's animators and particles run on unscaled time, so they keep moving when the game's
  // time scale is zero.
  burstAnimator.unscaledTime = true;
  burstAnimator.states = {State("BurstIdle", 1, true), State("BurstRunning", 8, true)};
  burstAnimator.anyStateTransitions = {
      engine::AnimatorTransition::OnTrigger("Running", "BurstRunning"),
      engine::AnimatorTransition::OnBool("Running", false, "BurstIdle")};
  burst.AddComponent<vornhold::RewardBurstAnimation>().BurstAnimator = &burstAnimator;
  auto& coins = burst.AddComponent<engine::ParticleSystem>();
  coins.effect = "coins";
  coins.duration = 1.6f;
  coins.loop = false;
  coins.unscaledTime = true;
  burst.SetActive(false);
  controller.sunburst = &burst;

  // The box and the amount below share the centre (0, 40): the box is visible from the start,
  // while the amount is built hidden to appear in the same place.
  engine::Image& box =
      ui::Picture(root, "GiftBox", "ui/gift", {kCentre, kCentre, {0, 40}, {220, 220}});
  box.preserveAspect = true;
  controller.animatedGiftBox = &box.gameObject();

  GameObject& amount = ui::Node(root, "Reward", {kCentre, kCentre, {0, 40}, {400, 150}});
  auto& pop = amount.AddComponent<engine::Animator>();
  pop.unscaledTime = true;
  // The pop plays once for 0.6 seconds and then returns to the idle state, ready for the next
  // trigger.
  pop.states = {State("RewardIdle", 1, true), State("RewardPop", 0.6f, false, "RewardIdle")};
  pop.anyStateTransitions = {engine::AnimatorTransition::OnTrigger("Reward", "RewardPop")};
  // The icon spans x 20 to 140 and the number 160 to 400, which uses the full width of the 400
  // wide node.
  engine::Image& coin =
      ui::Picture(amount, "CoinIcon", "ui/coin", {kLeft, kLeft, {20, 0}, {120, 120}});
  coin.preserveAspect = true;
  controller.coinIcon = &coin.gameObject();
  engine::Text& text =
      ui::Label(amount, "RewardText", engine::Message::Verbatim("0"), 96,
                {kLeft, kLeft, {160, 0}, {240, 140}}, engine::Text::Alignment::MiddleLeft);
  text.color = ui::kGold;
  controller.rewardText = &text;
  amount.SetActive(false);
  controller.reward = &amount;

  engine::Text& congrats = ui::Label(root, "CongratsText", engine::Tr("CONGRATULATIONS!"), 56,
                                     {kCentre, kCentre, {0, -170}, {640, 80}});
  congrats.color = ui::kGold;
  congrats.gameObject().SetActive(false);
  controller.congratsText = &congrats.gameObject();

  engine::Button& close = IconButton(root, "btn_Close", "ui/button/red", "ui/close",
                                     {{1, 1}, {0.5f, 0.5f}, {-30, -30}, {84, 84}});
  panel.btn_Close = &close;
  // Asks the routes in the order they were added and stops at the first that returns true; if none
  // does, the click has no effect. The vector is being iterated meanwhile, so a route must not add
  // another one.
  close.onClick.AddListener([routes = panel.closeRoutes] {
    for (const auto& route : *routes)
      if (route()) return;
  });
  return panel;
}

// May be called after the panel is built, as the button reads the list at each click. The order of
// the calls is the order in which routes are asked, so a route should return false unless the open
// panel is its own.
void AddRewardPanelRoute(const RewardPanel& panel, std::function<bool()> route) {
  panel.closeRoutes->push_back(std::move(route));
}

DailyGiftControl BuildDailyGiftControl(GameObject& map) {
  DailyGiftControl control;
  engine::Image& plate = ui::Picture(map, "DailyRewardBtn", "ui/panel/dark",
                                     {kBottomLeft, kBottomLeft, {120, 16}, {290, 124}}, true);
  plate.preserveAspect = false;
  GameObject& object = plate.gameObject();
  control.dailyRewardBtn = &object;

  // The gift wobbles while it waits to be opened and rests while the time runs.
  auto& animator = object.AddComponent<engine::Animator>();
  animator.states = {State("GiftIdle", 1, true), State("GiftActive", 1.4f, true),
                     State("GiftInactive", 1, true)};
  // Two separate flags choose the state, each tested for true. No transition here leads back to
  // GiftIdle.
  animator.anyStateTransitions = {
      engine::AnimatorTransition::OnBool("activate", true, "GiftActive"),
      engine::AnimatorTransition::OnBool("deactivate", true, "GiftInactive")};

  // The whole control is the button: a tap on "CLAIM" or on the bar opens the
  // gift as one on the gift does.
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = engine::Ref<engine::Graphic>(&plate);
  control.timerButton = &button;
  // Named as the gift's wobble addresses it.
  engine::Image& face =
      ui::Picture(object, "btn_Gift", "ui/button/green", {kLeft, kLeft, {12, 0}, {104, 104}});
  face.type = engine::Image::Type::Sliced;
  face.preserveAspect = false;
  ui::Picture(face.gameObject(), "Icon", "ui/gift", {kCentre, kCentre, {0, 3}, {64, 64}});
  // Title, time and bar stacked inside the plate's frame.
  engine::Text& title = ui::Label(object, "Title", engine::Tr("DAILY GIFT"), 22,
                                  {kLeft, kLeft, {124, 30}, {146, 26}});
  title.color = ui::kGold;
  title.shrinkToFit = true;
  control.timeLabel =
      &ui::Label(object, "text_Time", engine::Tr("WAIT"), 34, {kLeft, kLeft, {124, -2}, {146, 40}});
  control.timeLabel->shrinkToFit = true;
  // The back and the fill have the same rectangle, so the fill covers the back exactly as it
  // grows; change both together.
  engine::Image& back =
      ui::Picture(object, "BarBack", "healthbar/back", {kLeft, kLeft, {132, -36}, {140, 18}});
  back.preserveAspect = false;
  engine::Image& bar =
      ui::Picture(object, "_progress", "healthbar/fill", {kLeft, kLeft, {132, -36}, {140, 18}});
  bar.preserveAspect = false;
  // Filled shows a share of the picture instead of resizing it: a fillAmount of 0.5 shows the left
  // or right 70 of the 140 units. It starts at 0, an empty bar.
  bar.type = engine::Image::Type::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  bar.fillAmount = 0;
  bar.color = ui::kGold;
  control.progress = &bar;
  return control;
}

vornhold::DailyReward& BuildDailyReward(GameObject& canvas, const DailyGiftControl& control,
                                        const RewardPanel& panel) {
  // An object of its own, with no size because it draws nothing. It is kept apart from the gift
  // control, since that is deactivated while the panel is open.
  GameObject& object = ui::Node(canvas, "DailyReward", {kCentre, kCentre, {}, {0, 0}});
  auto& daily = object.AddComponent<vornhold::DailyReward>();
  daily.timeLabel = control.timeLabel;
  daily.timerButton = control.timerButton;
  daily._progress = control.progress;
  daily.hours = kGiftHours;
  daily.minutes = kGiftMinutes;
  daily.seconds = kGiftSeconds;
  daily.rewardUI = panel.rewardUI;
  daily.rewardUIBG = panel.rewardUIBG;
  daily.dailyRewardBtn = control.dailyRewardBtn;
  daily.minRewardCoinValue = kGiftMinCoins;
  daily.maxRewardCoinValue = kGiftMaxCoins;

  // The control makes way for the panel while the gift is opened; the
  // panel's closing brings it back.
  control.timerButton->onClick.AddListener([ref = engine::Ref(&daily),
                                            btn = engine::Ref(control.dailyRewardBtn),
                                            ui = engine::Ref(panel.rewardUI)] {
    // The references are tested at the click, as the listener may outlive the objects it names.
    if (!ref) return;
    ref->rewardClicked();
    // Tested after rewardClicked, so the control is hidden only if the panel is really showing; a
    // click that opens nothing leaves it in place.
    if (ui && ui->activeSelf() && btn) btn->SetActive(false);
  });
  // Claims the closing click only while this component's OnRewardUIClosed is subscribed to
  // RewardUIClosed. Otherwise it returns false, and the next route gets its turn.
  AddRewardPanelRoute(panel, [ref = engine::Ref(&daily)] {
    if (!ref || !vornhold::RewardUIController::RewardUIClosed.Contains(
                    *ref, &vornhold::DailyReward::OnRewardUIClosed))
      return false;
    ref->HideRewardUI();
    return true;
  });
  return daily;
}

}  // namespace content
