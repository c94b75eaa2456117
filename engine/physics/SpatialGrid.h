#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// Inclusive rectangle of cell coordinates.
struct CellRange {
  int32_t minX = 0, minY = 0, maxX = -1, maxY = -1;

  bool operator==(const CellRange&) const = default;
  int64_t Count() const { return (int64_t{maxX} - minX + 1) * (int64_t{maxY} - minY + 1); }
};

// A uniform grid stored sparsely: only cells that hold a collider exist, found through an
// open-addressing table, so memory follows the occupied area rather than the area ever visited.
// Cells and their member lists live in pools with free lists; once the grid has held as many
// cells and memberships as a scene needs, moving colliders around never allocates, wherever
// they go.
class SpatialGrid {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Node {
    uint32_t id;
    uint32_t next;  // kNone ends the list
  };
  struct Cell {
    int32_t x = 0, y = 0;
    // Heads of two member lists, kept apart so a collider that is not a trigger scans only the
    // triggers of a cell: a crowd of enemies in one cell then costs nothing among themselves.
    uint32_t triggers = kNone;
    uint32_t others = kNone;
    // When a trigger last came, went or moved here (the grid's clock; a reused cell is new).
    uint64_t triggerStamp = 0;
  };

  explicit SpatialGrid(float cellSize);

  float CellSize() const { return cellSize_; }
  // Inline: these run for every collider that moves, every frame.
  int32_t CellCoord(float v) const {
    float c = std::floor(v * inverseCellSize_);
    // Written so that NaN lands on a border too: converting it to int would be undefined.
    if (!(c > -kCellLimit)) c = -kCellLimit;
    if (!(c < kCellLimit)) c = kCellLimit;
    return static_cast<int32_t>(c);
  }
  // The cells a box touches, widened by a few ulps so two shapes that touch exactly (and so
  // overlap by the inclusive tests) always share a cell despite rounding of their bounds.
  CellRange RangeOf(Vec2 lo, Vec2 hi) const {
    float padX = RoundingPad(lo.x, hi.x);
    float padY = RoundingPad(lo.y, hi.y);
    CellRange r{CellCoord(lo.x - padX), CellCoord(lo.y - padY), CellCoord(hi.x + padX),
                CellCoord(hi.y + padY)};
    // NaN bounds clamp low and high to opposite borders; keep the range well formed.
    if (r.maxX < r.minX) std::swap(r.minX, r.maxX);
    if (r.maxY < r.minY) std::swap(r.minY, r.maxY);
    return r;
  }

  // Adds `id` to every cell of `range` and returns its membership, which Remove takes back.
  uint32_t Add(uint32_t id, bool trigger, const CellRange& range);
  // Takes a membership out of all its cells at once, however full they are.
  void Remove(uint32_t membership, bool trigger);
  // Marks every cell of a trigger's membership as changed: it moved or was reshaped there.
  void Touch(uint32_t membership);
  // The latest trigger stamp among the cells of a membership.
  uint64_t NewestTriggerStamp(uint32_t membership) const {
    uint64_t newest = 0;
    for (uint32_t node = membership; node != kNone; node = links_[node].nextOfMember)
      newest = std::max(newest, cells_[links_[node].cell].triggerStamp);
    return newest;
  }
  // A stamp later than every one handed out so far.
  uint64_t NextStamp() { return ++clock_; }
  // Valid until the grid is next changed.
  const Cell* Find(int32_t x, int32_t y) const;
  const Node& NodeAt(uint32_t node) const { return nodes_[node]; }

 private:
  static constexpr uint32_t kEmpty = 0;  // table entries hold cell index + 1
  // Cell coordinates are clamped well inside int32 so that range sizes and loop bounds never
  // overflow; colliders beyond it share the border cells, which is slow but still exact.
  static constexpr float kCellLimit = 536870912.0f;  // 2^29

  // A few float ulps of the coordinate's magnitude.
  static float RoundingPad(float lo, float hi) {
    return 1e-6f * std::max(std::fabs(lo), std::fabs(hi)) + 1e-6f;
  }

  size_t Home(int32_t x, int32_t y) const;
  size_t SlotOf(int32_t x, int32_t y) const;  // table slot of an existing cell
  uint32_t Acquire(int32_t x, int32_t y);
  void Release(size_t slot);
  void Rehash(size_t tableSize);

  float cellSize_;
  float inverseCellSize_;
  std::vector<Cell> cells_;
  std::vector<uint32_t> freeCells_;
  std::vector<Node> nodes_;
  // Beside each node, what only removal reads: the node before it in its cell, its cell, and
  // the next node of the same membership.
  struct Link {
    uint32_t prev = kNone;
    uint32_t cell = 0;
    uint32_t nextOfMember = kNone;
  };
  std::vector<Link> links_;
  uint32_t freeNodes_ = kNone;
  std::vector<uint32_t> table_;
  size_t occupied_ = 0;
  uint64_t clock_ = 0;
};

}  // namespace engine
