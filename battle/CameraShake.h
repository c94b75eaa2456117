#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Jitters the camera when the base is hit. The length is counted in frames:
// with the defaults the intensity runs out after 15 jittering frames and the
// camera is back in place on the 16th.
class CameraShake : public engine::Component {
  VH_COMPONENT(CameraShake)
 public:
  float shake_decay_start = 0.002f;
  float shake_intensity_start = 0.03f;
  float shake_decay = 0;
  float shake_intensity = 0;
  engine::Vec3 originPosition{};
  engine::Quat originRotation{};
  bool shaking = false;
  // The shaken transform: always this component's own, taken when enabled.
  engine::Ref<engine::GameObject> transformAtOrigin;

  void Shake();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace vornhold
