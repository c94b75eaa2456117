#pragma once

namespace engine {
class GameObject;
}

namespace vornhold {
class Infor;
struct TowerCatalog;
}  // namespace vornhold

namespace content {

struct EnemyTable;

// The information panel ("panel_infor", with `Infor`), built inactive on
// `canvas`: a tab strip with the enemy and tower tabs and Back, and the two
// scrolling pages. The enemy page has a row per enemy kind (picture, health,
// speed, reward and what sets it apart); the tower page a row per tower kind
// (picture, role, and damage, interval and range at each level with the
// kind's current shop factors). Every number comes from the data the battle
// reads. `returnTo` is the screen the panel covers and shows again on Back.
vornhold::Infor& BuildInformationPanel(engine::GameObject& canvas, engine::GameObject& returnTo,
                                       const EnemyTable& enemies,
                                       const vornhold::TowerCatalog& towers);

// The archive page's two cards, the enemies and the towers at a glance, each
// with the button that opens the information panel on its page.
void BuildArchivePage(engine::GameObject& page, vornhold::Infor& infor, const EnemyTable& enemies,
                      const vornhold::TowerCatalog& towers);

// A tower kind's picture: its level-1 body and, for the aiming kinds, the gun.
void TowerKindPicture(engine::GameObject& parent, int kind, float width, float y);

}  // namespace content
