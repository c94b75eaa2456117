/*
 * Draws the shots and hit effects with cairo and queues them by name. PaintProjectiles paints
 * nothing itself: it appends pairs of a name and a lambda, and drawing starts when such a lambda
 * is run. A painter opens a canvas in world units, puts trails and flames on the under layer, the
 * object on the main one and glows on the over layer, then hands a Look to Finish. Painters that
 * take a level scale by k = 0.8 + 0.15 * level, so 0.95, 1.1 and 1.25, except LaserBolt, which
 * derives its own length and width.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// Projectiles point east; the renderer turns them along their flight.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

Look SmallOutline() {
  Look l;
  l.outline = 0.016;
  l.shadowX = 0.05;
  l.shadowY = 0.08;
  l.shadowAlpha = 0.22;
  return l;
}

// A streak that fades towards the tail.
void Trail(cairo_t* cr, double x0, double x1, double half, Rgb c, double alpha) {
  // Alpha is 0 at x0, where the triangle has its point, and full at x1, where it is 2 * half wide,
  // so the streak fades and narrows together.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, alpha);
  cairo_set_source(cr, p);
  cairo_move_to(cr, x0, 0);
  cairo_line_to(cr, x1, -half);
  cairo_line_to(cr, x1, half);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this drops ours; without it every call
  // would leak one.
  cairo_pattern_destroy(p);
}

Sprite MachineBullet(float ppu, int level) {
  Canvas cv = Canvas::World(0.6, 0.24, ppu);
  cairo_t* cr = cv.cr();
  double k = 0.8 + 0.15 * level;
  // The wide end at x = 0.02 lies inside the casing, which spans -0.04k to 0.06k, so the streak
  // seems to leave the body.
  Trail(cv.under(), -0.28, 0.02, 0.03 * k, level >= 3 ? Hex(0xff9a2a) : Hex(0xffe27a), 0.8);
  RoundedRect(cr, -0.04 * k, -0.028 * k, 0.1 * k, 0.056 * k, 0.02);
  Shade(cr, Hex(0xe8b840), 0.4);
  // The tip starts at 0.06k, exactly where the casing ends (-0.04k + 0.1k); change both together.
  Polygon(cr, {{0.06 * k, -0.028 * k}, {0.11 * k, 0}, {0.06 * k, 0.028 * k}});
  Shade(cr, Hex(0xd0d4da), 0.4);
  if (level >= 2) Glow(cv.over(), 0.04, 0, 0.09 * k, Hex(0xfff0a0), 0.5);
  return cv.Finish(SmallOutline());
}

// Three capsules, widest first, because a later one covers an earlier one. A corner radius of half
// the height rounds the ends fully. At level 3 len is 0.52 and w 0.071, so the halo measures about
// 0.66 by 0.26 on the 0.8 by 0.3 canvas.
Sprite LaserBolt(float ppu, int level) {
  Canvas cv = Canvas::World(0.8, 0.3, ppu);
  cairo_t* cr = cv.cr();
  double len = 0.28 + 0.08 * level, w = 0.035 + 0.012 * level;
  Rgb red = Hex(0xff2a3a);
  RoundedRect(cr, -len / 2 - w, -w * 1.8, len + 2 * w, w * 3.6, w * 1.8);
  SetRgb(cr, red, 0.35);
  cairo_fill(cr);
  RoundedRect(cr, -len / 2, -w, len, 2 * w, w);
  SetRgb(cr, red);
  cairo_fill(cr);
  RoundedRect(cr, -len / 2 + w, -w * 0.45, len - 2 * w, w * 0.9, w * 0.45);
  SetRgb(cr, Hex(0xfff0f0));
  cairo_fill(cr);
  return cv.Finish(Look::Flat());
}

Sprite ReaperBlade(float ppu, int level) {
  Canvas cv = Canvas::World(0.7, 0.5, ppu);
  cairo_t* cr = cv.cr();
  double k = 0.8 + 0.15 * level;
  Rgb glow = Hex(0xc77dff);
  Trail(cv.under(), -0.3, 0.0, 0.07 * k, glow, 0.5);
  // A crescent blade, its edge leading.
  cairo_move_to(cr, -0.06 * k, -0.16 * k);
  // The leading edge bulges to x = 0.09k halfway down and the inner edge below returns through
  // 0.0225k, which leaves a blade 0.0675k thick in the middle and pointed at both ends.
  cairo_curve_to(cr, 0.14 * k, -0.12 * k, 0.14 * k, 0.12 * k, -0.06 * k, 0.16 * k);
  cairo_curve_to(cr, 0.05 * k, 0.06 * k, 0.05 * k, -0.06 * k, -0.06 * k, -0.16 * k);
  cairo_close_path(cr);
  InkPreserve(cr, 0.016);
  Shade(cr, Hex(0xe6dcf5), 0.45);
  Glow(cv.over(), 0.06 * k, 0, 0.14 * k, glow, 0.45);
  return cv.Finish(SmallOutline());
}

// Both tongues have their base at x and point towards smaller x. The outer one reaches x - len;
// the inner one is painted over it and stops at 0.55 * len.
void Flame(cairo_t* cr, double x, double len, double half) {
  cairo_move_to(cr, x, -half);
  cairo_curve_to(cr, x - len * 0.5, -half, x - len * 0.8, -half * 0.3, x - len, 0);
  cairo_curve_to(cr, x - len * 0.8, half * 0.3, x - len * 0.5, half, x, half);
  cairo_close_path(cr);
  SetRgb(cr, Hex(0xff7a1a), 0.9);
  cairo_fill(cr);
  cairo_move_to(cr, x, -half * 0.5);
  cairo_curve_to(cr, x - len * 0.3, -half * 0.5, x - len * 0.5, 0, x - len * 0.55, 0);
  cairo_curve_to(cr, x - len * 0.5, 0, x - len * 0.3, half * 0.5, x, half * 0.5);
  cairo_close_path(cr);
  SetRgb(cr, Hex(0xfff07a));
  cairo_fill(cr);
}

void Rocket(Canvas& cv, double len, double w, Rgb body, Rgb nose, Rgb fins) {
  cairo_t* cr = cv.cr();
  double x0 = -len / 2, x1 = len / 2;
  Flame(cv.under(), x0 + 0.01, len * 0.7, w * 0.4);
  for (double s : {-1.0, 1.0}) {
    Polygon(cr, {{x0, s * w * 0.3}, {x0 - w * 0.3, s * w * 1.0}, {x0 + w * 0.9, s * w * 0.3}});
    InkPreserve(cr, 0.014);
    Shade(cr, fins);
  }
  RoundedRect(cr, x0, -w / 2, len - w, w, w * 0.3);
  InkPreserve(cr, 0.014);
  Shade(cr, body, 0.35);
  Polygon(cr, {{x1 - w, -w / 2}, {x1, 0}, {x1 - w, w / 2}});
  InkPreserve(cr, 0.014);
  Shade(cr, nose, 0.35);
}

Sprite TobberRocket(float ppu, int level) {
  Canvas cv = Canvas::World(0.8, 0.3, ppu);
  double k = 0.8 + 0.15 * level;
  Rocket(cv, 0.26 * k, 0.07 * k, Hex(0xff7a2a), Hex(0xe02a2a), Hex(0x5a4a42));
  return cv.Finish(SmallOutline());
}

Sprite Missile(float ppu, int level) {
  Canvas cv = Canvas::World(1.0, 0.4, ppu);
  double k = 0.8 + 0.15 * level;
  Rocket(cv, 0.4 * k, 0.1 * k, Hex(0xf4f4f0), Hex(0xe03a30), Hex(0xe8b830));
  cairo_t* cr = cv.cr();
  // A band across the body, drawn after Rocket so that it stays on top. Its height 0.1k repeats
  // the w passed above; its x position does not scale.
  cairo_rectangle(cr, 0.02, -0.05 * k, 0.025, 0.1 * k);
  SetRgb(cr, Hex(0xe8b830));
  cairo_fill(cr);
  return cv.Finish(SmallOutline());
}

Sprite Shell(float ppu) {
  Canvas cv = Canvas::World(0.36, 0.36, ppu);
  cairo_t* cr = cv.cr();
  Circle(cr, 0, 0.01, 0.1);
  Dome(cr, Hex(0x3b3b48), 0.55);
  Gleam(cr, 0, 0.01, 0.1, 0.5);
  // The fuse starts just inside the ball's rim, about 0.094 from a centre with radius 0.1, and
  // ends where the glow sits.
  cairo_move_to(cr, 0.05, -0.07);
  cairo_curve_to(cr, 0.07, -0.11, 0.1, -0.11, 0.11, -0.13);
  SetRgb(cr, Hex(0x8a6a4a));
  cairo_set_line_width(cr, 0.018);
  cairo_stroke(cr);
  Glow(cv.over(), 0.11, -0.13, 0.06, Hex(0xffd04a), 0.9);
  return cv.Finish(SmallOutline());
}

Sprite Bolt(float ppu) {
  // One unit long, pivot at the left end, so it can be stretched to any target.
  Canvas cv = Canvas::World(1.0, 0.3, ppu, 0.0f, 0.5f);
  cairo_t* cr = cv.cr();
  // Eleven heights for x = 0 to 1 in steps of 0.1. The first and last are 0, so the bolt meets
  // both of its ends on the axis.
  const double ys[] = {0, -0.06, 0.05, -0.02, 0.07, -0.05, 0.03, -0.07, 0.04, -0.03, 0};
  // cairo_stroke clears the path, so each pass traces it again: wide and faint first, thin and
  // white last.
  for (int pass = 0; pass < 3; ++pass) {
    cairo_move_to(cr, 0, 0);
    for (int i = 1; i <= 10; ++i) cairo_line_to(cr, i * 0.1, ys[i]);
    const double widths[] = {0.1, 0.045, 0.016};
    const double alphas[] = {0.3, 0.7, 1.0};
    Rgb c = pass == 2 ? Rgb{1, 1, 1} : Hex(0x6fd8ff);
    SetRgb(cr, c, alphas[pass]);
    cairo_set_line_width(cr, widths[pass]);
    cairo_stroke(cr);
  }
  return cv.Finish(Look::Flat());
}

Sprite Blast(float ppu) {
  // The area blast, radius one unit at scale 1.
  Canvas cv = Canvas::World(2.1, 2.1, ppu);
  cairo_t* cr = cv.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.8, 0.3, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 0.45, 0.1, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.93, 1, 0.9, 0.5, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.6, 0.2, 0);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, 1);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays 30 degrees apart; the outer end is turned 0.05 radians further, which gives them
    // a slight twist.
    double a = i * kPi / 6 + 0.2;
    cairo_move_to(cr, 0.3 * std::cos(a), 0.3 * std::sin(a));
    cairo_line_to(cr, 0.85 * std::cos(a + 0.05), 0.85 * std::sin(a + 0.05));
  }
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.5);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

}  // namespace

// Levels run from 1 to 3, and the numbers 1, 3, 5 and 8 follow the tower kinds that PaintTowers
// uses. The lambdas capture by value because they can outlive the loop variable.
void PaintProjectiles(SpriteJobs& out, float ppu) {
  for (int level = 1; level <= 3; ++level) {
    out.push_back({Named("bullet", 1, level), [=] { return MachineBullet(ppu, level); }});
    out.push_back({Named("bullet", 3, level), [=] { return LaserBolt(ppu, level); }});
    out.push_back({Named("bullet", 5, level), [=] { return ReaperBlade(ppu, level); }});
    out.push_back({Named("bullet", 8, level), [=] { return TobberRocket(ppu, level); }});
    out.push_back({Named("missile", level), [=] { return Missile(ppu, level); }});
  }
  out.push_back({"shell", [=] { return Shell(ppu); }});
  out.push_back({"bolt", [=] { return Bolt(ppu); }});
  out.push_back({"blast", [=] { return Blast(ppu); }});
}

}  // namespace content::art
