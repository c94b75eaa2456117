/*
 * Tracks the bounds of colliders and reports which pairs began or stopped overlapping since the
 * previous step. Creating, moving and enabling a body keeps it filed in the grid, or in a separate
 * list when it covers too many cells. Step gathers partners for the enabled dynamic bodies, merges
 * them with the sorted pairs of the step before, and emits exits ahead of enters. Changes to
 * triggers leave stamps on the cells and on the large list, which let a circle that is not a
 * trigger reuse its old partners while nothing near it has changed.
 */
#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Zero is allowed; the negated comparison makes NaN fail as well.
void CheckSize(float value, const char* field) {
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    throw std::invalid_argument(std::string("ColliderDef.") + field +
                                " must be a finite value >= 0, got " + std::to_string(value));
  }
}

float Sq(float v) {
  return v * v;
}

// With the index in the high half, packed keys sort by slot first and by generation within a slot,
// the order Step's merge depends on.
uint64_t Pack(uint32_t index, uint32_t generation) {
  return (uint64_t{index} << 32) | generation;
}

ColliderId Unpack(uint64_t packed) {
  return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed)};
}

// Partner lists hold a handful of entries; std::sort's set-up costs more than sorting them.
void InsertionSort(std::vector<uint32_t>& v) {
  for (size_t i = 1; i < v.size(); ++i) {
    uint32_t value = v[i];
    size_t j = i;
    for (; j > 0 && v[j - 1] > value; --j) v[j] = v[j - 1];
    v[j] = value;
  }
}

// Touching counts as overlapping in all three cases: circles of radius 1 and 2 whose centres are 3
// apart give 9 <= 9. Boxes are compared by their axis-aligned bounds.
template <typename BodyT>
bool Overlap(const BodyT& a, const BodyT& b) {
  if (!a.box && !b.box) {
    return Sq(a.center.x - b.center.x) + Sq(a.center.y - b.center.y) <= Sq(a.radius + b.radius);
  }
  if (a.box && b.box) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
  }
  const BodyT& circle = a.box ? b : a;
  const BodyT& box = a.box ? a : b;
  // Clamping the centre to the box gives the box point nearest to it. For a box from 0 to 2 on
  // both axes and a circle at (5, 1), that is (2, 1), so radius 3 just touches. A centre inside
  // the box gives distance 0.
  float nearestX = std::clamp(circle.center.x, box.lo.x, box.hi.x);
  float nearestY = std::clamp(circle.center.y, box.lo.y, box.hi.y);
  return Sq(circle.center.x - nearestX) + Sq(circle.center.y - nearestY) <= Sq(circle.radius);
}

template <typename BodyT>
bool Contains(const BodyT& body, Vec2 p) {
  if (body.box) return body.lo.x <= p.x && p.x <= body.hi.x && body.lo.y <= p.y && p.y <= body.hi.y;
  return Sq(p.x - body.center.x) + Sq(p.y - body.center.y) <= Sq(body.radius);
}

}  // namespace

TriggerWorld::TriggerWorld(float cellSize) : grid_(cellSize) {}

// Gives null for an index out of range, a dead body or an older generation, so calls with a stale
// id fall through harmlessly. The null id never matches, as generations start at 1 and skip 0.
const TriggerWorld::Body* TriggerWorld::Find(ColliderId id) const {
  if (id.index >= bodies_.size()) return nullptr;
  const Body& body = bodies_[id.index];
  if (!body.alive || body.generation != id.generation) return nullptr;
  return &body;
}

ColliderId TriggerWorld::Create(const ColliderDef& def, Vec2 position, Vec2 scale) {
  // Checked before a slot is taken, so a throw leaves the world unchanged.
  CheckSize(def.radius, "radius");
  CheckSize(def.halfExtents.x, "halfExtents.x");
  CheckSize(def.halfExtents.y, "halfExtents.y");

  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(bodies_.size());
    bodies_.emplace_back();
    defs_.emplace_back();
    bodies_[index].generation = 1;
  }
  Body& body = bodies_[index];
  // Kept across the reset below; starting over at 1 would bring old ids to this slot back to life.
  uint32_t generation = body.generation;
  body = Body{};
  body.generation = generation;
  body.position = position;
  body.scale = scale;
  // Slots are reused but this number is not, so events and queries order by it.
  body.creation = createdCount_++;
  body.alive = true;
  body.enabled = true;
  body.trigger = def.isTrigger;
  body.dynamic = def.isDynamic;
  body.box = def.shape == ColliderShape::Box;
  body.category = def.categoryBits;
  body.mask = def.maskBits;
  body.offset = def.offset;
  body.halfExtents = def.halfExtents;
  body.localRadius = def.radius;
  defs_[index] = def;
  // Must come before Bin, which files the body by the bounds computed here.
  UpdateShape(index);
  Bin(index);
  return {index, generation};
}

void TriggerWorld::UpdateShape(uint32_t index) {
  Body& body = bodies_[index];
  Vec2 scale = body.scale;
  // The offset keeps the sign of the scale, so a negative scale mirrors it, while sizes use the
  // absolute value. Position 10, offset 2, half extent 1 and scale -3 give centre 4 and a span
  // from 1 to 7.
  body.center = {body.position.x + body.offset.x * scale.x,
                 body.position.y + body.offset.y * scale.y};
  Vec2 half;
  if (body.box) {
    half = {body.halfExtents.x * std::fabs(scale.x), body.halfExtents.y * std::fabs(scale.y)};
  } else {
    body.radius = body.localRadius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    half = {body.radius, body.radius};
  }
  body.lo = body.center - half;
  body.hi = body.center + half;
}

void TriggerWorld::Bin(uint32_t index) {
  Body& body = bodies_[index];
  body.cells = grid_.RangeOf(body.lo, body.hi);
  body.large = body.cells.Count() > kMaxCellsPerCollider;
  // A body over the limit goes on a list that each grid gather scans in full, rather than into
  // thousands of cells.
  if (body.large) {
    large_.push_back(index);
    if (body.trigger) largeStamp_ = grid_.NextStamp();
  } else {
    body.membership = grid_.Add(index, body.trigger, body.cells);
  }
}

// Relies on `large` and `membership` still being as Bin left them, so it must run before either is
// changed.
void TriggerWorld::Unbin(uint32_t index) {
  const Body& body = bodies_[index];
  if (body.large) {
    // The body must be on the list, as the result is used unchecked. The last entry fills its
    // place, so the list keeps no order.
    auto it = std::find(large_.begin(), large_.end(), index);
    *it = large_.back();
    large_.pop_back();
    if (body.trigger) largeStamp_ = grid_.NextStamp();
  } else {
    grid_.Remove(body.membership, body.trigger);
  }
}

void TriggerWorld::SetPose(ColliderId id, Vec2 position, Vec2 scale) {
  if (!Find(id)) return;
  Body& body = bodies_[id.index];
  if (body.position == position && body.scale == scale) return;
  body.position = position;
  body.scale = scale;
  // Done for disabled bodies too, so that enabling one later files it where it now stands.
  UpdateShape(id.index);
  if (!body.enabled) return;
  // Held in locals, because Unbin below still needs the old filing.
  CellRange cells = grid_.RangeOf(body.lo, body.hi);
  bool large = cells.Count() > kMaxCellsPerCollider;
  // Most moves stay inside the same cells; only a change of cells touches the grid.
  if (large == body.large && (large || cells == body.cells)) {
    body.cells = cells;
    // Even within the same cells, a moved trigger may reach or leave a body that is reusing its
    // partners, so the stamp must change.
    if (body.trigger) AreaChanged(body);
    return;
  }
  Unbin(id.index);
  Bin(id.index);
}

void TriggerWorld::SetEnabled(ColliderId id, bool enabled) {
  if (!Find(id)) return;
  Body& body = bodies_[id.index];
  if (body.enabled == enabled) return;
  body.enabled = enabled;
  // Once a step has run without this body, its pairs are no longer in previous_, so there would be
  // nothing right to copy.
  body.kept = false;
  if (enabled) {
    Bin(id.index);
  } else {
    Unbin(id.index);
  }
}

void TriggerWorld::Destroy(ColliderId id) {
  if (!Find(id)) return;
  Body& body = bodies_[id.index];
  // A disabled body has already been taken out of the grid or the large list.
  if (body.enabled) Unbin(id.index);
  body.alive = false;
  body.enabled = false;
  // The bumped generation is what drops this collider's pairs silently at the next Step.
  if (++body.generation == 0) body.generation = 1;
  freeSlots_.push_back(id.index);
}

bool TriggerWorld::Alive(ColliderId id) const {
  return Find(id) != nullptr;
}

bool TriggerWorld::Enabled(ColliderId id) const {
  const Body* body = Find(id);
  return body && body->enabled;
}

// Gives 0 for a stale id, so a caller can still ask after the collider was destroyed.
uint64_t TriggerWorld::UserData(ColliderId id) const {
  return Find(id) ? defs_[id.index].userData : 0;
}

const ColliderDef& TriggerWorld::Def(ColliderId id) const {
  static const ColliderDef kStale = DefaultColliderDef();
  return Find(id) ? defs_[id.index] : kStale;
}

bool TriggerWorld::Pairs(uint32_t owner, uint32_t other) const {
  const Body& a = bodies_[owner];
  const Body& b = bodies_[other];
  if (other == owner || (!a.trigger && !b.trigger)) return false;
  // Both directions must agree: category 2 with mask 1 against category 1 with mask 1 fails,
  // because 2 & 1 is 0.
  if (!(a.category & b.mask) || !(b.category & a.mask)) return false;
  // A pair of two dynamic colliders belongs to the lower slot, so it is found once.
  return !(b.dynamic && other < owner);
}

bool TriggerWorld::Accepts(uint32_t owner, uint32_t other) const {
  return Pairs(owner, other) && Overlap(bodies_[owner], bodies_[other]);
}

namespace {

// How far two circles are from changing their answer to the overlap test: the gap between
// their distance and the sum of their radii, less what the float test's rounding, and this
// one's, could take (a few parts in ten million of the lengths; this allows far more).
float Margin(Vec2 a, float ra, Vec2 b, float rb) {
  // Works the same from inside or outside: radii 1 and 1 at distance 5 leave a gap of 3, and at
  // distance 0.5 a gap of 1.5. Close to touching the result can be negative, which Step treats as
  // no slack.
  const float dx = a.x - b.x, dy = a.y - b.y;
  const float reach = ra + rb;
  const float gap = std::fabs(std::sqrt(dx * dx + dy * dy) - reach);
  return gap - 1e-5f * (reach + std::fabs(dx) + std::fabs(dy)) - 1e-7f;
}

}  // namespace

template <bool kMeasureSlack>
void TriggerWorld::GatherFromGrid(uint32_t owner, float* slack) {
  const Body& a = bodies_[owner];
  const CellRange& range = a.cells;
  const auto consider = [&](uint32_t other) {
    if constexpr (kMeasureSlack) {
      // Pairs refused here cannot match at any distance, so they must not narrow the slack. A box
      // partner sets it to 0, and no later circle can raise it again, so such a body gathers anew
      // each step.
      if (!Pairs(owner, other)) return;
      const Body& b = bodies_[other];
      *slack = b.box ? 0.0f : std::min(*slack, Margin(a.center, a.radius, b.center, b.radius));
      if (Overlap(a, b)) partners_.push_back(other);
    } else {
      if (Accepts(owner, other)) partners_.push_back(other);
    }
  };
  for (int32_t y = range.minY; y <= range.maxY; ++y) {
    for (int32_t x = range.minX; x <= range.maxX; ++x) {
      const SpatialGrid::Cell* cell = grid_.Find(x, y);
      if (!cell) continue;
      // A body that is not a trigger skips the second list, whose members Pairs would refuse
      // anyway.
      for (uint32_t node : {cell->triggers, a.trigger ? cell->others : SpatialGrid::kNone}) {
        for (; node != SpatialGrid::kNone; node = grid_.NodeAt(node).next) {
          uint32_t other = grid_.NodeAt(node).id;
          // With x ranges 2 to 5 and 4 to 7 in one row, the pair meets in cells 4 and 5 but is
          // taken only in 4, so partners_ gets no duplicates.
          const CellRange& otherRange = bodies_[other].cells;
          // A pair sharing several cells is taken only in the first of them.
          if (std::max(range.minX, otherRange.minX) != x ||
              std::max(range.minY, otherRange.minY) != y) {
            continue;
          }
          consider(other);
        }
      }
    }
  }
  // Large bodies are in no cell, so they are tested here, once each.
  for (uint32_t other : large_) consider(other);
}

void TriggerWorld::AreaChanged(const Body& body) {
  if (body.large) {
    largeStamp_ = grid_.NextStamp();
  } else {
    grid_.Touch(body.membership);
  }
}

bool TriggerWorld::CanKeepPartners(const Body& body) const {
  // The cells must be the same because slack and stamp cover only triggers found there; one
  // elsewhere cannot touch the body while it stays within them.
  if (!body.kept || body.radius != body.keptRadius || !(body.cells == body.keptCells)) return false;
  // Distance is measured from where the partners were gathered, not from the last step, so small
  // moves add up. With slack 2, a shift of 1.5 keeps them (2.25 < 4) and a shift of 2 does not.
  const float dx = body.center.x - body.keptCenter.x, dy = body.center.y - body.keptCenter.y;
  // The slack allows for this sum's rounding as well.
  return dx * dx + dy * dy < body.slack * body.slack && AreasStamp(body) == body.keptStamp;
}

void TriggerWorld::GatherFromAll(uint32_t owner) {
  // Walks every slot instead of a huge range of cells, and so must skip disabled bodies itself.
  for (uint32_t other = 0; other < bodies_.size(); ++other) {
    if (bodies_[other].enabled && Accepts(owner, other)) partners_.push_back(other);
  }
}

// Both sides must be alive: the creation numbers are read by slot, and a reused slot would give
// the newcomer's.
void TriggerWorld::Report(const Pair& pair, std::vector<PendingEvent>& into) const {
  ColliderId ownerId = Unpack(pair.owner);
  ColliderId partnerId = Unpack(pair.partner);
  uint64_t ownerCreation = bodies_[ownerId.index].creation;
  uint64_t partnerCreation = bodies_[partnerId.index].creation;
  if (ownerCreation < partnerCreation) {
    into.push_back({ownerCreation, partnerCreation, ownerId, partnerId});
  } else {
    into.push_back({partnerCreation, ownerCreation, partnerId, ownerId});
  }
}

void TriggerWorld::Step(std::vector<TriggerEvent>& events) {
  // Owners are visited in slot order and their partners sorted, so current_ comes out sorted
  // like previous_, and each owner's pairs are compared with its own of the previous step.
  current_.clear();
  exits_.clear();
  enters_.clear();
  size_t p = 0;  // previous_ before here is settled
  // A side that is only disabled is still found, so its pairs do end with an exit.
  const auto gone = [&](const Pair& pair) {
    // A pair whose side was destroyed ends without a notice.
    if (Find(Unpack(pair.owner)) && Find(Unpack(pair.partner))) Report(pair, exits_);
  };
  for (uint32_t owner = 0; owner < bodies_.size(); ++owner) {
    Body& body = bodies_[owner];
    if (!body.enabled || !body.dynamic) continue;
    const uint64_t ownerKey = Pack(owner, body.generation);
    // Passes over owners that are gone, disabled or of an earlier generation of this slot; their
    // keys sort below this one.
    for (; p < previous_.size() && previous_[p].owner < ownerKey; ++p) gone(previous_[p]);
    const size_t first = p;
    while (p < previous_.size() && previous_[p].owner == ownerKey) ++p;
    // A body walking among areas that stand still keeps its partners until it could have
    // reached or left one of them.
    if (CanKeepPartners(body)) {
      // Copied without checking each partner: they are all triggers, and destroying, disabling or
      // refiling one would have changed the stamp.
      current_.insert(current_.end(), previous_.begin() + static_cast<ptrdiff_t>(first),
                      previous_.begin() + static_cast<ptrdiff_t>(p));
      continue;
    }
    partners_.clear();
    body.kept = false;
    if (body.large) {
      GatherFromAll(owner);
    } else if (!body.trigger && !body.box) {
      // Stays infinite when no possible partner is near, so the body then skips gathering until
      // its cells, its radius or a stamp changes.
      float slack = std::numeric_limits<float>::infinity();
      GatherFromGrid<true>(owner, &slack);
      body.kept = slack > 0;
      body.keptStamp = AreasStamp(body);
      body.keptCenter = body.center;
      body.keptRadius = body.radius;
      body.keptCells = body.cells;
      body.slack = slack;
    } else {
      GatherFromGrid<false>(owner, nullptr);
    }
    // Slot order matches the order of packed partner keys, as the merge below needs.
    InsertionSort(partners_);
    const size_t start = current_.size();
    for (uint32_t partner : partners_)
      current_.push_back({ownerKey, Pack(partner, bodies_[partner].generation)});
    // This owner's pairs of then and of now, both sorted by partner.
    size_t then = first, now = start;
    // Partners 2 and 5 before and 5 and 9 now give an exit for 2, nothing for 5 and an enter for
    // 9. If a partner's slot was reused, the old generation is dropped silently and the new one
    // enters.
    while (then < p || now < current_.size()) {
      if (now == current_.size() || (then < p && previous_[then] < current_[now])) {
        gone(previous_[then++]);
      } else if (then == p || current_[now] < previous_[then]) {
        Report(current_[now++], enters_);
      } else {
        ++then;
        ++now;
      }
    }
  }
  // What is left belongs to owners past the last one visited, so all of it has ended.
  for (; p < previous_.size(); ++p) gone(previous_[p]);
  // Only now, as the loop above still reads the old pairs. The swap also keeps both buffers'
  // memory for the next step.
  previous_.swap(current_);

  // No two different pairs share both creation numbers, so the order has no ties and is the same
  // on every run.
  auto byCreation = [](const PendingEvent& l, const PendingEvent& r) {
    return l.creationA != r.creationA ? l.creationA < r.creationA : l.creationB < r.creationB;
  };
  std::sort(exits_.begin(), exits_.end(), byCreation);
  std::sort(enters_.begin(), enters_.end(), byCreation);
  // Appended after whatever the caller left in the list.
  for (const PendingEvent& e : exits_) events.push_back({TriggerEvent::Type::Exit, e.a, e.b});
  for (const PendingEvent& e : enters_) events.push_back({TriggerEvent::Type::Enter, e.a, e.b});
}

void TriggerWorld::QueryPoint(Vec2 point, std::vector<ColliderId>& out) const {
  out.clear();
  // Needs no enabled check, because disabled bodies are in neither the grid nor the large list.
  auto test = [&](uint32_t index) {
    const Body& body = bodies_[index];
    if (Contains(body, point)) out.push_back({index, body.generation});
  };
  // One cell is enough, since a body is filed in every cell its bounds touch; it also means no
  // body is found twice.
  if (const SpatialGrid::Cell* cell =
          grid_.Find(grid_.CellCoord(point.x), grid_.CellCoord(point.y))) {
    for (uint32_t node : {cell->triggers, cell->others}) {
      for (; node != SpatialGrid::kNone; node = grid_.NodeAt(node).next)
        test(grid_.NodeAt(node).id);
    }
  }
  for (uint32_t index : large_) test(index);
  std::sort(out.begin(), out.end(), [&](ColliderId l, ColliderId r) {
    return bodies_[l.index].creation < bodies_[r.index].creation;
  });
}

}  // namespace engine
