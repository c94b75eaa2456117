#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace vornhold {
class PickGun;
class SelectLevel;
}  // namespace vornhold

namespace content {

class CustomLevelsPage;
struct CustomSession;
struct GameData;

// The level map's CUSTOM button (in its top row, beside the trophy) and the
// Custom page it opens, inside the map so that the grade chooser, built
// after it, opens over it.
CustomLevelsPage& BuildCustomPage(engine::GameObject& map, vornhold::SelectLevel& select,
                                  std::shared_ptr<CustomSession> session, const GameData& data);
// What PLAY leads to, once the menu has its loadout: the map's levels take
// the loadout back to the campaign.
void ConnectCustomPage(CustomLevelsPage& page, vornhold::SelectLevel& select,
                       vornhold::PickGun& loadout);

}  // namespace content
