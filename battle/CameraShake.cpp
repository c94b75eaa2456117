/*
 * Shakes an object by placing it each frame at a random offset from a saved pose, with the offset
 * shrinking until the pose is restored. Shake saves the pose and sets the intensity; Update then
 * does the work and returns at once while no shake is running.
 */
#include "battle/CameraShake.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

namespace {
constexpr float kRotationJitter = 0.2f;
}

void CameraShake::OnEnable() {
  transformAtOrigin = gameObject();
}

void CameraShake::Shake() {
  engine::GameObject* shaken = transformAtOrigin.get();
  // The reference is empty until OnEnable has run, so the component's own object stands in.
  if (!shaken) shaken = &gameObject();
  // A shake during a shake restarts the intensity but keeps the first origin,
  // so the camera always comes back to where it stood before the first hit.
  if (!shaking) {
    originPosition = shaken->transform().localPosition;
    originRotation = shaken->transform().localRotation;
  }
  shaking = true;
  shake_decay = shake_decay_start;
  shake_intensity = shake_intensity_start;
}

void CameraShake::Update() {
  if (!shaking) return;
  engine::GameObject* shaken = transformAtOrigin.get();
  if (!shaken) shaken = &gameObject();
  engine::Transform& t = shaken->transform();
  if (shake_intensity > 0) {
    engine::Random& random = engine().random();
    // Offsets start from the saved origin, not the current position, so the jitter can't add up to
    // a drift. The draws come from the engine's shared random source, so changing their number or
    // order changes later results of a seeded run.
    t.localPosition = originPosition + random.InsideUnitSphere() * shake_intensity;
    const float x = random.Range(-shake_intensity, shake_intensity);
    const float y = random.Range(-shake_intensity, shake_intensity);
    const float z = random.Range(-shake_intensity, shake_intensity);
    const float w = random.Range(-shake_intensity, shake_intensity);
    // At intensity 0.03 each component moves by at most 0.03 * 0.2 = 0.006.
    t.localRotation = {
        originRotation.x + x * kRotationJitter, originRotation.y + y * kRotationJitter,
        originRotation.z + z * kRotationJitter, originRotation.w + w * kRotationJitter};
    shake_intensity -= shake_decay;
  } else {
    shaking = false;
    t.localPosition = originPosition;
    t.localRotation = originRotation;
  }
}

void CameraShake::Inspect(engine::Inspector& in) {
  in("shake_decay_start", shake_decay_start);
  in("shake_intensity_start", shake_intensity_start);
  in("shake_decay", shake_decay);
  in("shake_intensity", shake_intensity);
  in("originPosition", originPosition);
  in("originRotation", originRotation);
  in("shaking", shaking);
  in("transformAtOrigin", transformAtOrigin);
}

}  // namespace vornhold
