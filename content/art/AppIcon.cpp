#include "content/art/AppIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/art/Paint.h"
#include "content/art/Painters.h"
#include "content/art/TowerGeometry.h"

namespace content::art {
namespace {

// The tower on the badge: the machine gun at its last level, its barrel turned towards the
// viewer's top right.
constexpr int kIconKind = 1;
constexpr int kIconLevel = 3;
constexpr int kIconGunDirection = 3;  // 45 degrees

Sprite PaintJob(SpriteJobs& jobs, const std::string& name) {
  for (auto& job : jobs)
    if (job.name == name) return job.paint();
  return {};
}

// Draws a straight-alpha sprite onto `cr` with its top left at (x, y).
void DrawSprite(cairo_t* cr, const Sprite& sprite, double x, double y) {
  const engine::Bitmap& image = sprite.image;
  if (image.empty()) return;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int py = 0; py < image.height; ++py) {
    auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = 0; px < image.width; ++px) {
      const uint8_t* p = image.Pixel(px, py);
      const uint32_t a = p[3];
      auto pre = [a](uint8_t c) { return (c * a + 127) / 255; };
      row[px] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_set_source_surface(cr, surface, x, y);
  cairo_paint(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

cairo_surface_t* PaintAppIcon(int size) {
  size = std::max(size, 8);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const double s = size;

  // The badge: a rounded square of meadow, lit from the top, in the game's outline ink.
  const double inset = std::max(0.5, s * 0.04);
  const double frame = std::max(1.0, s * 0.035);
  RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, s * 0.2);
  VerticalShade(cr, Hex(0x8fd16a), Hex(0x3f8a3a));
  RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, s * 0.2);
  Ink(cr, frame);
  // A worn path across the meadow, as the enemies' roads look in a level.
  cairo_save(cr);
  RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, s * 0.2);
  cairo_clip(cr);
  cairo_move_to(cr, -s * 0.1, s * 0.78);
  cairo_curve_to(cr, s * 0.3, s * 0.62, s * 0.62, s * 0.98, s * 1.1, s * 0.74);
  SetRgb(cr, Hex(0xd9b877), 0.9);
  cairo_set_line_width(cr, s * 0.16);
  cairo_stroke(cr);
  cairo_restore(cr);

  // The tower fills most of the badge; its canvas is taller than wide.
  const float ppu = static_cast<float>(s * 0.86 / kTowerHeight);
  SpriteJobs bodies, guns;
  PaintTowers(bodies, ppu);
  PaintGuns(guns, ppu);
  const Sprite body = PaintJob(bodies, Named("tower", kIconKind, kIconLevel));
  const Sprite gun = PaintJob(guns, Named("gun", kIconKind, kIconLevel, kIconGunDirection));
  const double x = std::round((s - body.image.width) / 2);
  const double y = std::round((s - body.image.height) / 2 - s * 0.02);
  DrawSprite(cr, body, x, y);
  DrawSprite(cr, gun, x, y);

  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace content::art
