#pragma once

namespace engine {
class GameObject;
}

namespace content {

struct LevelData;

// The title shows the game behind its buttons: on the first level's ground
// (the backdrop), its castle, its trees and rocks, a few towers on its spots
// and a file of enemies walking its road to the castle, again and again.
// Drawing only, and cheap: a dozen sprites, the walkers' turns painted ahead
// with the scene's first frame.
void BuildTitleShow(engine::GameObject& backdrop, const LevelData& first);

}  // namespace content
