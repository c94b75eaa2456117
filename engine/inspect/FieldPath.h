#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspect/Inspector.h"

namespace engine {

class Component;
class Engine;

// One step of a field path: a field name, or an index into a list.
struct PathSegment {
  std::string name;
  int index = -1;
  bool isIndex() const { return index >= 0; }
};

// "waves[2].maxEnemies[0]" -> waves, [2], maxEnemies, [0]; nullopt if malformed.
std::optional<std::vector<PathSegment>> ParseFieldPath(std::string_view path);

// Runs `action` on the value at `path` in `component`; false if there is none.
// With `writable`, tells (before the action runs) whether a write to the
// value would reach the component.
bool VisitField(Component& component, const std::vector<PathSegment>& path,
                const std::function<void(const Leaf&)>& action, bool* writable = nullptr);

// All fields of a component as JSON (object fields as their object paths).
nlohmann::json DumpFields(Component& component);
nlohmann::json LeafToJson(const Leaf& leaf);

// Writes `text` into the value; object fields take an object path or "null".
// Returns an error message, empty on success.
std::string AssignLeaf(const Leaf& leaf, std::string_view text, Engine& engine);

}  // namespace engine
