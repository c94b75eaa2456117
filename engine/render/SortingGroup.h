#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Draws everything under its object (sprites, texts, particle effects) as
// one piece of the world: the piece takes `sortingOrder` among the world's
// orders, and inside it the parts keep their own orders among themselves, so
// nothing else is drawn between a walker's body and its health bar. With
// `byHeight`, of two pieces in one order the one standing lower on the screen
// (its object's y) is drawn in front; pieces level with each other fall back
// to z and then creation order. Parts of the world outside any group come
// before the groups of their order. Drawing only: nothing of the simulation
// reads it.
class SortingGroup : public Component {
  VH_COMPONENT(SortingGroup)
 public:
  int sortingOrder = 0;
  bool byHeight = false;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
