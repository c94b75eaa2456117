#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Sprites its scene will draw later but not in its first frame (the other
// directions of a walker that turns): the art a scene's first frame paints
// ahead, on its helper threads, takes these along with what is shown at once,
// so none is painted on the main thread mid-scene.
class SpritePreload : public Component {
  VH_COMPONENT(SpritePreload)
 public:
  std::vector<std::string> sprites;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
