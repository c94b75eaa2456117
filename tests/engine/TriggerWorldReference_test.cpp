// Long random runs checked step by step against a brute-force model that tests every pair.
// Coordinates and sizes are multiples of 1/16 and scales of 1/2, so near a touch float and
// double agree to the bit, and exact touching happens often.

#include "engine/physics/TriggerWorld.h"

#include "tests/engine/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Events = std::vector<TriggerEvent>;

// One collider as the test last set it. The model rebuilds the shape from these fields whenever it
// needs it, so a change made here must also reach the world before the next step. Events and
// queries are compared by the id the world gave out.
struct ModelCollider {
  ColliderId id;
  ColliderDef def;
  Vec2 position, scale;
  bool enabled = true;
};

struct ModelShape {
  bool box;
  double cx, cy, radius, hx, hy;
};

// The offset keeps the sign of the scale while sizes take its absolute value, so a scale of -1
// mirrors the offset: position 3, offset 0.5 and scale -1 give a centre at 2.5. The doubles sx and
// sy pull the float products into double arithmetic.
ModelShape ShapeOf(const ModelCollider& c) {
  double sx = c.scale.x, sy = c.scale.y;
  ModelShape s{c.def.shape == ColliderShape::Box,
               c.position.x + c.def.offset.x * sx,
               c.position.y + c.def.offset.y * sy,
               0,
               0,
               0};
  // A circle stays a circle under uneven scale by taking the larger axis: radius 3 at scale {0.5,
  // -1} stays 3.
  s.radius = c.def.radius * std::max(std::fabs(sx), std::fabs(sy));
  s.hx = c.def.halfExtents.x * std::fabs(sx);
  s.hy = c.def.halfExtents.y * std::fabs(sy);
  return s;
}

double Sq(double v) {
  return v * v;
}

// Touching counts as overlap, hence <= throughout. Squares are compared so that no square root can
// round an exact touch away: radii 1 and 0.5 with centres 1.5 apart give 2.25 <= 2.25.
bool ModelOverlap(const ModelShape& a, const ModelShape& b) {
  if (a.box && b.box) {
    return std::fabs(a.cx - b.cx) <= a.hx + b.hx && std::fabs(a.cy - b.cy) <= a.hy + b.hy;
  }
  if (!a.box && !b.box) {
    return Sq(a.cx - b.cx) + Sq(a.cy - b.cy) <= Sq(a.radius + b.radius);
  }
  const ModelShape& circle = a.box ? b : a;
  const ModelShape& box = a.box ? a : b;
  // Gap from the circle's centre to the box on each axis, zero where the centre lies within the
  // box's extent. Gaps of 3 and 4 touch a circle of radius 5 at the corner, since 9 + 16 <= 25.
  double dx = std::max(std::fabs(circle.cx - box.cx) - box.hx, 0.0);
  double dy = std::max(std::fabs(circle.cy - box.cy) - box.hy, 0.0);
  return Sq(dx) + Sq(dy) <= Sq(circle.radius);
}

bool ModelContains(const ModelShape& s, Vec2 p) {
  if (s.box) return std::fabs(p.x - s.cx) <= s.hx && std::fabs(p.y - s.cy) <= s.hy;
  return Sq(p.x - s.cx) + Sq(p.y - s.cy) <= Sq(s.radius);
}

// Keyed by creation order, which is also the order events and queries must follow.
class Model {
 public:
  // Keys come from a counter that only grows, so a pair remembered from the last step can't be
  // mistaken for a newer collider.
  std::map<int, ModelCollider> colliders;

  // Recomputes the overlapping pairs and compares them with the last step's: pairs gone give
  // exits, then new pairs give enters, both sorted by creation key because the sets are ordered.
  // It replaces previous_, so it must run exactly once per world step.
  Events Step() {
    std::set<std::pair<int, int>> now;
    for (auto a = colliders.begin(); a != colliders.end(); ++a) {
      for (auto b = std::next(a); b != colliders.end(); ++b) {
        const ModelCollider& x = a->second;
        const ModelCollider& y = b->second;
        // A disabled collider drops out of the pairs but stays in the map, so disabling one that
        // overlapped yields an exit.
        if (!x.enabled || !y.enabled) continue;
        if (!(x.def.isTrigger || y.def.isTrigger) || !(x.def.isDynamic || y.def.isDynamic))
          continue;
        if (ModelOverlap(ShapeOf(x), ShapeOf(y))) now.insert({a->first, b->first});
      }
    }
    Events events;
    for (auto [a, b] : previous_) {
      // A destroyed collider gets no exit. The count checks also keep operator[] below from
      // inserting an empty collider under its key.
      if (now.count({a, b}) || !colliders.count(a) || !colliders.count(b)) continue;
      events.push_back({TriggerEvent::Type::Exit, colliders[a].id, colliders[b].id});
    }
    for (auto [a, b] : now) {
      if (previous_.count({a, b})) continue;
      events.push_back({TriggerEvent::Type::Enter, colliders[a].id, colliders[b].id});
    }
    previous_ = std::move(now);
    return events;
  }

  // Looks at poses as they are now and ignores the trigger and dynamic flags, so any enabled
  // collider can be found.
  std::vector<ColliderId> Query(Vec2 p) const {
    std::vector<ColliderId> out;
    for (const auto& [creation, c] : colliders) {
      if (c.enabled && ModelContains(ShapeOf(c), p)) out.push_back(c.id);
    }
    return out;
  }

 private:
  std::set<std::pair<int, int>> previous_;
};

class RandomRun {
 public:
  explicit RandomRun(uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Sixteenths(int lo, int hi) { return static_cast<float>(Int(lo, hi)) / 16.0f; }
  Vec2 Point() { return {Sixteenths(-384, 384), Sixteenths(-384, 384)}; }
  Vec2 Scale() {
    static const float kScales[] = {1, 1, 1, 0.5f, -1, 2, 1.5f};
    return {kScales[Int(0, 6)], kScales[Int(0, 6)]};
  }

  ColliderDef Def() {
    ColliderDef def = DefaultColliderDef();
    def.shape = Int(0, 2) == 0 ? ColliderShape::Box : ColliderShape::Circle;
    // Now and then an area far larger than a cell, which the grid keeps aside.
    bool huge = Int(0, 30) == 0;
    def.radius = huge ? Sixteenths(320, 480) : Sixteenths(0, 48);
    def.halfExtents = huge ? Vec2{Sixteenths(320, 480), Sixteenths(16, 64)}
                           : Vec2{Sixteenths(0, 40), Sixteenths(0, 40)};
    if (Int(0, 4) == 0) def.offset = {Sixteenths(-16, 16), Sixteenths(-16, 16)};
    def.isTrigger = Int(0, 2) == 0;
    def.isDynamic = Int(0, 3) != 0;
    return def;
  }

 private:
  std::mt19937 rng_;
};

void Create(TriggerWorld& world, Model& model, RandomRun& run, int& created) {
  ModelCollider c{{}, run.Def(), run.Point(), run.Scale()};
  c.id = world.Create(c.def, c.position, c.scale);
  model.colliders[created++] = c;
}

void RunAgainstModel(float cellSize, uint32_t seed) {
  TriggerWorld world(cellSize);
  Model model;
  RandomRun run(seed);
  int created = 0;
  std::vector<ColliderId> dead;
  for (int i = 0; i < 60; ++i) Create(world, model, run, created);

  Events events;
  std::vector<ColliderId> found;
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Destroying may empty the map, and Int(0, -1) would break the distribution's precondition, so
    // emptiness is tested before every pick.
    for (int op = 0; op < 12 && !model.colliders.empty(); ++op) {
      auto it = std::next(model.colliders.begin(), run.Int(0, int(model.colliders.size()) - 1));
      ModelCollider& c = it->second;
      int roll = run.Int(0, 99);
      if (roll < 50) {
        // Mostly short walks, which cross cell borders without leaving their partners.
        c.position = run.Int(0, 9) == 0
                         ? run.Point()
                         : c.position + Vec2{run.Sixteenths(-6, 6), run.Sixteenths(-6, 6)};
        world.SetPose(c.id, c.position, c.scale);
      } else if (roll < 58) {
        c.scale = run.Scale();
        world.SetPose(c.id, c.position, c.scale);
      } else if (roll < 70) {
        c.enabled = !c.enabled;
        world.SetEnabled(c.id, c.enabled);
      } else if (roll < 78) {
        world.Destroy(c.id);
        // c refers into the map, so its id has to be saved before the erase.
        dead.push_back(c.id);
        model.colliders.erase(it);
      } else if (roll < 88) {
        Create(world, model, run, created);
      } else if (!dead.empty()) {
        // The model isn't told of these calls, so the run passes only if a dead id changes
        // nothing, not even a collider created since.
        ColliderId stale = dead[run.Int(0, int(dead.size()) - 1)];
        world.SetPose(stale, run.Point(), run.Scale());
        world.SetEnabled(stale, run.Int(0, 1) == 0);
        world.Destroy(stale);
      }
    }
    events.clear();
    world.Step(events);
    ASSERT_EQ(events, model.Step());
    for (int q = 0; q < 4; ++q) {
      Vec2 p = run.Point();
      // found isn't cleared between queries, so the match relies on QueryPoint replacing its
      // contents.
      world.QueryPoint(p, found);
      ASSERT_EQ(found, model.Query(p)) << "at " << p.x << ", " << p.y;
    }
  }
}

// Bodies that keep their partners while they walk short steps among areas that stand still
// must still meet and leave them on the very step the brute force does: circles walking by
// 1/64 of a unit reach exact touches, and now and then an area comes, goes, moves or grows
// in their cells, or a walker grows.
void WalkAmongStillAreas(float cellSize, uint32_t seed) {
  TriggerWorld world(cellSize);
  Model model;
  RandomRun run(seed);
  int created = 0;
  auto add = [&](bool trigger, bool dynamic, Vec2 at, float radius) {
    ModelCollider c{{}, DefaultColliderDef(), at, {1, 1}};
    c.def.isTrigger = trigger;
    c.def.isDynamic = dynamic;
    c.def.radius = radius;
    c.id = world.Create(c.def, c.position, c.scale);
    model.colliders[created++] = c;
  };
  // A quarter of Point() lies within 6 units of the origin on each axis, in steps of 1/64, the
  // same grid the walkers move on. That crowds the colliders and keeps exact touches reachable.
  for (int i = 0; i < 12; ++i) add(true, false, run.Point() * 0.25f, run.Sixteenths(16, 64));
  for (int i = 0; i < 40; ++i) add(false, true, run.Point() * 0.25f, run.Sixteenths(2, 10));
  Events events;
  for (int step = 0; step < 1500; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (auto& [creation, c] : model.colliders) {
      if (c.def.isTrigger) continue;
      c.position = c.position + Vec2{run.Int(-1, 1) / 64.0f, run.Int(-1, 1) / 64.0f};
      world.SetPose(c.id, c.position, c.scale);
    }
    if (run.Int(0, 19) == 0) {
      auto it = std::next(model.colliders.begin(), run.Int(0, int(model.colliders.size()) - 1));
      ModelCollider& c = it->second;
      switch (run.Int(0, 4)) {
        case 0:
          c.position = c.position + Vec2{run.Sixteenths(-8, 8), run.Sixteenths(-8, 8)};
          break;
        case 1:
          c.scale = run.Scale();
          break;
        case 2:
          c.enabled = !c.enabled;
          world.SetEnabled(c.id, c.enabled);
          break;
        case 3:
          world.Destroy(c.id);
          model.colliders.erase(it);
          add(true, run.Int(0, 1) == 0, run.Point() * 0.25f, run.Sixteenths(16, 64));
          break;
        default:
          add(true, false, run.Point() * 0.25f, run.Sixteenths(16, 64));
          break;
      }
      // Sends the moves and scales changed above, and also repeats poses that didn't change, which
      // must cause no events.
      for (auto& [creation, k] : model.colliders) world.SetPose(k.id, k.position, k.scale);
    }
    events.clear();
    world.Step(events);
    ASSERT_EQ(events, model.Step());
  }
}

TEST(TriggerWorldModel, WalkersAmongStillAreasMatchBruteForce) {
  for (float cellSize : {0.5f, 2.0f, 7.0f}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("cell size " + std::to_string(cellSize) + ", seed " + std::to_string(seed));
      WalkAmongStillAreas(cellSize, seed);
      // ASSERT_EQ leaves only the helper it stands in, so the loops must stop themselves.
      if (HasFatalFailure()) return;
    }
  }
}

TEST(TriggerWorldModel, MatchesBruteForceOnRandomRuns) {
  // The model knows nothing of cells, so the events must come out the same for cells smaller than
  // many colliders and for cells that can hold several.
  for (float cellSize : {0.5f, 2.0f, 7.0f}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("cell size " + std::to_string(cellSize) + ", seed " + std::to_string(seed));
      RunAgainstModel(cellSize, seed);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace engine
