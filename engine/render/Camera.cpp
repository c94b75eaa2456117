#include "engine/render/Camera.h"

#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Positive angles turn x towards y: (1, 0) by 90 degrees gives about (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Camera* Camera::main(const Engine& engine) {
  const auto* tagged = engine.mainCameraTagged();
  if (!tagged) return nullptr;
  // With one object tagged, the camera found last time is still the answer while it is that
  // object's camera, enabled and active, and the object is still in the list where it was.
  const std::vector<GameObject*>& items = tagged->items();
  Engine::CameraHint& hint = engine.mainCameraHint();
  if (tagged->size() == 1 && hint.slot < items.size())
    if (auto* hinted = static_cast<Camera*>(ObjectDB::Get(hint.camera))) {
      const GameObject& o = hinted->gameObject();
      if (items[hint.slot] == &o && hinted->enabled() && o.activeInHierarchy() &&
          o.GetComponent<Camera>() == hinted)
        return hinted;
    }
  for (size_t i = 0; i < items.size(); ++i)
    if (GameObject* o = items[i]; o && o->activeInHierarchy())
      if (Camera* camera = o->GetComponent<Camera>(); camera && camera->enabled()) {
        hint = {camera->id(), i};
        return camera;
      }
  return nullptr;
}

float Camera::pixelsPerUnit() const {
  // The floor avoids dividing by zero. A 1080-pixel-high screen with size 5 gives 108 pixels per
  // unit.
  const float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
  return static_cast<float>(engine().screenHeight()) / (2 * size);
}

// The camera shake rotates the camera, so screen and world are related through
// its rotation about z as well as its position.
Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 offset = Rotate(world.xy() - transform().position().xy(), -transform().rotationZ());
  const float ppu = pixelsPerUnit();
  return {static_cast<float>(engine().screenWidth()) / 2 + offset.x * ppu,
          static_cast<float>(engine().screenHeight()) / 2 - offset.y * ppu};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const float ppu = pixelsPerUnit();
  // Subtracting screen.y from the centre turns y-down pixels into y-up units.
  const Vec2 offset{(screen.x - static_cast<float>(engine().screenWidth()) / 2) / ppu,
                    (static_cast<float>(engine().screenHeight()) / 2 - screen.y) / ppu};
  return Vec3(transform().position().xy() + Rotate(offset, transform().rotationZ()), 0);
}

void Camera::Inspect(Inspector& in) {
  in("orthographicSize", orthographicSize);
  in("backgroundColor", backgroundColor);
  in("depth", depth);
}

}  // namespace engine
