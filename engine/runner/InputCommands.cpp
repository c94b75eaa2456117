/*
 * Adds the script commands for keys, controller, mouse hover, wheel and stick. Each one checks its
 * arguments, queues input on the engine's Input or on its event system, and then runs ticks so
 * that the game takes the input in before the next script line. The stick is queued once and stays
 * pushed while ticks run, so both forms of that command end by queueing a centred stick and
 * running one more tick.
 */
#include "engine/runner/InputCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Engine time, not wall-clock time: the steering loop turns it into ticks, about 750 of them at a
// step of 0.02 s.
constexpr double kSteerSeconds = 15;
// Within this many pixels the stick eases off, so the cursor does not
// overshoot a small target; it never pushes less than kSteerLeast.
constexpr float kSteerEaseDistance = 120;
constexpr float kSteerLeast = 0.3f;

// Down and up are both queued ahead of the single tick, so no key is left held for the next
// command.
void Press(ScenarioRunner& runner, const std::string& key) {
  Input& input = runner.engine().input();
  input.Queue(KeyInput{key, true});
  input.Queue(KeyInput{key, false});
  runner.RunTicks(1);
}

void HoldStick(Input& input, Vec2 at) {
  input.Queue(AxisInput{"pad:leftx", at.x});
  input.Queue(AxisInput{"pad:lefty", at.y});
}

// Climbs from the object to the root, so the target itself and anything below it count. A null
// object, when nothing is hovered, gives false.
bool IsWithin(const GameObject* object, const GameObject& target) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

// The number must use up the whole text: "0.5x" stops after 3 of 4 characters and is refused. The
// isfinite test is needed for NaN, which would pass both range comparisons.
double ParseAxis(const std::string& text) {
  size_t used = 0;
  double v = 0;
  try {
    v = std::stod(text, &used);
  } catch (...) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(v) || v < -1 || v > 1)
    ScenarioRunner::Usage("a stick's position runs from -1 to 1, got '" + text + "'");
  return v;
}

}  // namespace

void AddInputCommands(ScenarioRunner& runner) {
  // The commands keep this pointer, so the runner must stay at the same address for as long as
  // they can be run.
  ScenarioRunner* r = &runner;
  runner.AddCommand("key", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 2) ScenarioRunner::Usage("usage: key NAME (a key name: u, 1, space, f1, ...)");
    const std::string key = a[1] == "back" ? "escape" : a[1];
    if (!IsKeyName(key))
      ScenarioRunner::Usage("unknown key '" + a[1] + "'; expected " + kKeyNamesHint);
    Press(*r, key);
  });
  runner.AddCommand("pad", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 2) ScenarioRunner::Usage("usage: pad BUTTON (a, b, start, leftshoulder, ...)");
    const std::string key = "pad:" + a[1];
    if (!IsKeyName(key)) ScenarioRunner::Usage("unknown controller button '" + a[1] + "'");
    Press(*r, key);
  });
  runner.AddCommand("point", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 2) ScenarioRunner::Usage("usage: point TARGET");
    // WorldPoint answers just for targets that start with '@'; the rest are looked up as objects.
    // There is no CheckReachable here, so the pointer moves even where something covers the
    // target.
    std::optional<Vec2> at = r->WorldPoint(a[1]);
    if (!at) at = r->PointerPositionOf(r->ResolveObject(a[1]), a[1]);
    r->engine().eventSystem().Queue({PointerInput::Type::Move, *at});
    r->RunTicks(1);
  });
  runner.AddCommand("wheel", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 3)
      ScenarioRunner::Usage("usage: wheel TARGET NOTCHES (positive away from you)");
    GameObject& object = r->ResolveObject(a[1]);
    double notches = 0;
    try {
      notches = std::stod(a[2]);
    } catch (...) {
      // Text that is not a number becomes a value out of range, so the one check below refuses
      // both.
      notches = 1e9;
    }
    // Written as "not within" rather than "greater than" so that NaN is refused too.
    if (!(std::fabs(notches) <= 100)) ScenarioRunner::Usage("the wheel turns -100 to 100 notches");
    PointerInput wheel{PointerInput::Type::Scroll, r->PointerPositionOf(object, a[1])};
    wheel.scrollDelta = {0, static_cast<float>(notches)};
    r->engine().eventSystem().Queue(wheel);
    r->RunTicks(1);
  });
  runner.AddCommand("stick", [r](const ScenarioRunner::Args& a) {
    Engine& engine = r->engine();
    Input& input = engine.input();
    if (a.size() == 4) {
      const Vec2 at{static_cast<float>(ParseAxis(a[1])), static_cast<float>(ParseAxis(a[2]))};
      double seconds = 0;
      try {
        seconds = std::stod(a[3]);
      } catch (...) {
        seconds = -1;
      }
      if (!(seconds >= 0 && seconds <= 600))
        ScenarioRunner::Usage("the stick is held 0 to 600 seconds, got '" + a[3] + "'");
      HoldStick(input, at);
      // Rounds up to whole ticks: at a step of 0.02 s, 0.11 s gives 6. The 1e-6 keeps a quotient
      // that lands a hair above a whole number from costing an extra tick.
      r->RunTicks(static_cast<int>(std::ceil(seconds / engine.time().stepSeconds - 1e-6)));
      HoldStick(input, {0, 0});
      r->RunTicks(1);
      return;
    }
    if (a.size() != 3 || a[1] != "to")
      ScenarioRunner::Usage("usage: stick X Y SECONDS | stick to TARGET");
    GameObject& target = r->ResolveObject(a[2]);
    // The goal is worked out once, so a target that moves is still steered for at its first place.
    // Arrival is judged by what the cursor hovers, not by the distance left.
    const Vec2 goal = r->PointerPositionOf(target, a[2]);
    EventSystem& events = engine.eventSystem();
    const int limit = static_cast<int>(kSteerSeconds / engine.time().stepSeconds);
    // Each pass runs one tick whichever branch it takes, so the limit bounds the time spent as
    // well as the passes.
    for (int tick = 0; tick < limit; ++tick) {
      const std::optional<Vec2> cursor = events.hoverPosition(EventSystem::kPadCursorPointer);
      if (cursor && IsWithin(events.hovered(EventSystem::kPadCursorPointer), target)) {
        HoldStick(input, {0, 0});
        r->RunTicks(1);
        // Let go, the cursor may snap to another target nearby; it must stay.
        if (IsWithin(events.hovered(EventSystem::kPadCursorPointer), target)) return;
        continue;
      }
      // A hidden cursor shows where it was as soon as the stick moves.
      Vec2 push = cursor ? goal - *cursor : Vec2{0.5f, 0};
      // The push follows the distance: 300 pixels gives 1, 60 gives 0.5, and 12 would give 0.1 but
      // is raised to 0.3. The push for a hidden cursor has length 0.5 and so also comes out at
      // 0.3, to the right.
      const float distance = push.Length();
      // At distance 0 the scaling would divide by zero and queue NaN; the stick is left centred
      // for that tick instead.
      if (distance > 0)
        push = push * (std::clamp(distance / kSteerEaseDistance, kSteerLeast, 1.0f) / distance);
      HoldStick(input, push);
      r->RunTicks(1);
    }
    HoldStick(input, {0, 0});
    r->RunTicks(1);
    ScenarioRunner::Fail("the controller's cursor did not reach " + a[2] + " in " +
                         std::to_string(static_cast<int>(kSteerSeconds)) + " s");
  });
}

}  // namespace engine
