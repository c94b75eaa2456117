#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// Keeps its object snapped to a square grid of `cell_size`.
class EditorGrid : public engine::Component {
  VH_COMPONENT(EditorGrid)
 public:
  float cell_size = 1;
  float x = 0, y = 0, z = 0;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override { x = y = z = 0; }
  void Update() override;
};

}  // namespace vornhold
