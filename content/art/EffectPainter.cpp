/*
 * Paints the short effects, some as single pictures and three as runs of frames. PaintEffects
 * queues one job per picture or frame. The frame painters turn the frame number into a time t from
 * 0 to 1 and work out size, colour and opacity from it, so a frame depends on nothing but its own
 * number. Everything is finished with the flat look, to which only the money sign adds a shadow.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// Short effects. The animated ones come as six frames that the effect player
// steps through; each frame is painted from the same seeded puffs so the
// animation flows.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The painters also test for fixed frame numbers, and the strike divides by 3.0 to end at frame 5,
// so changing this count means going through their conditions too.
constexpr int kFrames = 6;

// A soft ball lit from the upper left: the gradient's inner circle is shifted by 0.3 of the
// radius, and the rim drops to a fifth of the opacity so that neighbouring puffs melt together.
void Puff(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  Rgb l = Lighter(c, 0.3), d = Darker(c, 0.2);
  cairo_pattern_add_color_stop_rgba(p, 0, l.r, l.g, l.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.8, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, d.r, d.g, d.b, alpha * 0.2);
  cairo_set_source(cr, p);
  Circle(cr, x, y, r);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only ours; leaving it out
  // would leak one pattern per puff.
  cairo_pattern_destroy(p);
}

// A chevron laid on the road, pointing east: the way the enemies will walk.
Sprite Arrow(float ppu) {
  Canvas cv = Canvas::World(0.6, 0.6, ppu);
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, -0.2, -0.22);
  cairo_line_to(cr, 0.14, 0);
  cairo_line_to(cr, -0.2, 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 0.13);
  SetRgb(cr, kInk, 0.6);
  // Keeps the path for the white stroke, which leaves an ink rim of (0.13 - 0.07) / 2 = 0.03.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.07);
  SetRgb(cr, {1, 1, 1});
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

Sprite Impact(float ppu) {
  Canvas cv = Canvas::World(0.5, 0.5, ppu);
  cairo_t* cr = cv.cr();
  Glow(cr, 0, 0, 0.22, Hex(0xffe07a), 0.8);
  StarPath(cr, 0, 0, 0.2, 0.06, 6, 0.2);
  SetRgb(cr, Hex(0xffffff), 0.95);
  cairo_fill(cr);
  StarPath(cr, 0, 0, 0.12, 0.04, 4, 0);
  SetRgb(cr, Hex(0xfff4b0));
  cairo_fill(cr);
  return cv.Finish(Look::Flat());
}

Sprite Explosion(float ppu, int frame) {
  Canvas cv = Canvas::World(1.5, 1.5, ppu);
  cairo_t* cr = cv.cr();
  double t = frame / (kFrames - 1.0);
  // The square root makes the blast leap out and then slow down: frame 1 (t = 0.2) is already at
  // 0.67, while the last four steps share the rest up to 1.
  double grow = 0.4 + 0.6 * std::sqrt(t);
  if (frame <= 2) Glow(cr, 0, 0, 0.7 * grow, Hex(0xffe07a), 0.8 - 0.2 * frame);
  // Fire turns to smoke as the frames go on.
  Rgb fire = Mix(Hex(0xffe040), Hex(0xff4a10), std::min(1.0, t * 2.5));
  Rgb smoke = Hex(0x6a6470);
  for (int i = 0; i < 9; ++i) {
    double a = i * 2 * kPi / 9 + Jitter(50, i) * 0.3;
    double d = (0.18 + 0.08 * Jitter(51, i)) * grow;
    double r = (0.2 + 0.06 * Jitter(52, i)) * grow * (frame >= 4 ? 0.95 : 1.0);
    // Each puff turns to smoke at its own moment. Before the jitter the share runs from -0.65 to
    // 1.15, so it has to be clamped before mixing.
    Rgb c = Mix(fire, smoke, std::clamp(t * 1.8 - 0.65 + 0.25 * Jitter(53, i), 0.0, 1.0));
    // The cloud drifts up by 0.15 over the run, and the last frame is half transparent so that it
    // does not vanish abruptly.
    Puff(cr, d * std::cos(a), d * std::sin(a) - t * 0.15, r, c, frame == 5 ? 0.5 : 0.95);
  }
  if (frame <= 3) Puff(cr, 0, -t * 0.1, 0.2 * grow, Mix(Hex(0xffffe0), fire, t), 0.95);
  if (frame >= 2) {
    for (int i = 0; i < 6; ++i) {
      double a = i * kPi / 3 + 0.4;
      double d = 0.45 * grow + 0.05 * Jitter(54, i);
      Circle(cr, d * std::cos(a), d * std::sin(a), 0.025);
      SetRgb(cr, Hex(0xffb030), 1 - t * 0.8);
      cairo_fill(cr);
    }
  }
  return cv.Finish(Look::Flat());
}

// The puffs move out from 0.105 to 0.3 while they shrink and fade to a fifth of their opacity, so
// the cloud thins as it spreads.
Sprite Death(float ppu, int frame) {
  Canvas cv = Canvas::World(1.1, 1.1, ppu);
  cairo_t* cr = cv.cr();
  double t = frame / (kFrames - 1.0);
  double fade = 1 - t * 0.8, grow = 0.35 + 0.65 * t;
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 + 0.3;
    double d = 0.3 * grow;
    Puff(cr, d * std::cos(a), d * std::sin(a) * 0.8,
         (0.12 + 0.03 * Jitter(60, i)) * (1.2 - t * 0.5), Hex(0xeeeae4), 0.9 * fade);
  }
  if (frame <= 2) Puff(cr, 0, 0, 0.22 * (1 - t), Hex(0xffffff), 0.9);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2 + 0.8;
    double d = 0.42 * grow;
    StarPath(cr, d * std::cos(a), d * std::sin(a) - 0.1 * t, 0.06 * fade, 0.02, 4, 0);
    SetRgb(cr, Hex(0xfff07a), fade);
    cairo_fill(cr);
  }
  return cv.Finish(Look::Flat());
}

// Lays the path and leaves the stroke to the caller. The same seed gives the same bolt, and the
// last point is exactly x = 0, so it hits the pivot whatever the jitter.
void Zigzag(cairo_t* cr, double top, double bottom, double spread, int seed) {
  cairo_move_to(cr, 0.3 * spread * Jitter(seed, 0), top);
  for (int i = 1; i < 9; ++i) {
    double y = top + (bottom - top) * i / 9.0;
    cairo_line_to(cr, spread * Jitter(seed, i), y);
  }
  cairo_line_to(cr, 0, bottom);
}

// Three overlapping stages: frame 0 marks the target, frames 1 to 4 show the bolt, and frames 2 to
// 5 the burst on the ground.
Sprite Strike(float ppu, int frame) {
  // The pivot is the point struck on the ground; the bolt comes from above.
  Canvas cv = Canvas::World(1.8, 4.0, ppu, 0.5f, 0.85f);
  cairo_t* cr = cv.cr();
  const Rgb blue = Hex(0x7ad8ff);
  // The canvas has 4.0 * 0.85 = 3.4 units above the pivot, so the bolt starts just inside it.
  double top = -3.3;
  if (frame == 0) {
    cairo_save(cr);
    cairo_scale(cr, 1, 0.62);
    Circle(cr, 0, 0, 0.5);
    SetRgb(cr, Hex(0xffe04a), 0.8);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, -0.05, top, 0.1, -top);
    SetRgb(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
  }
  if (frame >= 1 && frame <= 4) {
    double a = frame <= 2 ? 1.0 : (frame == 3 ? 0.6 : 0.25);
    const double widths[] = {0.42, 0.2, 0.08};
    const double alphas[] = {0.3, 0.7, 1.0};
    for (int pass = 0; pass < 3; ++pass) {
      // Stroking uses up the path, so every pass lays the bolt again, from a wide faint glow to a
      // thin white core. The seed alternates between 71 and 70 from frame to frame, which makes
      // the bolt flicker.
      Zigzag(cr, top, 0, 0.22, 70 + frame % 2);
      SetRgb(cr, pass == 2 ? Rgb{1, 1, 1} : blue, alphas[pass] * a);
      cairo_set_line_width(cr, widths[pass]);
      cairo_stroke(cr);
    }
  }
  if (frame >= 2) {
    double t = (frame - 2) / 3.0;
    Glow(cr, 0, 0, 0.5 + 0.4 * t, Hex(0xffffff), 0.9 * (1 - t));
    cairo_save(cr);
    cairo_scale(cr, 1, 0.62);
    Circle(cr, 0, 0, 0.4 + 0.45 * t);
    SetRgb(cr, blue, 0.9 * (1 - t * 0.8));
    cairo_set_line_width(cr, 0.08 * (1 - t * 0.5));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
      double ang = i * kPi / 3 + 0.3;
      double d = 0.3 + 0.5 * t;
      // The squash is undone by now, so 0.62 is applied to the position by hand; the sparks follow
      // the flattened ring but stay round.
      Circle(cr, d * std::cos(ang), d * 0.62 * std::sin(ang) - 0.2 * t, 0.04 * (1 - t * 0.6));
      SetRgb(cr, Hex(0xfff07a), 1 - t * 0.7);
      cairo_fill(cr);
    }
  }
  return cv.Finish(Look::Flat());
}

Sprite Money(float ppu) {
  Canvas cv = Canvas::World(0.5, 0.6, ppu);
  cairo_t* cr = cv.cr();
  // A "$" drawn as an S stroke and a bar, inked then filled in gold.
  auto glyph = [cr] {
    cairo_move_to(cr, 0.11, -0.12);
    cairo_curve_to(cr, 0.06, -0.19, -0.12, -0.19, -0.12, -0.09);
    cairo_curve_to(cr, -0.12, 0.0, 0.12, -0.02, 0.12, 0.09);
    cairo_curve_to(cr, 0.12, 0.19, -0.06, 0.2, -0.12, 0.12);
    cairo_move_to(cr, 0, -0.24);
    cairo_line_to(cr, 0, 0.24);
  };
  glyph();
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 0.11);
  cairo_stroke(cr);
  // The ink stroke used up the path, so the sign is laid a second time for the gold.
  glyph();
  SetRgb(cr, Hex(0xffd23a));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.09, -0.12);
  cairo_curve_to(cr, -0.08, -0.16, -0.02, -0.17, 0.02, -0.16);
  SetRgb(cr, Hex(0xfff6c0));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  Look look = Look::Flat();
  look.shadowAlpha = 0.3;
  look.shadowX = 0.02;
  look.shadowY = 0.03;
  look.shadowBlur = 0.02;
  return cv.Finish(look);
}

Sprite Smoke(float ppu) {
  Canvas cv = Canvas::World(0.7, 0.6, ppu);
  cairo_t* cr = cv.cr();
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5;
    Puff(cr, 0.12 * std::cos(a), 0.08 * std::sin(a), 0.13 + 0.02 * Jitter(80, i), Hex(0xb0acb4),
         0.85);
  }
  // Lies over the middle of the ring, a little up and to the left, as its lit top.
  Puff(cr, -0.02, -0.04, 0.15, Hex(0xcac6cc), 0.9);
  return cv.Finish(Look::Flat());
}

Sprite Spark(float ppu) {
  Canvas cv = Canvas::World(0.3, 0.3, ppu);
  cairo_t* cr = cv.cr();
  Glow(cr, 0, 0, 0.14, Hex(0xffd04a), 0.8);
  StarPath(cr, 0, 0, 0.12, 0.025, 4, 0);
  SetRgb(cr, {1, 1, 0.9});
  cairo_fill(cr);
  return cv.Finish(Look::Flat());
}

}  // namespace

// The frame number is captured by value, as the jobs can run after the loop has ended, and it also
// goes into the name.
void PaintEffects(SpriteJobs& out, float ppu) {
  out.push_back({"fx/impact", [=] { return Impact(ppu); }});
  out.push_back({"fx/arrow", [=] { return Arrow(ppu); }});
  for (int f = 0; f < kFrames; ++f) {
    out.push_back({Named("fx/explosion", f), [=] { return Explosion(ppu, f); }});
    out.push_back({Named("fx/death", f), [=] { return Death(ppu, f); }});
    out.push_back({Named("fx/strike", f), [=] { return Strike(ppu, f); }});
  }
  out.push_back({"fx/money", [=] { return Money(ppu); }});
  out.push_back({"fx/smoke", [=] { return Smoke(ppu); }});
  out.push_back({"fx/spark", [=] { return Spark(ppu); }});
}

}  // namespace content::art
