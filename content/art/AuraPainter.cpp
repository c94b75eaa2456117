#include <algorithm>
#include <cmath>
#include <utility>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// What the aura towers look like while they act. The waves are painted for a
// range of one unit: a ring whose outer edge touches the canvas edge, so the
// effect that grows it knows where the range ends. They are painted large,
// since they are shown over several units.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWaveCanvas = 4.0;                     // units, square
constexpr double kWaveRadius = kWaveCanvas / 2 - 0.16;  // leaves room for the glow

// A ring of light: a soft band inside the edge, brightest at the edge.
void Band(cairo_t* cr, double r, double width, Rgb c, double alpha) {
  const double outer = r + std::min(0.1, width * 0.25);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, r - width, 0, 0, outer);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.75, c.r, c.g, c.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 0.92, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, outer);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A six-armed ice crystal with side twigs.
void Flake(cairo_t* cr, double x, double y, double r, double turn, double width) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int arm = 0; arm < 6; ++arm) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r, 0);
    for (double at : {0.45, 0.7}) {
      cairo_move_to(cr, r * at, 0);
      cairo_line_to(cr, r * (at + 0.18), r * 0.2);
      cairo_move_to(cr, r * at, 0);
      cairo_line_to(cr, r * (at + 0.18), -r * 0.2);
    }
    cairo_rotate(cr, kPi / 3);
  }
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width * 2.2);
  SetRgb(cr, Hex(0x2a78b8), 0.55);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetRgb(cr, Hex(0xf2fbff));
  cairo_stroke(cr);
}

// The Ice tower's wave: a frosty ring with crystals riding on it and a faint
// chill over the ground it has passed.
Sprite FrostWave(float ppu) {
  Canvas cv = Canvas::World(kWaveCanvas, kWaveCanvas, ppu);
  cairo_t* cr = cv.cr();
  const Rgb ice = Hex(0x9fe6ff);
  Circle(cr, 0, 0, kWaveRadius);
  SetRgb(cr, ice, 0.12);
  cairo_fill(cr);
  Band(cr, kWaveRadius, 0.55, ice, 0.85);
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2 * kPi / 14 + 0.12 * Jitter(90, i);
    const double d = kWaveRadius - 0.12 - 0.06 * std::fabs(Jitter(91, i));
    Flake(cr, d * std::cos(a), d * std::sin(a), 0.1 + 0.03 * Jitter(92, i), a, 0.022);
  }
  return cv.Finish(Look::Flat());
}

// A ragged line around a circle, as lightning would draw it.
void JaggedRing(cairo_t* cr, double r, double reach, int seed) {
  constexpr int kPoints = 56;
  for (int i = 0; i <= kPoints; ++i) {
    const double a = i * 2 * kPi / kPoints;
    const double d = r + reach * Jitter(seed, i % kPoints);
    if (i == 0) {
      cairo_move_to(cr, d * std::cos(a), d * std::sin(a));
    } else {
      cairo_line_to(cr, d * std::cos(a), d * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// Strokes the current path three times, wide and faint to thin and white,
// the way every electric thing in the game glows.
void Electric(cairo_t* cr, Rgb c, double width) {
  const double widths[] = {width * 4, width * 2, width};
  const double alphas[] = {0.28, 0.7, 1.0};
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 3; ++pass) {
    SetRgb(cr, pass == 2 ? Rgb{1, 1, 1} : c, alphas[pass]);
    cairo_set_line_width(cr, widths[pass]);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

// Lays a dark rim under the current path, keeping it, so that a light line
// stroked over it reads on light grass as well as on dark.
void Rim(cairo_t* cr, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetRgb(cr, Hex(0x3a2400), 0.55);
  cairo_stroke_preserve(cr);
}

// The Voltage tower's wave: a crackling amber ring, doubled, each arc on a
// dark rim so it stands out of sunlit grass.
Sprite VoltageWave(float ppu) {
  Canvas cv = Canvas::World(kWaveCanvas, kWaveCanvas, ppu);
  cairo_t* cr = cv.cr();
  const Rgb volt = Hex(0xffc21a);
  Band(cr, kWaveRadius, 0.45, volt, 0.6);
  JaggedRing(cr, kWaveRadius - 0.06, 0.07, 93);
  Rim(cr, 0.035 * 3);
  Electric(cr, volt, 0.035);
  JaggedRing(cr, kWaveRadius - 0.2, 0.05, 94);
  Rim(cr, 0.018 * 3);
  Electric(cr, volt, 0.018);
  return cv.Finish(Look::Flat());
}

// How far an aura tower reaches, shown while it acts: a ring of the tower's
// own light on a dark rim at the wave's radius, with the faintest wash inside.
Sprite Reach(float ppu, Rgb light) {
  Canvas cv = Canvas::World(kWaveCanvas, kWaveCanvas, ppu);
  cairo_t* cr = cv.cr();
  Circle(cr, 0, 0, kWaveRadius);
  SetRgb(cr, light, 0.06);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.07);
  SetRgb(cr, kInk, 0.4);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.035);
  SetRgb(cr, light, 0.85);
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

// A forked bolt from `from` along the angle `a` for `length`.
void Fork(cairo_t* cr, double a, double from, double length, int seed) {
  constexpr int kSteps = 9;
  const double ca = std::cos(a), sa = std::sin(a);
  double x = from * ca, y = from * sa;
  cairo_move_to(cr, x, y);
  for (int i = 1; i <= kSteps; ++i) {
    const double along = from + length * i / kSteps;
    const double side = i == kSteps ? 0 : 0.16 * Jitter(seed, i);
    x = along * ca - side * sa;
    y = along * sa + side * ca;
    cairo_line_to(cr, x, y);
    if (i == 4 || i == 6) {
      // A twig off the main bolt.
      const double b = a + 0.5 * (Jitter(seed + 1, i) >= 0 ? 1 : -1);
      cairo_line_to(cr, x + 0.35 * std::cos(b), y + 0.35 * std::sin(b));
      cairo_move_to(cr, x, y);
    }
  }
}

// The Tesla tower's strike: violet bolts from the tower out to the edge of
// its range, each frame with other bolts.
Sprite TeslaWave(float ppu, int frame) {
  Canvas cv = Canvas::World(kWaveCanvas, kWaveCanvas, ppu);
  cairo_t* cr = cv.cr();
  const Rgb violet = Hex(0xc07aff);
  Glow(cr, 0, 0, kWaveRadius, violet, 0.25);
  Band(cr, kWaveRadius, 0.3, violet, 0.5);
  const int bolts = 7 + frame % 2;
  for (int i = 0; i < bolts; ++i) {
    const double a = (i + 0.4 * Jitter(95 + frame, i)) * 2 * kPi / bolts;
    Fork(cr, a, 0.15, kWaveRadius - 0.15, 100 + 17 * frame + i);
    Electric(cr, violet, 0.03);
  }
  Glow(cr, 0, 0, 0.45, Hex(0xf4e6ff), 0.9);
  return cv.Finish(Look::Flat());
}

// One puff of the Toxic tower's cloud: acid green with a dark rim, so it
// reads over the grass.
Sprite ToxicPuff(float ppu) {
  Canvas cv = Canvas::World(0.8, 0.8, ppu);
  cairo_t* cr = cv.cr();
  const Rgb light = Hex(0xeaff8a), acid = Hex(0x9ee03a), rim = Hex(0x2d5a14);
  for (int i = 0; i < 6; ++i) {
    const double a = i * 2 * kPi / 6 + 0.3 * Jitter(96, i);
    const double d = 0.14 + 0.03 * Jitter(97, i);
    const double r = 0.15 + 0.03 * Jitter(98, i);
    const double x = d * std::cos(a), y = d * std::sin(a);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.6, acid.r, acid.g, acid.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.88, rim.r, rim.g, rim.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, rim.r, rim.g, rim.b, 0);
    cairo_set_source(cr, p);
    Circle(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Bubbles rising out of the cloud.
  for (int i = 0; i < 3; ++i) {
    Circle(cr, 0.12 * Jitter(99, i), -0.05 - 0.1 * std::fabs(Jitter(100, i)), 0.035);
    SetRgb(cr, rim, 0.8);
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    Circle(cr, 0.12 * Jitter(99, i), -0.05 - 0.1 * std::fabs(Jitter(100, i)), 0.022);
    SetRgb(cr, light, 0.95);
    cairo_fill(cr);
  }
  return cv.Finish(Look::Flat());
}

Sprite Snowflake(float ppu) {
  Canvas cv = Canvas::World(0.3, 0.3, ppu);
  cairo_t* cr = cv.cr();
  Glow(cr, 0, 0, 0.14, Hex(0xbfefff), 0.5);
  Flake(cr, 0, 0, 0.11, 0, 0.016);
  return cv.Finish(Look::Flat());
}

}  // namespace

void PaintAuraEffects(SpriteJobs& out, float ppu) {
  out.push_back({"fx/wave/frost", [=] { return FrostWave(ppu); }});
  out.push_back({"fx/wave/voltage", [=] { return VoltageWave(ppu); }});
  // Frost, voltage, poison and the Tesla's violet.
  const std::pair<int, Rgb> reaches[] = {
      {2, Hex(0x9fe6ff)}, {4, Hex(0xffd84a)}, {6, Hex(0xb4ff5a)}, {9, Hex(0xcc99ff)}};
  for (const auto& [kind, light] : reaches) {
    const Rgb colour = light;  // a copy: clang 14 cannot capture a structured binding
    out.push_back({Named("fx/reach", kind), [=] { return Reach(ppu, colour); }});
  }
  for (int f = 0; f < 3; ++f)
    out.push_back({Named("fx/wave/tesla", f), [=] { return TeslaWave(ppu, f); }});
  out.push_back({"fx/toxic", [=] { return ToxicPuff(ppu); }});
  out.push_back({"fx/snowflake", [=] { return Snowflake(ppu); }});
}

}  // namespace content::art
