#pragma once

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace vornhold {
class PickGun;
}

namespace content {

// The coins each catalogue tower costs in the loadout, tower 1 first. Tower
// 1 comes with the default loadout, so it has no buy button.
inline constexpr std::array<int32_t, 10> kTowerPrices = {0,   300, 400, 500,  600,
                                                         700, 800, 900, 1000, 1200};

// The loadout screen "panel_PickGun" of "GameMenu", inactive: the catalogue
// of ten towers on two snapping pages, the loadout bar of five, the buy
// buttons, the coin label and Back, Upgrade, Coins and Play. The coin shop
// panel is the caller's to set.
vornhold::PickGun& BuildLoadout(engine::GameObject& canvas);

}  // namespace content
