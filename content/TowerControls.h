#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace content {

// The tower templates are registered at start-up from data/towers.json. Until
// the game's start-up does that itself, a level scene registers them from
// `dataDirectory` the first time it is built.
void EnsureTowerTemplates(engine::Engine& engine, const std::filesystem::path& dataDirectory);

}  // namespace content
