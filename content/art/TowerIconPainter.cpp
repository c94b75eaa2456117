#include <algorithm>
#include <cstdint>

#include "content/art/Painters.h"
#include "content/art/TowerGeometry.h"

// The picture a tower kind goes by in the palette, the drag copy and the
// loadout: its first level with the gun on, so that the aiming kinds are told
// apart by their guns as they are on the battlefield.
namespace content::art {

namespace {

// Where the icon's gun looks: up and to the right, counter-clockwise from east
// as the gun sprites count (45 degrees).
constexpr int kIconDirection = 3;

// `top` over `under`, both with straight alpha and of the same size.
void Over(engine::Bitmap& under, const engine::Bitmap& top) {
  for (int y = 0; y < under.height; ++y) {
    for (int x = 0; x < under.width; ++x) {
      const uint8_t* t = top.Pixel(x, y);
      uint8_t* u = under.Pixel(x, y);
      const float ta = t[3] / 255.0f, ua = u[3] / 255.0f;
      const float a = ta + ua * (1 - ta);
      if (a <= 0) continue;
      for (int c = 0; c < 3; ++c) {
        const float v = (t[c] * ta + u[c] * ua * (1 - ta)) / a;
        u[c] = static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
      }
      u[3] = static_cast<uint8_t>(std::clamp(a * 255 + 0.5f, 0.0f, 255.0f));
    }
  }
}

Sprite TowerIcon(int kind, float ppu) {
  Sprite icon = PaintTowerBody(kind, 1, ppu);
  if (!IsTargetingKind(kind)) return icon;
  const Sprite gun = PaintGunSprite(kind, 1, kIconDirection, ppu);
  if (gun.image.width == icon.image.width && gun.image.height == icon.image.height)
    Over(icon.image, gun.image);
  return icon;
}

}  // namespace

void PaintTowerIcons(SpriteJobs& out, float ppu) {
  for (int kind = 1; kind <= 10; ++kind)
    out.push_back({Named("icon/tower", kind), [=] { return TowerIcon(kind, ppu); }});
}

}  // namespace content::art
