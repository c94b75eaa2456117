#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace content {

struct CustomSession;
struct GameData;

// The level editor ("Editor"): the session's level drawn on its land as the
// battle would show it, with the roads' waypoints, the castle, the spots and
// the decorations to take hold of, the battle's HUD shaded where it would
// stand, and in red whatever breaks a rule of the shipped levels; its bars
// hold the tools, the waves and the level's numbers, undo and redo, save,
// test-play and the verdict. With nothing to edit, it leaves for the menu.
inline constexpr const char* kEditorScene = "Editor";

void BuildEditorScene(engine::Scene& scene, const GameData& data,
                      std::shared_ptr<CustomSession> session);

}  // namespace content
