#pragma once

namespace engine {
class GameObject;
class Tooltip;
}  // namespace engine

namespace vornhold {
class PickGun;
}

namespace content {

struct LevelObjects;

// A screen's tooltip box, hidden, on top of everything else of its canvas:
// build it after the rest.
engine::Tooltip& BuildTooltip(engine::GameObject& canvas);

// What a level shows the pointer: a light over the spot it is on and the
// tooltip of the tower there, the tooltip of a palette entry, and the range
// ring while a tower is dragged over a free spot. After the tower controls.
void BuildBattleHover(LevelObjects& level);

// The tooltips of the loadout's catalogue cards, whichever part of the card
// the pointer is over.
void BuildLoadoutHover(vornhold::PickGun& pick, engine::Tooltip& tooltip);

}  // namespace content
