/*
 * Queues jobs that paint the small props of the battle in world units, mostly around an origin at
 * the centre of the canvas. The spot and its highlights share one canvas size, tilt and offset, so
 * a highlight laid at the same place fits the stone. The two health bar sprites likewise share a
 * canvas and an inner rectangle. Changing the geometry of one of a pair means changing the other.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"
#include "content/art/Solid.h"

// The battle's own props: build spots and their highlights, the range ring,
// the grid cell and the health bar. The castles and the decorations of each
// land have painters of their own.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

Sprite Spot(float ppu) {
  Canvas cv = Canvas::World(1.2, 1.0, ppu);
  cairo_t* cr = cv.cr();
  const Rgb stone = Hex(0xa39c8e), top = Hex(0xc9c2b2);
  Cylinder(cr, 0, 0.06, 0.52, 0.08, stone, top);
  // Flagstones: a ring of slabs around a round centre stone.
  cairo_save(cr);
  // The cylinder stands at y 0.06 and is 0.08 tall, so its top face is centred at -0.02. Under the
  // squash the joints can be laid out as a plain circle.
  cairo_translate(cr, 0, -0.02);
  cairo_scale(cr, 1, kTilt);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 + 0.2;
    cairo_move_to(cr, 0.2 * std::cos(a), 0.2 * std::sin(a));
    cairo_line_to(cr, 0.5 * std::cos(a), 0.5 * std::sin(a));
  }
  Circle(cr, 0, 0, 0.2);
  // Restoring before the stroke keeps the path squashed but the pen round, so the joints have the
  // same width in every direction.
  cairo_restore(cr);
  SetRgb(cr, Darker(stone, 0.35), 0.8);
  cairo_set_line_width(cr, 0.014);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    double a = i * 1.1 + 0.4, r = 0.3 + 0.1 * Jitter(3, i);
    // Here the tilt is applied to the position only, so the specks stay round. Their distance of
    // 0.2 to 0.4 keeps them between the centre stone and the rim.
    Circle(cr, r * std::cos(a), -0.02 + r * kTilt * std::sin(a), 0.02);
    SetRgb(cr, Lighter(top, 0.3), 0.7);
    cairo_fill(cr);
  }
  return cv.Finish(Look::OutlineOnly(0.02));
}

Sprite Highlight(float ppu, Rgb c) {
  Canvas cv = Canvas::World(1.2, 1.0, ppu);
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, 0, -0.02);
  cairo_scale(cr, 1, kTilt);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.1, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.15);
  // The glow peaks near the rim: the gradient runs from radius 0.1 to 0.55, so the stop at 0.8
  // lies at 0.46. Inside 0.1 the first colour simply continues.
  cairo_pattern_add_color_stop_rgba(p, 0.8, c.r, c.g, c.b, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, 0.55);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Circle(cr, 0, 0, 0.5);
  SetRgb(cr, Lighter(c, 0.35), 0.95);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  cairo_restore(cr);
  return cv.Finish(Look::Flat());
}

// The disc has a radius of exactly one world unit, and the canvas leaves 0.05 around it for the
// ring. The white line lies on a wider dark one, which stays visible as a thin edge on both sides.
Sprite Range(float ppu) {
  Canvas cv = Canvas::World(2.1, 2.1, ppu);
  cairo_t* cr = cv.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.04);
  cairo_pattern_add_color_stop_rgba(p, 0.85, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.22);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, 1);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Circle(cr, 0, 0, 0.985);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.35);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

Sprite GridCell(float ppu) {
  Canvas cv = Canvas::World(1.0, 1.0, ppu);
  cairo_t* cr = cv.cr();
  // Two pixels expressed in world units. The rectangle is inset by half of that so the stroke
  // stays inside the cell: at 100 pixels per unit it runs from -0.49 to 0.49 and the stroke ends
  // at 0.5.
  double w = 2.0 / ppu;
  cairo_rectangle(cr, -0.5 + w / 2, -0.5 + w / 2, 1 - w, 1 - w);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

// The origin is the middle of the left edge. The fill covers just the dark trough of the back, x
// 0.02 to 0.62, so the ink rim stays visible around it.
Sprite HealthBar(float ppu, bool fill) {
  Canvas cv = Canvas::World(0.64, 0.12, ppu, 0.0f, 0.5f);
  cairo_t* cr = cv.cr();
  if (!fill) {
    RoundedRect(cr, 0.005, -0.055, 0.63, 0.11, 0.04);
    SetRgb(cr, kInk);
    cairo_fill(cr);
    RoundedRect(cr, 0.02, -0.04, 0.6, 0.08, 0.03);
    SetRgb(cr, Hex(0x4a2a2e));
    cairo_fill(cr);
  } else {
    RoundedRect(cr, 0.02, -0.04, 0.6, 0.08, 0.03);
    VerticalShade(cr, Hex(0x8df05a), Hex(0x2fa83a));
    RoundedRect(cr, 0.04, -0.032, 0.56, 0.022, 0.011);
    SetRgb(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
  }
  return cv.Finish(Look::Flat());
}

}  // namespace

void PaintProps(SpriteJobs& out, float ppu) {
  out.push_back({"spot", [=] { return Spot(ppu); }});
  out.push_back({"spot/highlight/blue", [=] { return Highlight(ppu, Hex(0x3aa0ff)); }});
  out.push_back({"spot/highlight/red", [=] { return Highlight(ppu, Hex(0xff3a3a)); }});
  out.push_back({"range", [=] { return Range(ppu); }});
  out.push_back({"grid/cell", [=] { return GridCell(ppu); }});
  out.push_back({"healthbar/back", [=] { return HealthBar(ppu, false); }});
  out.push_back({"healthbar/fill", [=] { return HealthBar(ppu, true); }});
}

}  // namespace content::art
