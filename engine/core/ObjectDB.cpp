#include "engine/core/ObjectDB.h"

namespace engine {

std::vector<ObjectDB::Slot>& ObjectDB::slots() {
  static std::vector<Slot> table(1);  // slot 0 stays empty so a zero id is never valid
  return table;
}

std::vector<uint32_t>& ObjectDB::freeList() {
  static std::vector<uint32_t> list;
  return list;
}

ObjectId ObjectDB::Register(Object* object) {
  auto& table = slots();
  auto& free = freeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(table.size());
    table.push_back({});
    base_ = table.data();
    count_ = static_cast<uint32_t>(table.size());
  }
  Slot& slot = table[index];
  slot.object = object;
  if (++slot.generation == 0) slot.generation = 1;
  return {index, slot.generation};
}

void ObjectDB::Unregister(ObjectId id) {
  auto& table = slots();
  if (id.index >= table.size() || table[id.index].generation != id.generation) return;
  table[id.index].object = nullptr;
  // Bump now so handles die with the object even before the slot is reused.
  if (++table[id.index].generation == 0) table[id.index].generation = 1;
  freeList().push_back(id.index);
}

size_t ObjectDB::LiveCount() {
  size_t n = 0;
  for (const Slot& s : slots()) n += s.object != nullptr;
  return n;
}

}  // namespace engine
