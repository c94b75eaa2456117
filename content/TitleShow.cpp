#include "content/TitleShow.h"

#include <cmath>
#include <set>
#include <string>

#include "content/LevelData.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpritePreload.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "frontend/TitleParade.h"
#include "services/AspectCam.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

// The orders of the level's own art: decorations on the ground, then the
// castle and the towers, their guns, and the walkers in front.
constexpr int kDecoOrder = -90;
constexpr int kBodyOrder = 5;
constexpr int kGunOrder = 6;
constexpr int kWalkerOrder = 10;

// The file that walks the road, leader first: a golem behind a few of the
// small ones, as a wave comes.
constexpr const char* kWalkers[] = {"1", "1", "2", "4", "3", "8", "2"};

// Towers on the spots out at the sides, where the title's logo and buttons
// leave the field in sight on every screen shape: a Machine tower, an Ice
// tower and a Canon, built up a level or two.
struct Tower {
  int kind;
  int level;
  bool aims;
};
constexpr Tower kTowers[] = {{1, 2, true}, {2, 1, false}, {7, 3, true}};
// How much of a tower around its spot must be in sight (its middle: the
// title's pieces may hide a rim of it), and the screen shapes the camera fit
// gives sizes of their own, from 4:3 through the phones to 21:9.
constexpr float kTowerReach = 0.15f;
constexpr float kShapes[] = {4.0f / 3, 16.0f / 9, 2.05f, 2340.0f / 1080, 2.4f};

// Whether a tower on `spot` is seen, clear of every piece of the title, on
// each screen shape: the camera fit decides how many world units
// the 720 canvas units of the screen's height span.
bool InSight(Vec2 spot, const std::vector<TitlePiece>& title) {
  for (const float ratio : kShapes) {
    const float size = vornhold::AspectCam::OrthographicSizeFor(ratio);
    if (std::fabs(spot.x) + kTowerReach > size * ratio || std::fabs(spot.y) + kTowerReach > size)
      return false;
    const float perCanvas = 2 * size / 720;
    for (const TitlePiece& piece : title) {
      const Vec2 centre = piece.centre * perCanvas, half = piece.size * (perCanvas / 2);
      if (std::fabs(spot.x - centre.x) < half.x + kTowerReach &&
          std::fabs(spot.y - centre.y) < half.y + kTowerReach)
        return false;
    }
  }
  return true;
}

engine::SpriteRenderer& Sprite(GameObject& object, std::string name, int order) {
  auto& r = object.AddComponent<engine::SpriteRenderer>();
  r.sprite = std::move(name);
  r.sortingOrder = order;
  return r;
}

void PutAt(GameObject& object, Vec2 at) {
  object.transform().localPosition = {at.x, at.y, 0};
}

// The road point nearest to `p`.
Vec2 NearestOnRoad(const std::vector<Vec2>& road, Vec2 p) {
  Vec2 best = road.front();
  float bestDistance = (best - p).Length();
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    const Vec2 a = road[i], leg = road[i + 1] - road[i];
    const float length2 = leg.x * leg.x + leg.y * leg.y;
    float t = length2 > 0 ? ((p.x - a.x) * leg.x + (p.y - a.y) * leg.y) / length2 : 0;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    const Vec2 q = a + leg * t;
    if (const float d = (q - p).Length(); d < bestDistance) {
      best = q;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

void BuildTitleShow(GameObject& backdrop, const LevelData& first,
                    const std::vector<TitlePiece>& title) {
  if (first.paths.empty() || first.paths[0].size() < 2) return;
  const std::vector<Vec2>& road = first.paths[0];
  GameObject& show = backdrop.CreateChild("TitleShow");
  for (const DecoData& deco : first.deco) {
    GameObject& item = show.CreateChild("Deco");
    PutAt(item, deco.at);
    Sprite(item, deco.sprite, kDecoOrder);
  }
  GameObject& castle = show.CreateChild("Base");
  PutAt(castle, first.base);
  Sprite(castle, first.castle, kBodyOrder);

  // Of the spots in sight, those farthest out to the sides first.
  std::set<size_t> taken;
  for (const Tower& t : kTowers) {
    size_t best = first.spots.size();
    for (size_t s = 0; s < first.spots.size(); ++s) {
      const Vec2 at = first.spots[s];
      if (taken.count(s) || !InSight(at, title)) continue;
      if (best == first.spots.size() || std::fabs(at.x) > std::fabs(first.spots[best].x)) best = s;
    }
    if (best == first.spots.size()) break;
    taken.insert(best);
    const Vec2 at = first.spots[best];
    GameObject& spot = show.CreateChild("Spot");
    PutAt(spot, at);
    Sprite(spot, "spot", kDecoOrder + 1);
    GameObject& tower = show.CreateChild("Tower");
    PutAt(tower, at);
    Sprite(tower, "tower/" + std::to_string(t.kind) + "/" + std::to_string(t.level), kBodyOrder);
    if (!t.aims) continue;
    // The gun looks at the road, in the art's 15-degree steps from east.
    const Vec2 aim = NearestOnRoad(road, at) - at;
    const int step =
        static_cast<int>(std::lround(std::atan2(aim.y, aim.x) * 180 / 3.14159265 / 15));
    Sprite(tower,
           "gun/" + std::to_string(t.kind) + "/" + std::to_string(t.level) + "/" +
               std::to_string(((step % 24) + 24) % 24),
           kGunOrder);
  }

  // The road is drawn on past its first point, from beyond the screen.
  std::vector<Vec2> walked = road;
  const Vec2 out = road[0] - road[1];
  if (const float length = out.Length(); length > 0)
    walked.insert(walked.begin(), road[0] + out * (4 / length));
  auto& parade = show.AddComponent<vornhold::TitleParade>();
  parade.road = walked;
  auto& preload = show.AddComponent<engine::SpritePreload>();
  std::set<int> turns;
  for (size_t i = 0; i + 1 < walked.size(); ++i)
    turns.insert(vornhold::TitleParade::ArtDirection(walked[i + 1] - walked[i]));
  for (const char* kind : kWalkers) {
    GameObject& walker = show.CreateChild("Walker");
    auto& depth = walker.AddComponent<engine::SortingGroup>();
    depth.sortingOrder = kWalkerOrder;
    depth.byHeight = true;
    const std::string look = std::string("enemy/") + kind + "/";
    parade.walkers.emplace_back(&Sprite(walker, look + "0", kWalkerOrder));
    parade.looks.push_back(look);
    for (const int d : turns) preload.sprites.push_back(look + std::to_string(d));
  }
}

}  // namespace content
