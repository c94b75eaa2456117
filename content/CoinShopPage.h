#pragma once

namespace engine {
class GameObject;
}

namespace vornhold {
class ShopCoins;
}

namespace content {

struct RewardPanel;

// The loadout's coin shop "panel_ShopCoins", inactive: the coin balance, the
// free-coins button and Back, with `ShopCoins`.
vornhold::ShopCoins& BuildCoinShop(engine::GameObject& canvas);

// Pays the shop's free coins through the menu's reward panel.
void ConnectCoinShop(vornhold::ShopCoins& shop, const RewardPanel& panel);

}  // namespace content
