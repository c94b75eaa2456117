#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace content {

struct GameData;

struct CustomSession;

// The scene designer: registers every scene of the build list and every
// template with the engine. The game's folders provide the components; this
// is the only place that knows which component sits on which object.
//
// Build list: 0 "GameMenu", then the levels, level n at build index n
// ("Level01", ...); "Upgrade" is loaded by name.
void RegisterGame(engine::Engine& engine, std::shared_ptr<const GameData> data);
// The same with the players' own levels and the editor: the Custom page lists
// the session's folders, and "CustomLevel" and "Editor" play and edit them.
void RegisterGame(engine::Engine& engine, std::shared_ptr<const GameData> data,
                  std::shared_ptr<CustomSession> session);

// The same with the data read from the source tree's data directory; throws
// DataError when a file there is malformed.
void RegisterGame(engine::Engine& engine);

}  // namespace content
