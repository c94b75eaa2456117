/*
 * Prints collider ids and trigger events readably in GoogleTest failures; the overloads sit in the
 * types' namespace because argument-dependent lookup finds them there.
 */
#pragma once

#include <ostream>

#include "engine/physics/ColliderDef.h"

namespace engine {

// Readable failures: "Enter(1#1, 3#1)" is slot#generation.
inline void PrintTo(const ColliderId& id, std::ostream* os) {
  *os << id.index << "#" << id.generation;
}

inline void PrintTo(const TriggerEvent& e, std::ostream* os) {
  *os << (e.type == TriggerEvent::Type::Enter ? "Enter(" : "Exit(");
  PrintTo(e.a, os);
  *os << ", ";
  PrintTo(e.b, os);
  *os << ")";
}

}  // namespace engine
