#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Engine;
}

namespace engine::journal {

// What the engine carries from one scene into the next and a new scene reads as it is built:
// the progress store's entries, the clock, the random source's position, the window's size, and
// what the key layer and the hovers work from (the keys held, the sticks, the mouse's place).
// Captured where a scene is about to be built (TickObserver::OnSceneBuild), it lets another run
// build that scene in the same state, so that the same input plays the same ticks.
nlohmann::json CaptureStart(Engine& engine);

// Puts a captured state back. False, with `error` saying what, for a state that does not read or
// was taken at another frame rate; the engine is then left as it was.
bool RestoreStart(Engine& engine, const nlohmann::json& state, std::string& error);

// The same checks, changing nothing: whether RestoreStart would take it.
bool CheckStart(Engine& engine, const nlohmann::json& state, std::string& error);

// Only the store's part, for a store that must hold it before the scene is asked for.
bool RestoreStore(Engine& engine, const nlohmann::json& state, std::string& error);

}  // namespace engine::journal
