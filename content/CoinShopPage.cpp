/*
 * Builds the coin shop popup from code and ties it to a reward panel built elsewhere.
 * BuildCoinShop creates the widgets and stores pointers to them in the ShopCoins component on the
 * popup's root, which it returns. ConnectCoinShop takes that component afterwards, gives it the
 * panel's objects and adds a route that hands the panel's closing back to the shop.
 */
#include "content/CoinShopPage.h"

#include "content/FlowContent.h"
#include "content/RewardContent.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "services/BonusCountdown.h"
#include "services/RewardUIController.h"
#include "services/ShopCoins.h"

namespace content {

namespace {

using Align = engine::Text::Alignment;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};

}  // namespace

vornhold::ShopCoins& BuildCoinShop(engine::GameObject& canvas) {
  const Popup popup = BuildPopup(canvas, "panel_ShopCoins", {640, 430}, engine::Tr("COIN SHOP"));
  auto& shop = popup.root->AddComponent<vornhold::ShopCoins>();
  shop.ShopCoinsObj = popup.root;
  shop.panel_Shop = popup.box;

  engine::Image& balance =
      ui::Picture(*popup.box, "Balance", "ui/panel/dark", {kCentre, kCentre, {0, 60}, {300, 76}});
  balance.type = engine::Image::Type::Sliced;
  balance.preserveAspect = false;
  ui::Picture(balance.gameObject(), "Coin", "ui/coin", {kLeft, kLeft, {14, 0}, {54, 54}});
  shop.CoinTex = &ui::Label(balance.gameObject(), "CoinTex", engine::Message::Verbatim("0"), 40,
                            {kLeft, kLeft, {80, 0}, {200, 70}}, Align::MiddleLeft);
  shop.CoinTex->color = ui::kGold;

  ui::Label(*popup.box, "Offer", engine::Tr("The bonus pays 20 to 50 free coins"), 26,
            {kCentre, kCentre, {0, -16}, {580, 40}});
  shop.FreeCoinsBtn =
      &ui::TextButton(*popup.box, "FreeCoinsBtn", "ui/button/green", engine::Tr("FREE COINS"), 32,
                      {{0.5f, 0}, {0.5f, 0}, {0, 36}, {360, 92}});
  ui::Picture(shop.FreeCoinsBtn->gameObject(), "Icon", "ui/coin",
              {kLeft, kLeft, {18, 4}, {40, 40}});
  // The words sit right of the coin, and the countdown is as long as they are.
  engine::GameObject& caption = *shop.FreeCoinsBtn->gameObject().FindChild("Caption");
  // Moving the words 26 right also brings their right edge 26 nearer the rim, so the width below
  // gives up 26 twice: 26 + width / 2 comes to 180 - kButtonRim, just inside the button's 360.
  caption.rectTransform()->anchoredPosition = {26, 4};
  caption.rectTransform()->sizeDelta = {360 - 2 * (ui::kButtonRim + 26), 80};
  caption.GetComponent<engine::Text>()->shrinkToFit = true;
  auto& countdown = caption.AddComponent<vornhold::BonusCountdown>();
  countdown.label = caption.GetComponent<engine::Text>();
  // The same words as the button's caption above; change both together.
  countdown.ready = engine::Tr("FREE COINS");
  // Centred 14 in from the corner with a half size of 36, so it overhangs the box by 22, within
  // the side room kPopupMargin keeps.
  shop.BackBtn = &IconButton(*popup.box, "BackBtn", "ui/button/red", "ui/close",
                             {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
  return shop;
}

void ConnectCoinShop(vornhold::ShopCoins& shop, const RewardPanel& panel) {
  shop.rewardUI = panel.rewardUI;
  shop.rewardUIBG = panel.rewardUIBG;
  // The route holds a Ref, not the raw pointer, so it can tell when the shop is gone.
  AddRewardPanelRoute(panel, [ref = engine::Ref(&shop)] {
    vornhold::ShopCoins* s = ref.get();
    // The shop takes the closing only while its own handler is subscribed to RewardUIClosed; the
    // null test must come first because the check dereferences the shop.
    if (!s || !vornhold::RewardUIController::RewardUIClosed.Contains(
                  *s, &vornhold::ShopCoins::OnRewardUIClosed))
      return false;
    s->HideRewardUI();
    return true;
  });
}

}  // namespace content
