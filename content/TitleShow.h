#pragma once

#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class GameObject;
}

namespace content {

struct LevelData;

// A piece of the title (its logo, a button) the show should not stand
// behind: its centre's offset from the screen's middle and its size, in
// canvas units of the 1280x720 reference screen.
struct TitlePiece {
  engine::Vec2 centre, size;
};

// The title shows the game behind its buttons: on the first level's ground
// (the backdrop), its castle, its trees and rocks, a few towers on its spots
// out where the title leaves them in sight, and a file of enemies walking
// its road to the castle, again and again.
// Drawing only, and cheap: a dozen sprites, the walkers' turns painted ahead
// with the scene's first frame.
// The towers stand on spots no piece of the title covers on any screen shape.
void BuildTitleShow(engine::GameObject& backdrop, const LevelData& first,
                    const std::vector<TitlePiece>& title);

}  // namespace content
