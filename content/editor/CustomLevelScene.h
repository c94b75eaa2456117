#pragma once

namespace engine {
class Scene;
}

namespace content {

struct CustomSession;
struct GameData;

// The scene a player's level is played in ("CustomLevel"): the session's
// level, built as a shipped level is, with its own ground, its name in the
// caption, its file's kill target, and end panels that keep its stars and
// best score by its file's hash (or, tried from the editor, settle nothing
// and lead back there). With no level chosen the scene is empty.
inline constexpr const char* kCustomLevelScene = "CustomLevel";
inline constexpr const char* kCustomGroundSprite = "battlefield/custom";

void BuildCustomLevelScene(engine::Scene& scene, const GameData& data,
                           const CustomSession& session);

}  // namespace content
