#include "content/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "content/Game.h"
#include "content/GameData.h"
#include "content/LevelHud.h"
#include "content/LevelScene.h"
#include "content/art/Battlefield.h"
#include "content/art/Painters.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/RectLayout.h"
#include "services/AspectCam.h"

namespace content::rules {

namespace {

using engine::Vec2;
using Part = Finding::Part;

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

std::string ScreenName(const Screen& screen) {
  return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

const char* PartName(Part part) {
  switch (part) {
    case Part::Spot:
      return "spot";
    case Part::Decoration:
      return "decoration";
    case Part::Base:
      return "the castle";
    case Part::Road:
      return "road";
    case Part::Water:
      return "water";
  }
  return "?";
}

struct Checker {
  const LevelData& level;
  std::vector<Finding> found;

  // Out of line: GCC 12 warns of a string copy past the record's end when this
  // is inlined into its callers' concatenations, which it is not.
  [[gnu::noinline]] void Add(Part part, int index, std::string problem, int leg = -1) {
    Finding finding;
    finding.part = part;
    finding.index = index;
    finding.leg = leg;
    finding.problem = std::move(problem);
    found.push_back(std::move(finding));
  }
  // The road (1-based) and its distance nearest to `p`.
  std::pair<int, float> NearestRoad(Vec2 p) const {
    int road = 0;
    float nearest = 1e9f;
    for (size_t r = 0; r < level.paths.size(); ++r)
      for (size_t i = 0; i + 1 < level.paths[r].size(); ++i) {
        const float d = SegmentDistance(p, level.paths[r][i], level.paths[r][i + 1]);
        if (d < nearest) nearest = d, road = static_cast<int>(r) + 1;
      }
    return {road, nearest};
  }

  void Spots();
  void SpotsOnEveryScreen();
  void Decorations();
  void Castle();
  void Water();
  void Roads();
  void RoadsUnderTheHud(const HudMap& hud);
  void SpotsUnderTheHud(const HudMap& hud);
};

const Box kHud16by9[] = {kTopBar, kToolbar, kNextWave, kPalette, kSpecialWeapon};
const char* const kHudNames[] = {"the top bar", "the toolbar", "NEXT WAVE", "the palette",
                                 "the special weapon's button"};

void Checker::Spots() {
  for (size_t s = 0; s < level.spots.size(); ++s) {
    const Vec2 at = level.spots[s];
    const int index = static_cast<int>(s);
    if (auto [road, d] = NearestRoad(at); road > 0 && d < kSpotClearOfRoad)
      Add(Part::Spot, index,
          "stands on road " + std::to_string(road) + " (" + Number(d) + " from its middle; keep " +
              Number(kSpotClearOfRoad) + ")");
    for (size_t t = 0; t < level.spots.size(); ++t) {
      if (t == s) continue;
      const float d = (at - level.spots[t]).Length();
      if (d < kSpotsApart)
        Add(Part::Spot, index,
            "is " + Number(d) + " from spot " + std::to_string(t + 1) + " (keep " +
                Number(kSpotsApart) + " apart)");
    }
    // The upgrade panel opens 1.6 tall above the spot and 1.9 to either side.
    const Box panel{at.x - 1.94f, at.y + 0.6f, at.x + 1.94f, at.y + 1.6f};
    if (panel.Overlaps(kToolbar))
      Add(Part::Spot, index, "would open its upgrade panel under the toolbar");
  }
}

// A spot is played on every screen shape: the whole 1 x 1 square in sight,
// with some room (0.54 units at the narrowest view, the tower's foot and a
// finger's hold) above the bottom edge, and clear of the buttons that stand
// in the bottom corners, the palette at the bottom centre and the kill count
// in the top left corner. Those are sized in the canvas's 720 rows, so they
// cover more of the field the less of it the camera shows.
void Checker::SpotsOnEveryScreen() {
  float smallest = 1e9f;
  for (const Screen& screen : Screens()) smallest = std::min(smallest, CameraSize(screen));
  const float lowest = -smallest + 0.54f;  // a spot's bottom edge
  std::vector<std::vector<std::string>> problems(level.spots.size());
  for (const Screen& screen : Screens()) {
    const float size = CameraSize(screen);
    const float perUnit = 720 / (2 * size);
    const float halfWidth = size * static_cast<float>(screen.width) / screen.height;
    const float bottom = -size;
    const Box palette{-224 / perUnit, bottom, 224 / perUnit, bottom + 100 / perUnit};
    const Box nextWave{halfWidth - 186 / perUnit, bottom, halfWidth, bottom + 94 / perUnit};
    const Box special{-halfWidth, bottom, -halfWidth + 140 / perUnit, bottom + 155 / perUnit};
    // The safe area's margin (and a notch's beyond 2:1), then the kill row:
    // "KILL 999", or a timed level's "KILL 99 / 140" and its clock.
    const float side = 12 + (static_cast<float>(screen.width) / screen.height > 2 ? 44 : 0);
    const float killsWidth = level.timed() ? 328 : 120;
    const Box kills{-halfWidth + (side + 8) / perUnit, size - (12 + 92) / perUnit,
                    -halfWidth + (side + 8 + killsWidth) / perUnit, size};
    for (size_t s = 0; s < level.spots.size(); ++s) {
      const Box spot = SpotBox(level.spots[s]);
      std::string why;
      if (spot.y0 < lowest)
        why = "sits too low to be reached";
      else if (spot.y1 > size || spot.x0 < -halfWidth || spot.x1 > halfWidth)
        why = "is not wholly in sight";
      else if (spot.Overlaps(palette))
        why = "lies under the palette";
      else if (spot.Overlaps(nextWave))
        why = "lies under NEXT WAVE";
      else if (spot.Overlaps(special))
        why = "lies under the special weapon's button";
      else if (spot.Overlaps(kills))
        why = "lies under the kill count";
      if (!why.empty()) problems[s].push_back(why + " at " + ScreenName(screen));
    }
  }
  // One finding a spot, naming the first screen shape it fails on.
  for (size_t s = 0; s < problems.size(); ++s)
    if (!problems[s].empty()) Add(Part::Spot, static_cast<int>(s), problems[s].front());
}

void Checker::Decorations() {
  for (size_t i = 0; i < level.deco.size(); ++i) {
    const DecoData& deco = level.deco[i];
    const int index = static_cast<int>(i);
    if (auto [road, d] = NearestRoad(deco.at); road > 0 && d < kDecorationClearOfRoad)
      Add(Part::Decoration, index,
          "stands on road " + std::to_string(road) + " (keep " + Number(kDecorationClearOfRoad) +
              " from its middle)");
    else if (art::DecorationStandsTall(deco.sprite)) {
      // The crown, 0.9 above its foot, is kept off the roads too.
      if (auto [crownRoad, crown] = NearestRoad(deco.at + Vec2{0, 0.9f});
          crownRoad > 0 && crown < kDecorationClearOfRoad)
        Add(Part::Decoration, index, "hangs its crown over road " + std::to_string(crownRoad));
    }
    const Box box = DecorationBox(deco);
    for (size_t h = 0; h < std::size(kHud16by9); ++h)
      if (box.Overlaps(kHud16by9[h])) {
        Add(Part::Decoration, index, std::string("stands under ") + kHudNames[h]);
        break;
      }
  }
}

void Checker::Castle() {
  for (size_t h = 0; h < std::size(kHud16by9); ++h)
    if (CastleBox(level).Overlaps(kHud16by9[h])) {
      Add(Part::Base, 0, std::string("stands under ") + kHudNames[h]);
      break;
    }
}

// Water lies on open ground: no spot or castle stands in it or on its bank
// (a tenth of a unit beside it), and no decoration in it.
void Checker::Water() {
  for (size_t w = 0; w < level.water.size(); ++w) {
    const content::Water& water = level.water[w];
    const float bank = water.width / 2 + 0.1f;
    for (size_t s = 0; s < level.spots.size(); ++s)
      if (DistanceToBox({water.course}, SpotBox(level.spots[s])) < bank)
        Add(Part::Spot, static_cast<int>(s), "stands in the water");
    if (DistanceToBox({water.course}, CastleBox(level)) < bank)
      Add(Part::Base, 0, "stands in the water");
    for (size_t d = 0; d < level.deco.size(); ++d)
      if (DistanceToBox({water.course}, DecorationBox(level.deco[d])) < water.width / 2)
        Add(Part::Decoration, static_cast<int>(d), "stands in the water");
  }
}

// Enemies show the template's east-facing sprite until their first waypoint,
// so every road starts off screen heading east; and every road ends at the
// castle.
void Checker::Roads() {
  for (size_t r = 0; r < level.paths.size(); ++r) {
    const auto& path = level.paths[r];
    const int index = static_cast<int>(r);
    if (path.size() < 2) continue;
    if (!(path[0].x < kLeftEdge))
      Add(Part::Road, index, "should start off the left edge (x below -8.89)", 0);
    else if (path[0].y != path[1].y || !(path[1].x > path[0].x))
      Add(Part::Road, index, "should come in heading east (its first leg level, going right)", 0);
    if ((path.back() - level.base).Length() >= kBaseReach)
      Add(Part::Road, index, "should end at the castle", static_cast<int>(path.size()) - 2);
  }
}

// Enemies walk the roads under nothing: on every screen shape no road, its
// border included, runs under a HUD item, where a player could neither see
// what walks there nor drop a tower beside it.
void Checker::RoadsUnderTheHud(const HudMap& hud) {
  const float clear = kRoadDrawnWidth / 2 - 1e-3f;
  for (size_t r = 0; r < level.paths.size(); ++r) {
    const auto& path = level.paths[r];
    bool reported = false;
    for (size_t screen = 0; screen < Screens().size() && !reported; ++screen) {
      for (const Box& box : hud.For(screen, level.timed())) {
        for (size_t i = 0; i + 1 < path.size() && !reported; ++i) {
          // A road whose border meets an item's edge is clear of it.
          if (DistanceToBox({{path[i], path[i + 1]}}, box) < clear) {
            Add(Part::Road, static_cast<int>(r),
                "runs under the HUD at " + ScreenName(Screens()[screen]), static_cast<int>(i));
            reported = true;
          }
        }
        if (reported) break;
      }
    }
  }
}

// A tower on a spot under a HUD item could neither be seen nor tapped: the
// middle of every spot, half a unit across where its tower stands, is clear
// of the HUD on every screen (an edge may reach under a label's box).
void Checker::SpotsUnderTheHud(const HudMap& hud) {
  constexpr float kMiddle = 0.25f;
  for (size_t s = 0; s < level.spots.size(); ++s) {
    const engine::Vec2 at = level.spots[s];
    const Box spot{at.x - kMiddle, at.y - kMiddle, at.x + kMiddle, at.y + kMiddle};
    bool reported = false;
    for (size_t screen = 0; screen < Screens().size() && !reported; ++screen)
      for (const Box& box : hud.For(screen, level.timed()))
        if (spot.Overlaps(box)) {
          Add(Part::Spot, static_cast<int>(s),
              "lies under the HUD at " + ScreenName(Screens()[screen]));
          reported = true;
          break;
        }
  }
}

// Every HUD item of the loaded battle, in world units.
std::vector<Box> HudInWorld(engine::Engine& game) {
  const engine::Camera* camera = engine::Camera::main(game);
  std::vector<Box> boxes;
  if (!camera) return boxes;
  const engine::ScreenRect bounds{0, 0, static_cast<float>(game.screenWidth()),
                                  static_cast<float>(game.screenHeight())};
  std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
    // The tower panel opens over the spot tapped, wherever that is.
    if (object.name() == "panel_control") return;
    if (object.CompareTag(kHudTag)) {
      const engine::ScreenRect r = engine::ScreenRectOf(object);
      if (!r.empty() && !bounds.Intersect(r).empty()) {
        const Vec2 a = camera->ScreenPointToWorld({r.x, r.y + r.height});
        const Vec2 b = camera->ScreenPointToWorld({r.x + r.width, r.y});
        boxes.push_back({a.x, a.y, b.x, b.y});
      }
    }
    for (const auto& child : object.children()) visit(*child);
  };
  for (const auto& root : game.activeScene().roots()) visit(*root);
  return boxes;
}

}  // namespace

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {2048, 1536}, {1400, 1000}, {2880, 1920}, {1920, 1200}, {1280, 768},  {1024, 600},
      {1920, 1080}, {2160, 1080}, {2220, 1080}, {2340, 1080}, {2400, 1080}, {2560, 1080}};
  return screens;
}

float CameraSize(const Screen& screen) {
  return vornhold::AspectCam::OrthographicSizeFor(
      vornhold::AspectCam::ScreenRatio(screen.width, screen.height));
}

std::vector<Box> MeasureHudOf(const GameData& data, const LevelData& level, const Screen& screen) {
  engine::ProgressStore store;
  store.SetInt("Grade", 2);
  engine::Engine game;
  game.SetStore(store);
  game.SetWindowSize(screen.width, screen.height);
  RegisterGame(game, std::shared_ptr<const GameData>(&data, [](const GameData*) {}));
  game.sceneManager().AddNamed(
      "Measured", [&data, &level](engine::Scene& scene) { BuildLevelScene(scene, data, level); });
  game.LoadSceneNow("Measured");
  game.RunTicks(2);
  std::vector<Box> boxes = HudInWorld(game);
  game.Quit();
  return boxes;
}

HudMap MeasureHud(const GameData& data) {
  HudMap map;
  if (data.levels.empty()) return map;
  // Every level shows the same HUD; a clock adds its own items.
  LevelData plain = data.levels.front();
  plain.timeUp = 0;
  LevelData timed = plain;
  timed.timeUp = 120;
  for (const Screen& screen : Screens()) {
    map.plain.push_back(MeasureHudOf(data, plain, screen));
    map.timed.push_back(MeasureHudOf(data, timed, screen));
  }
  return map;
}

std::string Finding::Describe() const {
  std::string text = PartName(part);
  if (part != Part::Base) text += " " + std::to_string(index + 1);
  return text + " " + problem;
}

std::vector<Finding> CheckLevel(const LevelData& level, const HudMap* hud) {
  Checker check{level, {}};
  check.Spots();
  check.SpotsOnEveryScreen();
  check.Decorations();
  check.Castle();
  check.Water();
  check.Roads();
  if (hud && hud->plain.size() == Screens().size()) {
    check.RoadsUnderTheHud(*hud);
    check.SpotsUnderTheHud(*hud);
  }
  return std::move(check.found);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float length2 = d.LengthSquared();
  float t = length2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + d * t)).Length();
}

float RoadDistance(const LevelData& level, Vec2 p) {
  float nearest = 1e9f;
  for (const auto& path : level.paths)
    for (size_t i = 0; i + 1 < path.size(); ++i)
      nearest = std::min(nearest, SegmentDistance(p, path[i], path[i + 1]));
  return nearest;
}

bool Crosses(Vec2 a, Vec2 b, const Box& box) {
  float t0 = 0, t1 = 1;
  const float d[] = {b.x - a.x, b.y - a.y}, from[] = {a.x, a.y};
  const float lo[] = {box.x0, box.y0}, hi[] = {box.x1, box.y1};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    float enter = (lo[axis] - from[axis]) / d[axis], leave = (hi[axis] - from[axis]) / d[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 > t1) return false;
  }
  return true;
}

// Apart, a segment and a box are nearest at an end of the one or a corner of
// the other.
float DistanceToBox(const std::vector<std::vector<Vec2>>& lines, const Box& box) {
  const Vec2 corners[] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}};
  const auto toBox = [&box](Vec2 p) {
    return std::hypot(std::max({box.x0 - p.x, 0.0f, p.x - box.x1}),
                      std::max({box.y0 - p.y, 0.0f, p.y - box.y1}));
  };
  float nearest = 1e9f;
  for (const auto& path : lines) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const Vec2 a = path[i], b = path[i + 1];
      if (Crosses(a, b, box)) return 0;
      nearest = std::min({nearest, toBox(a), toBox(b)});
      for (const Vec2& c : corners) nearest = std::min(nearest, SegmentDistance(c, a, b));
    }
  }
  return nearest;
}

Box SpotBox(Vec2 at) {
  return {at.x - 0.5f, at.y - 0.5f, at.x + 0.5f, at.y + 0.5f};
}

Box DecorationBox(const DecoData& deco) {
  return art::DecorationStandsTall(deco.sprite)
             ? Box{deco.at.x - 0.7f, deco.at.y - 0.32f, deco.at.x + 0.7f, deco.at.y + 1.28f}
             : Box{deco.at.x - 0.45f, deco.at.y - 0.3f, deco.at.x + 0.45f, deco.at.y + 0.5f};
}

Box CastleBox(const LevelData& level) {
  // The castle is 2.4 x 2.8 with its foot 0.78 below its point.
  return {level.base.x - 1.2f, level.base.y - 0.78f, level.base.x + 1.2f, level.base.y + 2.02f};
}

}  // namespace content::rules
