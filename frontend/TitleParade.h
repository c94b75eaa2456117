#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The title's backdrop comes alive: a few enemies walk the first level's road
// to its castle again and again, a little apart, each turned the way it
// walks. Drawing only: nothing of the game reads it.
class TitleParade : public engine::Component {
  VH_COMPONENT(TitleParade)
 public:
  // The road in the parade's own space, from where it comes in to the castle.
  std::vector<engine::Vec2> road;
  std::vector<engine::Ref<engine::SpriteRenderer>> walkers;
  // Each walker's picture without its direction: "enemy/8/".
  std::vector<std::string> looks;
  float speed = 0.8f;    // units a second
  float spacing = 1.5f;  // units between two walkers
  float elapsed = 0;

  // The eight art directions count counter-clockwise from east: the one
  // nearest to a leg's heading.
  static int ArtDirection(engine::Vec2 leg);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override { Walk(); }
  void Update() override;

 private:
  void Walk();
};

}  // namespace vornhold
