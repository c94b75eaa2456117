#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vornhold {

// A stand-alone arcing shell: flies 0.6 s and, when it is destroyed, takes
// `damage` off every ground enemy ("nonfly") nearer than `range`. It never
// runs the kill step, so it pays nothing and counts nothing.
class cannon : public engine::Component {
  VH_COMPONENT(cannon)
 public:
  static constexpr float kFlightSeconds = 0.6f;

  float speed = 10;
  int32_t damage = 0;
  float range = 0;
  engine::Ref<engine::GameObject> target;
  engine::Vec3 startPosition{};
  engine::Vec3 targetPosition{};
  std::vector<engine::Ref<engine::GameObject>> enemiesrange;
  float elapse_time = 0;
  float vx = 0, vy = 0;
  engine::TemplateRef explore = nullptr;

  void moveparabol(engine::Vec3 start, engine::Vec3 end, float t);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace vornhold
