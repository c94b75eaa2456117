#include "services/AspectCam.h"

#include <cmath>
#include <iterator>

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"

namespace vornhold {

float AspectCam::ScreenRatio(int width, int height) {
  if (height <= 0) return 0;
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(ratio * 100.0f) / 100.0f;
}

namespace {

// The tuned sizes of the shapes from 4:3 to 16:9, narrowest first. Each shows
// the field's whole width, about 17.9 units.
struct Shape {
  float ratio, size;
};
constexpr Shape kTuned[] = {{1.33f, 6.74f}, {1.5f, 6},      {1.6f, 5.58f},
                            {1.67f, 5.38f}, {1.71f, 5.24f}, {1.78f, 5}};

}  // namespace

float AspectCam::OrthographicSizeFor(float r) {
  // The ranges and the equalities are compared exactly as the tuned table was:
  // the first range and the equalities in 32-bit floats, the second range in
  // 64-bit ones (so 2.09 falls inside it and 2.3 outside the first).
  if (r > 2.1f && r < 2.3f) return 4.14f;
  const double wide = r;
  if (wide > 2.01 && wide < 2.09) return 4.17f;
  for (const Shape& tuned : kTuned)
    if (r == tuned.ratio) return tuned.size;
  // A shape between two tuned ones gets the size between theirs, so it too
  // shows the whole width of the field. Narrower than 4:3 (a window shows the
  // game in a 4:3 band there) keeps the 4:3 size, and a shape wider than 16:9
  // that the table leaves out keeps 16:9's full height, the ground reaching
  // past the field at the sides.
  if (!(r > kTuned[0].ratio)) return kTuned[0].size;
  for (size_t i = 1; i < std::size(kTuned); ++i)
    if (r < kTuned[i].ratio) {
      const Shape& a = kTuned[i - 1];
      const Shape& b = kTuned[i];
      return a.size + (b.size - a.size) * (r - a.ratio) / (b.ratio - a.ratio);
    }
  return 5;
}

void AspectCam::EnableCamera() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  camera->orthographicSize =
      OrthographicSizeFor(ScreenRatio(engine().screenWidth(), engine().screenHeight()));
}

}  // namespace vornhold
