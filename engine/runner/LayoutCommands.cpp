/*
 * Adds the layout command, whose forms check where UI objects stand and end the script when one is
 * out of place. Rectangles are taken in the game's own screen pixels, with the screen starting at
 * (0, 0), and the edge and overlap tests go through two helpers that share one rounding allowance.
 * The command runs no tick, so it judges the layout as it stands when the command starts.
 * WindowRectOf serves the runner's dump instead and moves a rectangle into window pixels.
 */
#include "engine/runner/LayoutCommands.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Rectangles that touch along an edge, or overlap by less than this many
// pixels (rounding of the layout), do not count as overlapping.
constexpr float kSlackPixels = 0.5f;

// The order is x, y, width, height, as in the dump's screenRect. The dump's values are in window
// pixels, though, so the two differ by the viewport's origin.
std::string Describe(const ScreenRect& r) {
  std::ostringstream text;
  text << "[" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
  return text.str();
}

ScreenRect ScreenBounds(const Engine& engine) {
  return {0, 0, static_cast<float>(engine.screenWidth()),
          static_cast<float>(engine.screenHeight())};
}

// On a screen 1280 wide, a right edge at 1280.5 still passes and one at 1281 does not.
bool Inside(const ScreenRect& r, const ScreenRect& bounds) {
  return r.x >= bounds.x - kSlackPixels && r.y >= bounds.y - kSlackPixels &&
         r.x + r.width <= bounds.x + bounds.width + kSlackPixels &&
         r.y + r.height <= bounds.y + bounds.height + kSlackPixels;
}

// Both sides of the shared area must exceed the allowance: a strip 300 wide and 0.4 high is no
// overlap, one 300 wide and 1 high is.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  const ScreenRect both = a.Intersect(b);
  return both.width > kSlackPixels && both.height > kSlackPixels;
}

// Something is seen there: an unseen touch catcher or an empty label is not.
bool Draws(const GameObject& object) {
  // A graphic that shows nothing just passes the turn to the next component, and one that shows is
  // enough. Children are not looked at, because CheckWhole visits them itself.
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->enabled() || graphic->color.a <= 0.002f) continue;
    if (const auto* text = dynamic_cast<const Text*>(graphic); text && text->text.empty()) continue;
    return true;
  }
  return false;
}

// As much of the object as the masks above it let be seen.
ScreenRect VisiblePart(const GameObject& object) {
  // The climb starts at the parent, so a mask on the object itself does not cut it. An item from y
  // 500 to 600 under a mask that ends at 560 keeps its upper 60 pixels.
  ScreenRect rect = ScreenRectOf(object);
  for (const GameObject* o = object.parent(); o && !rect.empty(); o = o->parent())
    if (const RectMask2D* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled())
      rect = rect.Intersect(ScreenRectOf(*o));
  return rect;
}

// Walks the tree and stops at an inactive object, leaving out everything below it. `shown` is
// shared by the whole walk and counts the objects that draw and are not masked away entirely.
void CheckWhole(const GameObject& object, const ScreenRect& screen, int& shown) {
  if (!object.activeSelf()) return;
  if (Draws(object)) {
    const ScreenRect part = VisiblePart(object);
    if (!part.empty()) {
      ++shown;
      if (!Inside(part, screen))
        ScenarioRunner::Fail(object.Path() + " " + Describe(part) + " sticks out of the " +
                             Describe(screen) + " screen");
    }
  }
  for (const auto& child : object.children()) CheckWhole(*child, screen, shown);
}

}  // namespace

ScreenRect WindowRectOf(const GameObject& object) {
  ScreenRect rect = ScreenRectOf(object);
  // The cast is there to call engine() on a const object; the origin is read and nothing is
  // changed.
  const Vec2 origin = const_cast<GameObject&>(object).engine().viewportOrigin();
  rect.x += origin.x;
  rect.y += origin.y;
  return rect;
}

void AddLayoutCommands(ScenarioRunner& runner) {
  runner.AddCommand("layout", [&runner](const ScenarioRunner::Args& a) {
    Engine& engine = runner.engine();
    const ScreenRect screen = ScreenBounds(engine);
    // Every shown object with any of the tags, apart from each other.
    if (a.size() >= 3 && a[1] == "apart") {
      // The objects of all the tags go into one list, so they are compared across tags as well as
      // within one. The tags must differ: a tag given twice lists its objects twice, and each then
      // overlaps itself.
      std::vector<std::pair<GameObject*, ScreenRect>> shown;
      std::string tags = a[2];
      for (size_t t = 2; t < a.size(); ++t) {
        if (t > 2) tags += " " + a[t];
        for (GameObject* object : engine.FindGameObjectsWithTag(a[t])) {
          const ScreenRect rect = ScreenRectOf(*object);
          if (rect.empty() || screen.Intersect(rect).empty()) continue;  // parked or folded away
          // An object reaches this test when at least part of it is on the screen. With a width of
          // 1280, one 100 wide at x 1300 was skipped above, while one at x 1200 fails here.
          if (!Inside(rect, screen))
            ScenarioRunner::Fail(object->Path() + " " + Describe(rect) + " sticks out of the " +
                                 Describe(screen) + " screen");
          shown.emplace_back(object, rect);
        }
      }
      for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
          if (Overlap(shown[i].second, shown[j].second))
            ScenarioRunner::Fail(shown[i].first->Path() + " " + Describe(shown[i].second) +
                                 " overlaps " + shown[j].first->Path() + " " +
                                 Describe(shown[j].second));
      // The check also passes when nothing was shown, so the count is what tells a real pass from
      // an empty one.
      runner.out() << "layout apart " << tags << ": " << shown.size() << " shown\n";
      return;
    }
    if (a.size() == 3 && a[1] == "onscreen") {
      GameObject& object = runner.ResolveObject(a[2]);
      if (!object.rectTransform()) ScenarioRunner::Fail("'" + a[2] + "' is not a UI object");
      const ScreenRect rect = ScreenRectOf(object);
      // An empty rectangle is a failure here, though "apart" skips it, because the script named
      // this very object.
      if (rect.empty() || !Inside(rect, screen))
        ScenarioRunner::Fail("'" + a[2] + "' " + Describe(rect) + " is not wholly on the " +
                             Describe(screen) + " screen");
      runner.CheckReachable(object, rect.center(), a[2]);
      return;
    }
    if (a.size() == 4 && a[1] == "clear") {
      GameObject& one = runner.ResolveObject(a[2]);
      GameObject& other = runner.ResolveObject(a[3]);
      const ScreenRect r1 = ScreenRectOf(one), r2 = ScreenRectOf(other);
      // Without this test a hidden or empty object would overlap nothing and the check would pass
      // for the wrong reason.
      if (!one.activeInHierarchy() || !other.activeInHierarchy() || r1.empty() || r2.empty())
        ScenarioRunner::Fail("'" + a[2] + "' and '" + a[3] + "' are not both shown");
      if (Overlap(r1, r2))
        ScenarioRunner::Fail("'" + a[2] + "' " + Describe(r1) + " overlaps '" + a[3] + "' " +
                             Describe(r2));
      return;
    }
    if (a.size() == 3 && a[1] == "whole") {
      GameObject& object = runner.ResolveObject(a[2]);
      // CheckWhole looks at activeSelf from this object down, so an inactive parent above it has
      // to be caught here.
      if (!object.activeInHierarchy()) ScenarioRunner::Fail("'" + a[2] + "' is not shown");
      int shown = 0;
      CheckWhole(object, screen, shown);
      runner.out() << "layout whole " << a[2] << ": " << shown << " shown\n";
      return;
    }
    ScenarioRunner::Usage(
        "usage: layout apart TAG [TAG...] | layout onscreen TARGET | layout whole TARGET | "
        "layout clear TARGET OTHER");
  });
}

}  // namespace engine
