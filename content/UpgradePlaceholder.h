#pragma once

namespace engine {
class Scene;
}

namespace content {

// "Upgrade", loaded by name: the upgrade shop's place until the shop itself
// is built. It tells the player the shop opens soon; Back returns to
// "GameMenu" the way the shop will (its variant of the gates, an ad draw
// over 3), and so does the back key, without the gates.
void BuildUpgradePlaceholder(engine::Scene& scene);

}  // namespace content
