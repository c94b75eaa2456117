#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// Fits the orthographic size of the camera on its object to the screen's
// shape once, at start, so the playfield fits phones of different shapes.
class AspectCam : public engine::Component {
  VH_COMPONENT(AspectCam)
 public:
  void EnableCamera();

  // width / height rounded to two decimals, half to even, in 32-bit floats.
  static float ScreenRatio(int width, int height);
  static float OrthographicSizeFor(float ratio);

 protected:
  void Start() override { EnableCamera(); }
};

}  // namespace vornhold
