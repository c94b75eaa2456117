#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace vornhold {

// What the victory and defeat panels share.

// Both Finish buttons make the ad draw over 3 with their load request.
inline constexpr int32_t kFinishAdDrawOver = 3;

// Stops the sound service's music source, when there is one.
void StopMusic();

// Puts the battle's controls away for the end of the level: the toolbar's
// speed, pause and play buttons (its FinishGame) and an in-level menu still
// open, when the scene has them.
void FinishToolbar(engine::Engine& engine);

}  // namespace vornhold
