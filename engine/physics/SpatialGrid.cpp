/*
 * Files ids under the grid cells their bounds cover and finds a cell by its coordinates. Acquire
 * and Release create and drop cells as memberships come and go, and the hash table over them is
 * probed linearly. Add puts one node into the list of each covered cell and also chains those
 * nodes together; the first node is the membership that Touch and Remove walk. Trigger changes
 * stamp the cells from one clock, so a caller can tell later whether a cell has changed.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Must be a power of two, because Home masks with size - 1; Acquire only ever doubles it.
constexpr size_t kInitialTableSize = 256;

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize), inverseCellSize_(1.0f / cellSize) {
  // The negated comparison also catches NaN, and the last test refuses a size so small that its
  // inverse overflows.
  if (!(cellSize > 0.0f) || !std::isfinite(cellSize) || !std::isfinite(inverseCellSize_)) {
    throw std::invalid_argument("TriggerWorld cell size must be a finite value > 0, got " +
                                std::to_string(cellSize));
  }
  table_.assign(kInitialTableSize, kEmpty);
}

size_t SpatialGrid::Home(int32_t x, int32_t y) const {
  // The casts to unsigned keep a negative y from spreading its sign bits over x.
  uint64_t key = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
  key *= 0x9E3779B97F4A7C15ull;
  // The mask below keeps only low bits, so high ones are folded down first.
  key ^= key >> 29;
  return static_cast<size_t>(key) & (table_.size() - 1);
}

const SpatialGrid::Cell* SpatialGrid::Find(int32_t x, int32_t y) const {
  size_t mask = table_.size() - 1;
  // Ends for an absent cell because a table at most half full has an empty slot.
  for (size_t i = Home(x, y);; i = (i + 1) & mask) {
    uint32_t entry = table_[i];
    if (entry == kEmpty) return nullptr;
    const Cell& cell = cells_[entry - 1];
    if (cell.x == x && cell.y == y) return &cell;
  }
}

size_t SpatialGrid::SlotOf(int32_t x, int32_t y) const {
  size_t mask = table_.size() - 1;
  for (size_t i = Home(x, y);; i = (i + 1) & mask) {
    uint32_t entry = table_[i];
    if (entry == kEmpty) return table_.size();
    const Cell& cell = cells_[entry - 1];
    if (cell.x == x && cell.y == y) return i;
  }
}

uint32_t SpatialGrid::Acquire(int32_t x, int32_t y) {
  size_t mask = table_.size() - 1;
  size_t i = Home(x, y);
  for (; table_[i] != kEmpty; i = (i + 1) & mask) {
    const Cell& cell = cells_[table_[i] - 1];
    if (cell.x == x && cell.y == y) return table_[i] - 1;
  }
  // Kept at most half full so probe runs stay short.
  if ((occupied_ + 1) * 2 > table_.size()) {
    // Rehashing moves the slots, so `i` is stale and the search starts over. A table of 256
    // doubles at its 129th cell.
    Rehash(table_.size() * 2);
    return Acquire(x, y);
  }
  uint32_t index;
  if (!freeCells_.empty()) {
    index = freeCells_.back();
    freeCells_.pop_back();
  } else {
    index = static_cast<uint32_t>(cells_.size());
    cells_.emplace_back();
  }
  // The list heads need no reset: a cell is released only once both its lists are empty.
  cells_[index].x = x;
  cells_[index].y = y;
  cells_[index].triggerStamp = NextStamp();
  table_[i] = index + 1;
  ++occupied_;
  return index;
}

void SpatialGrid::Release(size_t slot) {
  freeCells_.push_back(table_[slot] - 1);
  --occupied_;
  // Backward-shift deletion: pull later entries of the probe run into the hole so lookups
  // never need tombstones.
  size_t mask = table_.size() - 1;
  size_t hole = slot;
  for (size_t j = (hole + 1) & mask; table_[j] != kEmpty; j = (j + 1) & mask) {
    const Cell& cell = cells_[table_[j] - 1];
    size_t home = Home(cell.x, cell.y);
    // An entry may stay if its home lies after the hole and up to j, counted around the end. In a
    // table of 8 with hole 6 and j 1, home 7 stays but home 6 moves.
    bool homeInRun = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (homeInRun) continue;
    table_[hole] = table_[j];
    hole = j;
  }
  table_[hole] = kEmpty;
}

// Only table slots change; cell indices stay, so the links of existing memberships remain valid.
void SpatialGrid::Rehash(size_t tableSize) {
  std::vector<uint32_t> old(tableSize, kEmpty);
  old.swap(table_);
  size_t mask = table_.size() - 1;
  for (uint32_t entry : old) {
    if (entry == kEmpty) continue;
    const Cell& cell = cells_[entry - 1];
    size_t i = Home(cell.x, cell.y);
    while (table_[i] != kEmpty) i = (i + 1) & mask;
    table_[i] = entry;
  }
}

uint32_t SpatialGrid::Add(uint32_t id, bool trigger, const CellRange& range) {
  uint32_t first = kNone, last = kNone;
  for (int32_t y = range.minY; y <= range.maxY; ++y) {
    for (int32_t x = range.minX; x <= range.maxX; ++x) {
      uint32_t cell = Acquire(x, y);
      uint32_t node;
      if (freeNodes_ != kNone) {
        node = freeNodes_;
        freeNodes_ = nodes_[node].next;
      } else {
        node = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
        links_.emplace_back();
      }
      if (trigger) cells_[cell].triggerStamp = NextStamp();
      uint32_t& head = trigger ? cells_[cell].triggers : cells_[cell].others;
      nodes_[node] = {id, head};
      links_[node] = {kNone, cell, kNone};
      if (head != kNone) links_[head].prev = node;
      head = node;
      if (last == kNone) {
        first = node;
      } else {
        links_[last].nextOfMember = node;
      }
      last = node;
    }
  }
  return first;
}

void SpatialGrid::Touch(uint32_t membership) {
  const uint64_t stamp = NextStamp();
  for (uint32_t node = membership; node != kNone; node = links_[node].nextOfMember)
    cells_[links_[node].cell].triggerStamp = stamp;
}

// `trigger` must be the value given to Add, since it picks the list head to rewrite.
void SpatialGrid::Remove(uint32_t membership, bool trigger) {
  for (uint32_t node = membership; node != kNone;) {
    const Link link = links_[node];
    Cell& cell = cells_[link.cell];
    if (trigger) cell.triggerStamp = NextStamp();
    // Read before the node joins the free list, which overwrites its next.
    const uint32_t next = nodes_[node].next;
    if (link.prev != kNone) {
      nodes_[link.prev].next = next;
    } else {
      (trigger ? cell.triggers : cell.others) = next;
    }
    if (next != kNone) links_[next].prev = link.prev;
    nodes_[node].next = freeNodes_;
    freeNodes_ = node;
    if (cell.triggers == kNone && cell.others == kNone) Release(SlotOf(cell.x, cell.y));
    node = link.nextOfMember;
  }
}

}  // namespace engine
