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

// Hides the battle toolbar's speed, pause and play buttons for the end of the
// level (the toolbar's FinishGame), when the scene has a toolbar.
void FinishToolbar(engine::Engine& engine);

}  // namespace vornhold
