#include "services/AspectCam.h"

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"

namespace vornhold {

float AspectCam::ScreenRatio(int width, int height) {
  if (height <= 0) return 0;
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(ratio * 100.0f) / 100.0f;
}

float AspectCam::OrthographicSizeFor(float r) {
  // The ranges and the equalities are compared exactly as the tuned table was:
  // the first range and the equalities in 32-bit floats, the second range in
  // 64-bit ones (so 2.09 falls inside it and 2.3 outside the first).
  if (r > 2.1f && r < 2.3f) return 4.14f;
  const double wide = r;
  if (wide > 2.01 && wide < 2.09) return 4.17f;
  if (r == 1.78f) return 5;
  if (r == 1.71f) return 5.24f;
  if (r == 1.67f) return 5.38f;
  if (r == 1.6f) return 5.58f;
  if (r == 1.5f) return 6;
  if (r == 1.33f) return 6.74f;
  return 5;
}

void AspectCam::EnableCamera() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  camera->orthographicSize =
      OrthographicSizeFor(ScreenRatio(engine().screenWidth(), engine().screenHeight()));
}

}  // namespace vornhold
