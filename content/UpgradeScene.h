#pragma once

namespace engine {
class Scene;
}

namespace content {

struct EnemyTable;

// "Upgrade", loaded by name: the tower upgrade shop. A header with Back, the
// three page tabs and the gem balance; the towers page with a card per kind
// (its stars, the buy button of the next star and its price, or the full
// mark); the archive page that opens the information panel on its enemy or
// tower page; the gems page with three free-gems videos. The back key leaves
// for "GameMenu" as well, without the gates.
void BuildUpgradeScene(engine::Scene& scene, const EnemyTable& enemies);

}  // namespace content
