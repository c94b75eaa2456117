#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Identity of a live engine object. The generation changes whenever a slot is
// reused, so a stale id never reaches the object that took its slot.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return generation != 0; }
  constexpr uint64_t Packed() const { return (uint64_t{index} << 32) | generation; }
  static constexpr ObjectId Unpack(uint64_t v) {
    return {static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v)};
  }
};

// The table behind every weak handle. It lives for the whole process, the way
// an engine's object database does, so handles need no back-pointer and stay
// 8 bytes. Main thread only.
class ObjectDB {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Get(ObjectId id) {
    if (id.index >= count_) return nullptr;
    const Slot& slot = base_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
  // The table's storage as Get reads it: on the hottest path of the engine, and
  // constant-initialised, so a lookup before anything registered is simply a miss.
  static inline constinit const Slot* base_ = nullptr;
  static inline constinit uint32_t count_ = 0;
};

// Base of everything a handle can point at (game objects and components).
class Object {
 public:
  Object() : id_(ObjectDB::Register(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { ObjectDB::Unregister(id_); }

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
