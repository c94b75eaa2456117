#pragma once

namespace engine {
class Engine;
}

namespace content {

// The scene designer: registers every scene of the build list and every
// template with the engine. The game's folders provide the components; this
// is the only place that knows which component sits on which object.
void RegisterGame(engine::Engine& engine);

}  // namespace content
