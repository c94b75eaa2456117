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
// leave the field in sight: a Machine tower, an Ice tower and a Canon, built
// up a level or two.
struct Tower {
  int kind;
  int level;
  bool aims;
};
constexpr Tower kTowers[] = {{1, 2, true}, {2, 1, false}, {7, 3, true}};
constexpr float kSeenX = 8.2f, kSeenY = 4.2f;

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

void BuildTitleShow(GameObject& backdrop, const LevelData& first) {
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
  Sprite(castle, "base", kBodyOrder);

  // The spots farthest out to the sides that every screen shape still shows
  // (a 16:9 view at its size reaches 8.9 units out, 5 up and down).
  std::set<size_t> taken;
  for (const Tower& t : kTowers) {
    size_t best = first.spots.size();
    for (size_t s = 0; s < first.spots.size(); ++s) {
      const Vec2 at = first.spots[s];
      if (taken.count(s) || std::fabs(at.x) > kSeenX || std::fabs(at.y) > kSeenY) continue;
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
