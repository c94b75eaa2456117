/*
 * Carries the key layer into and out of a level journal's header. The constructor registers a pair
 * of functions with the journal: one turns the bindings and the state held between ticks into
 * JSON, the other reads them back. Both hold a reference to the key layer, so it must live as long
 * as the registration, which the destructor ends.
 */
#include "app/KeysPart.h"

#include <spdlog/spdlog.h>

#include "platform/KeyActions.h"

namespace app {

namespace {

constexpr const char* kName = "keys";

using vornhold::platform::KeyActions;
using vornhold::platform::KeyBindings;

// Bindings are stored under each action's name, which Restore looks up again with ActionNamed.
nlohmann::json Capture(const KeyActions& keys) {
  nlohmann::json bindings = nlohmann::json::object();
  for (const auto& [action, names] : keys.bindings().keys)
    bindings[std::string(vornhold::platform::InfoOf(action).name)] = names;
  const KeyActions::State s = keys.state();
  return {{"bindings", std::move(bindings)},
          {"pick", s.pick},
          {"lastMouse", {s.lastMouse.x, s.lastMouse.y}},
          {"cursor", {s.cursor.x, s.cursor.y}},
          {"cursorShown", s.cursorShown},
          {"cursorMoving", s.cursorMoving}};
}

// Anything but an array of two numbers gives a default point, so a missing entry does no harm.
engine::Vec2 Point(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return {};
  return {v[0].get<float>(), v[1].get<float>()};
}

void Restore(KeyActions& keys, const nlohmann::json& part) {
  if (!part.is_object()) return;
  if (part.contains("bindings") && part["bindings"].is_object()) {
    // Starting from the defaults, an action the journal leaves out keeps its default keys, while
    // one listed with an empty array ends up with none.
    KeyBindings bindings = KeyBindings::Defaults();
    for (const auto& [name, list] : part["bindings"].items()) {
      const auto action = vornhold::platform::ActionNamed(name);
      if (!action || !list.is_array()) continue;
      std::vector<std::string> names;
      for (const nlohmann::json& key : list)
        if (key.is_string()) names.push_back(key.get<std::string>());
      bindings.keys[*action] = std::move(names);
    }
    keys.SetBindings(std::move(bindings));
  }
  KeyActions::State s;
  s.pick = part.value("pick", 0);
  s.lastMouse = Point(part.value("lastMouse", nlohmann::json()));
  s.cursor = Point(part.value("cursor", nlohmann::json()));
  s.cursorShown = part.value("cursorShown", false);
  s.cursorMoving = part.value("cursorMoving", false);
  keys.SetState(s);
}

}  // namespace

KeysPart::KeysPart(LevelJournal& journal, KeyActions& keys) : journal_(journal) {
  journal.SetStartPart(kName, {[&keys] { return Capture(keys); },
                               [&keys](const nlohmann::json& part) { Restore(keys, part); }});
}

KeysPart::~KeysPart() {
  // A pair without functions makes SetStartPart erase the entry.
  journal_.SetStartPart(kName, {});
}

}  // namespace app
