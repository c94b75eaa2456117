/*
 * Forecasts the waiting wave for one road and finds the sign a place on the screen. Update watches
 * for a change of waiting wave, screen size or camera size, and redoes only what that change
 * touches. The forecast is filled in before the sign is placed, because the panel's width and
 * whether it shows decide which places are free. The wave data and the released flag are read from
 * the spawner and the wave number from its level state; neither is written here.
 */
#include "battle/RoadEntry.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManagerBehavior.h"
#include "battle/WaveSpawner.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"

namespace vornhold {

namespace {

constexpr float kStepUnits = 0.25f;  // how far apart the places tried along the road are

// An overlap of up to half a unit in either direction still counts as apart, so rounding at
// touching edges does not rule a place out.
bool Overlaps(const engine::ScreenRect& a, const engine::ScreenRect& b) {
  const engine::ScreenRect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

bool Inside(const engine::ScreenRect& r, const engine::ScreenRect& bounds) {
  return r.x >= bounds.x && r.y >= bounds.y && r.x + r.width <= bounds.x + bounds.width &&
         r.y + r.height <= bounds.y + bounds.height;
}

// The walk begins at the object itself, so the root counts as within itself.
bool Within(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

std::vector<RoadEntry::Kind> RoadEntry::Coming(const Wave& wave, int32_t road) {
  std::vector<Kind> kinds;
  for (size_t g = 0; g < wave.groupCount(); ++g) {
    const std::vector<int32_t> roads = RoadsOfCode(wave.numberWave[g]);
    // A group without a template or with nothing to spawn adds no kind. A code that gives no path
    // has an empty road list and drops out at the search below.
    if (!wave.enemyPrefab[g] || wave.maxEnemies[g] <= 0) continue;
    if (std::find(roads.begin(), roads.end(), road) == roads.end()) continue;
    // Halves are rounded up, so a shared group of 7 reads as 4 on both its roads and a group of 1
    // still appears on each.
    const bool shared = roads.size() > 1;
    // Half of a shared group is what to expect on each of its roads.
    const int32_t count = shared ? (wave.maxEnemies[g] + 1) / 2 : wave.maxEnemies[g];
    const std::string& name = wave.enemyPrefab[g]->name();
    // Groups merge by template name, and one shared group makes the whole sum approximate: 5 of a
    // road's own and a shared group of 6 give 5 + 3 = 8, marked shared.
    auto same = std::find_if(kinds.begin(), kinds.end(),
                             [&name](const Kind& k) { return k.enemy == name; });
    if (same == kinds.end()) {
      kinds.push_back({name, count, shared});
    } else {
      same->count += count;
      same->shared = same->shared || shared;
    }
  }
  return kinds;
}

std::string RoadEntry::CountText(const Kind& kind) {
  return std::string(kind.shared ? "~" : "") + "\u00d7" + std::to_string(kind.count);
}

// Between waves the level state already holds the coming wave's number, since the spawners advance
// it in the same step that clears check_NextWave. After the last wave that number is past the end
// of the list, which gives -1 here.
int32_t RoadEntry::WaitingWave() const {
  const WaveSpawner* s = spawner.get();
  if (!s || s->check_NextWave) return -1;
  const GameManagerBehavior* gm = s->gameManager.get();
  if (!gm || gm->gameOver) return -1;
  const int32_t w = gm->Wave();
  return w >= 0 && w < static_cast<int32_t>(s->waves.size()) ? w : -1;
}

void RoadEntry::Update() {
  const int32_t waiting = WaitingWave();
  if (!camera_) camera_ = engine::Camera::main(engine());
  const engine::Camera* camera = camera_.get();
  const bool moved = engine().screenWidth() != placedWidth_ ||
                     engine().screenHeight() != placedHeight_ ||
                     (camera && camera->orthographicSize != placedSize_);
  if (waiting != shownWave) ShowForecast(waiting);
  // Both tests compare against the old shownWave, so it is updated only after them. A wave being
  // released also places the sign again, as the hidden forecast no longer needs room.
  if (waiting != shownWave || moved) Place();
  shownWave = waiting;
}

void RoadEntry::Refresh() {
  shownWave = WaitingWave();
  ShowForecast(shownWave);
  Place();
}

void RoadEntry::ShowForecast(int32_t wave) {
  std::vector<Kind> kinds;
  if (const WaveSpawner* s = spawner.get(); s && wave >= 0)
    kinds = Coming(s->waves[static_cast<size_t>(wave)], road);
  // Kinds beyond the icons or counts available are left out, from the end of the list.
  const size_t shown = std::min(kinds.size(), std::min(kindIcons.size(), kindCounts.size()));
  shownKinds.clear();
  for (size_t i = 0; i < shown; ++i) shownKinds.push_back(kinds[i].enemy);
  const float width = static_cast<float>(shown) * kindWidth + 2 * forecastPadding;
  // Runs over all icons rather than just the shown ones, so that slots left from a longer forecast
  // are switched off.
  for (size_t i = 0; i < kindIcons.size(); ++i) {
    engine::Image* icon = kindIcons[i].get();
    engine::GameObject* slot = icon ? icon->gameObject().parent() : nullptr;
    if (!slot) continue;
    slot->SetActive(i < shown);
    if (i >= shown) continue;
    if (iconFor) icon->sprite = iconFor(kinds[i].enemy);
    if (engine::Text* count = i < kindCounts.size() ? kindCounts[i].get() : nullptr)
      count->text = CountText(kinds[i]);
    // Slots are laid out around the panel's middle. With the defaults, two kinds make a width of 2
    // * 80 + 24 = 184 and stand at 12 + 40 - 92 = -40 and 12 + 120 - 92 = 40.
    if (engine::RectTransform* rt = slot->rectTransform())
      rt->anchoredPosition.x =
          forecastPadding + (static_cast<float>(i) + 0.5f) * kindWidth - width / 2;
  }
  if (engine::GameObject* panel = forecast.get()) {
    panel->SetActive(shown > 0);
    if (engine::RectTransform* rt = panel->rectTransform()) rt->sizeDelta.x = width;
  }
}

// Tries places along the road from its start, a step at a time, and keeps
// the first where the sign and its forecast are inside the area and off
// everything they avoid; the first inside the area when none is free.
void RoadEntry::Place() {
  if (!camera_) camera_ = engine::Camera::main(engine());
  engine::Camera* camera = camera_.get();
  // Recorded before the early return, so a sign without waypoints is not tried again every frame.
  // Without a camera the size is kept as 0, and a camera found later with another size sets off a
  // new placing.
  placedWidth_ = engine().screenWidth();
  placedHeight_ = engine().screenHeight();
  placedSize_ = camera ? camera->orthographicSize : 0;
  if (!camera || waypoints.empty()) return;
  engine::GameObject& self = gameObject();
  const engine::ScreenRect bounds = area
                                        ? engine::ScreenRectOf(*area)
                                        : engine::ScreenRect{0, 0, static_cast<float>(placedWidth_),
                                                             static_cast<float>(placedHeight_)};
  std::vector<engine::ScreenRect> avoid;
  // The sign carries signTag itself, so it and its children must be left out; otherwise it would
  // collide with itself at every place.
  for (const std::string& tag : {avoidTag, signTag})
    for (const engine::GameObject* o : engine().FindGameObjectsWithTag(tag))
      if (o->activeInHierarchy() && !Within(*o, self))
        if (const engine::ScreenRect r = engine::ScreenRectOf(*o); !r.empty()) avoid.push_back(r);
  engine::GameObject* panel = forecast && forecast->activeSelf() ? forecast.get() : nullptr;

  struct Try {
    engine::Vec2 at;
    float degrees;
  };
  // Really moves the sign, its arrow and its forecast, because the check below measures the
  // objects where they stand. Each place must therefore be put before it is checked.
  const auto put = [&](const Try& t) {
    engine::MovePivotToScreenPoint(self, camera->WorldToScreenPoint({t.at.x, t.at.y, 0}));
    if (engine::GameObject* turned = arrow.get())
      turned->transform().localRotation = engine::Quat::FromEulerZ(t.degrees);
    if (!panel || !panel->rectTransform() || !self.rectTransform()) return;
    // The forecast stands on the side of the sign that faces the middle.
    const engine::Vec2 mine = self.rectTransform()->sizeDelta;
    const engine::Vec2 its = panel->rectTransform()->sizeDelta;
    const engine::Vec2 centre = bounds.center();
    const engine::Vec2 here = engine::ScreenRectOf(self).center();
    const float dx = (here.x - centre.x) / std::max(bounds.width, 1.0f);
    const float dy = (here.y - centre.y) / std::max(bounds.height, 1.0f);
    engine::Vec2 offset;
    // The axis on which the sign lies further from the middle, relative to the area's size,
    // decides the side. A sign 60 wide at the right edge with a panel 104 wide and a gap of 6 gets
    // an offset of -(82 + 6) = -88.
    if (std::fabs(dx) >= std::fabs(dy))
      offset.x = (dx > 0 ? -1.0f : 1.0f) * ((mine.x + its.x) / 2 + gap);
    else
      offset.y = (dy > 0 ? 1.0f : -1.0f) * ((mine.y + its.y) / 2 + gap);  // canvas y is up
    panel->rectTransform()->anchoredPosition = offset;
  };
  // With inBounds true only the area is tested and overlaps are ignored, which is what the
  // fallback needs.
  const auto free = [&](bool inBounds) {
    std::vector<engine::ScreenRect> mine{engine::ScreenRectOf(self)};
    if (panel) mine.push_back(engine::ScreenRectOf(*panel));
    for (const engine::ScreenRect& r : mine) {
      if (!Inside(r, bounds)) return false;
      if (inBounds) continue;
      for (const engine::ScreenRect& other : avoid)
        if (Overlaps(r, other)) return false;
    }
    return true;
  };

  std::vector<Try> tries;
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    // A missing waypoint drops both legs that touch it, and a leg of no length is skipped before
    // it is divided by.
    if (!waypoints[i] || !waypoints[i + 1]) continue;
    const engine::Vec2 a = waypoints[i]->transform().position().xy();
    const engine::Vec2 b = waypoints[i + 1]->transform().position().xy();
    const engine::Vec2 leg = b - a;
    const float length = leg.Length();
    if (length <= 0) continue;
    const float degrees = std::atan2(leg.y, leg.x) * 180.0f / 3.14159265f;
    // A leg's end is left to the start of the next one: 0.6 units give places at 0, 0.25 and 0.5.
    for (float d = 0; d < length; d += kStepUnits)
      tries.push_back({a + leg * (d / length), degrees});
  }
  if (tries.empty()) return;
  const Try* fallback = nullptr;
  for (const Try& t : tries) {
    put(t);
    if (free(false)) return;
    if (!fallback && free(true)) fallback = &t;
  }
  // The loop has left the sign at the last place tried, so it has to be moved back, to the road's
  // first place if none lies inside the area.
  put(fallback ? *fallback : tries.front());
}

void RoadEntry::Inspect(engine::Inspector& in) {
  in("waypoints", waypoints);
  in("road", road);
  in("spawner", spawner);
  in("area", area);
  in("arrow", arrow);
  in("forecast", forecast);
  in("kindIcons", kindIcons);
  in("kindCounts", kindCounts);
  in("kindWidth", kindWidth);
  in("forecastPadding", forecastPadding);
  in("avoidTag", avoidTag);
  in("signTag", signTag);
  in("gap", gap);
  in("shownWave", shownWave);
  in("shownKinds", shownKinds);
}

}  // namespace vornhold
