#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// Where each shown object lies in the window, for a program that drives the
// game through the real window and must press where a player would: every
// active UI object with its rectangle (and its text, where it has one), and
// every active world object a touch can reach (its collider; enemies left
// out) at its centre. Window pixels, origin at the top left, as the
// runner's `dump` gives them; with it the frame, game time and time scale.
nlohmann::json ScreenMap(Engine& engine);

// Writes the map through a temporary file and a rename, so a reader never
// sees half of one. False when the file cannot be written.
bool WriteScreenMap(Engine& engine, const std::filesystem::path& file);

}  // namespace engine
