#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/ColliderDef.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

// 2D trigger areas (circles and axis-aligned boxes) with enter/leave notices and point queries.
//
// A pair is considered only if at least one side is a trigger, at least one side is dynamic
// and each side's category is in the other's mask; touching counts as overlapping. Poses are binned
// into the grid as soon as they are set, so QueryPoint always sees the current poses; Step compares
// the overlaps of this step with those of the previous one and reports the difference.
//
// Event order of one Step: all Exits, then all Enters; within each, pairs are ordered by the
// creation order of `a`, then of `b`, where `a` is the collider created first. The same calls
// therefore give the same events, bit for bit.
class TriggerWorld {
 public:
  explicit TriggerWorld(float cellSize = 2.0f);

  // Throws std::invalid_argument for a negative or non-finite size in `def`.
  ColliderId Create(const ColliderDef& def, Vec2 position, Vec2 scale = {1, 1});
  // Stale ids are ignored by every call that changes the world.
  void SetPose(ColliderId id, Vec2 position, Vec2 scale);
  // Disabling ends the collider's contacts with Exit events at the next Step; enabling starts
  // them with Enter events. Toggling back and forth between two steps reports nothing.
  void SetEnabled(ColliderId id, bool enabled);
  // Removed at once and its contacts end silently: the owner's destruction notice stands in
  // for the Exit events.
  void Destroy(ColliderId id);

  bool Alive(ColliderId id) const;
  bool Enabled(ColliderId id) const;            // false for stale ids
  uint64_t UserData(ColliderId id) const;       // 0 for stale ids
  const ColliderDef& Def(ColliderId id) const;  // the default definition for stale ids

  // Appends this step's events to `events`.
  void Step(std::vector<TriggerEvent>& events);
  // Replaces `out` with every enabled collider containing `point` (boundary included), in
  // creation order.
  void QueryPoint(Vec2 point, std::vector<ColliderId>& out) const;

 private:
  // Colliders covering more cells than this are kept out of the grid and checked against
  // everything, so one huge area cannot flood thousands of cells.
  static constexpr int64_t kMaxCellsPerCollider = 128;

  struct Body {
    // Read for every candidate pair, so kept together at the front.
    Vec2 center, lo, hi;  // world shape: centre, radius (circles) and bounds (both)
    float radius = 0;
    uint32_t category = 1, mask = 0xFFFFFFFF;
    CellRange cells;
    bool enabled = false, trigger = false, dynamic = false, box = false;
    bool large = false;  // in large_ rather than in the grid
    bool alive = false;
    uint32_t generation = 0;
    // Read when the pose changes; a copy of the definition's shape saves a second lookup.
    Vec2 position, scale;
    Vec2 offset, halfExtents;
    float localRadius = 0;
    uint64_t creation = 0;                     // order of creation, for stable event order
    uint32_t membership = SpatialGrid::kNone;  // its place in the grid, while binned
    // What the last gather of a moving circle that is not a trigger found, so that the next
    // step can keep its partners: valid while no area came, went or moved in its cells (their
    // trigger stamps, and the large areas') and it has the same radius and cells and has moved
    // less than the slack (how far it could go before any overlap test could answer otherwise).
    bool kept = false;
    uint64_t keptStamp = 0;
    Vec2 keptCenter;
    float keptRadius = 0;
    CellRange keptCells;
    float slack = 0;
  };

  // One overlap, recorded by the dynamic side that found it (the lower slot if both are). Each
  // side is packed as slot << 32 | generation, so pairs order by slot and compare as integers.
  struct Pair {
    uint64_t owner, partner;
    bool operator==(const Pair&) const = default;
    bool operator<(const Pair& o) const {
      return owner != o.owner ? owner < o.owner : partner < o.partner;
    }
  };

  struct PendingEvent {
    uint64_t creationA, creationB;
    ColliderId a, b;
  };

  const Body* Find(ColliderId id) const;
  void UpdateShape(uint32_t index);
  void Bin(uint32_t index);
  void Unbin(uint32_t index);
  template <bool kMeasureSlack>
  void GatherFromGrid(uint32_t owner, float* slack);
  bool CanKeepPartners(const Body& body) const;
  uint64_t AreasStamp(const Body& body) const {
    return std::max(grid_.NewestTriggerStamp(body.membership), largeStamp_);
  }
  // A trigger area changed where it lies.
  void AreaChanged(const Body& body);
  void GatherFromAll(uint32_t owner);
  // Whether the two may pair at all (trigger, dynamic side, categories), and whether they do.
  bool Pairs(uint32_t owner, uint32_t other) const;
  bool Accepts(uint32_t owner, uint32_t other) const;
  void Report(const Pair& pair, std::vector<PendingEvent>& into) const;

  SpatialGrid grid_;
  std::vector<Body> bodies_;
  std::vector<ColliderDef> defs_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> large_;
  uint64_t createdCount_ = 0;
  // When a large trigger area last came, went or moved.
  uint64_t largeStamp_ = 0;

  // Reused from step to step so that a steady state allocates nothing.
  std::vector<Pair> previous_, current_;
  std::vector<uint32_t> partners_;
  std::vector<PendingEvent> exits_, enters_;
};

}  // namespace engine
