/*
 * Finds the point where a pointer touches an object, tells why a touch there would not reach it,
 * and queues presses and drags with the frames that carry them out. The press and drag functions
 * check nothing themselves, so a caller that must play fair asks WhyUnreachable first. Points are
 * in screen pixels; world objects go through the main camera, forwards to find the point and
 * backwards to test it.
 */
#include "engine/runner/Pointer.h"

#include <cmath>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

// A hit on a child counts as a hit on the target. With no hit at all the answer is false.
bool IsWithin(const GameObject* hit, const GameObject& target) {
  for (const GameObject* o = hit; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

// A frame, unless the game has asked to quit: then nothing runs any more.
void Frame(Engine& engine) {
  if (!engine.quitRequested()) engine.Tick();
}

}  // namespace

std::optional<Vec2> PointerPositionOf(Engine& engine, GameObject& object) {
  // The centre may be off the screen or covered; that is for WhyUnreachable to judge.
  if (object.rectTransform()) return ScreenRectOf(object).center();
  Camera* camera = Camera::main(engine);
  if (!camera) return std::nullopt;
  return camera->WorldToScreenPoint(object.transform().position());
}

std::string WhyUnreachable(Engine& engine, GameObject& object, Vec2 screen) {
  if (!object.activeInHierarchy()) return "it is not active";
  // A finger cannot press beyond the screen's edges (a panel parked above
  // the top, say), whatever the hit-testing would find there.
  const int width = engine.screenWidth(), height = engine.screenHeight();
  // The far edges are outside: with a width of 1280, x 1279.9 is on the screen and 1280 is not.
  // The message rounds, so a point at -0.3 is reported as 0.
  if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(width) ||
      screen.y >= static_cast<float>(height))
    return "it is off the screen (at " + std::to_string(static_cast<int>(std::lround(screen.x))) +
           ", " + std::to_string(static_cast<int>(std::lround(screen.y))) + " on a " +
           std::to_string(width) + "x" + std::to_string(height) + " screen)";
  // The UI is asked for world objects too, since any UI hit at the point covers them.
  GameObject* ui = engine.eventSystem().RaycastUI(screen);
  if (object.rectTransform()) {
    const ScreenRect rect = ScreenRectOf(object);
    if (rect.width <= 0 || rect.height <= 0) return "it has no size on screen (zero scale or size)";
    if (!ui) return "nothing there takes pointer events";
    // A touch on a label reaches what the label is written on, as a finger's
    // would; something else over it covers it.
    if (!IsWithin(ui, object) && (EventSystem::TakesRaycasts(object) || !IsWithin(&object, *ui)))
      return "it is covered by " + ui->Path();
    return {};
  }
  if (ui) return "the UI covers it (" + ui->Path() + ")";
  Camera* camera = Camera::main(engine);
  if (!camera) return "there is no main camera";
  const Vec2 world = camera->ScreenToWorldPoint(screen).xy();
  auto hits = engine.physics().OverlapPoint(world);
  if (hits.empty()) return "it has no collider under the pointer";
  // The last hit is taken as the topmost one, so this depends on the order in which OverlapPoint
  // returns them.
  if (!IsWithin(&hits.back()->gameObject(), object))
    return hits.back()->gameObject().Path() + " lies on top";
  return {};
}

void PressAt(Engine& engine, Vec2 screen) {
  engine.eventSystem().Queue({PointerInput::Type::Down, screen});
  engine.eventSystem().Queue({PointerInput::Type::Up, screen});
  Frame(engine);
}

void DragBetween(Engine& engine, Vec2 from, Vec2 to, int moves, int holdFrames) {
  EventSystem& events = engine.eventSystem();
  events.Queue({PointerInput::Type::Down, from});
  // The press gets a frame of its own, ahead of the first move.
  Frame(engine);
  for (int i = 1; i <= moves; ++i) {
    // Runs from 1/moves to 1: 8 moves from x 100 to 180 go to 110, 120 and so on, the last one
    // exactly to 180. With no moves the loop and its division are skipped.
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    events.Queue({PointerInput::Type::Move, from + (to - from) * t});
    Frame(engine);
  }
  for (int i = 0; i < holdFrames; ++i) {
    events.Queue({PointerInput::Type::Move, to});
    Frame(engine);
  }
  events.Queue({PointerInput::Type::Up, to});
  Frame(engine);
}

}  // namespace engine
