#pragma once

#include <memory>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct CustomSession;
struct GameData;

// "GameMenu", build index 0, the first scene: the title panel, the level map
// with its twenty levels (those without a scene yet stay locked, "SOON"),
// the grade chooser, the loadout, the settings page with the reset dialog,
// the achievements page, the coin shop, the exit dialog,
// the level state in its menu role (map music, first-run values, the
// achievement badge "RedCircle" with its count "Text_Achi"), the
// leaderboards, the back key and the gate canvas.
void BuildMenuScene(engine::Scene& scene, const GameData& data,
                    std::shared_ptr<CustomSession> session = {});

// A world backdrop behind a menu scene's canvas, and the camera's parallax
// over it; the backdrop's object.
engine::GameObject& BuildMenuBackdrop(engine::Scene& scene, engine::GameObject& camera);

}  // namespace content
