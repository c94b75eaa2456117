/*
 * Drives the interface as a player would, with pointer events and whole frames, and reads back the
 * text on screen. Each press and each release gets its own tick, so a click costs two frames,
 * which matters next to a countdown.
 */
#pragma once

#include "engine/loop/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace platform_test {

// A press and a release at the centre of the object, through the real hit-testing.
inline void Click(engine::Engine& engine, engine::GameObject& target) {
  const engine::Vec2 at = engine::ScreenRectOf(target).center();
  engine.eventSystem().Queue({engine::PointerInput::Type::Down, at});
  engine.Tick();
  engine.eventSystem().Queue({engine::PointerInput::Type::Up, at});
  engine.Tick();
}

inline void ClickAt(engine::Engine& engine, engine::Vec2 at) {
  engine.eventSystem().Queue({engine::PointerInput::Type::Down, at});
  engine.Tick();
  engine.eventSystem().Queue({engine::PointerInput::Type::Up, at});
  engine.Tick();
}

// Returns a marker instead of failing on a null object, so a comparison in a test shows whether
// the object or its text was missing.
inline std::string TextOf(const engine::GameObject* object) {
  if (!object) return "<missing>";
  const auto* text = object->GetComponentInChildren<engine::Text>();
  return text ? text->text : "<no text>";
}

inline void RunSeconds(engine::Engine& engine, double seconds) {
  // Counts 60 frames to the second and rounds to the nearest: 1.1 seconds gives 66.
  const int ticks = static_cast<int>(seconds * 60.0 + 0.5);
  engine.RunTicks(ticks);
}

}  // namespace platform_test
