/*
 * Draws the standing body of a tower in world units around the centre of its footprint, so a
 * negative y is height above the ground and a positive one lies nearer the viewer. PaintTowers
 * queues named jobs; when one runs, a canvas is opened, its three contexts are scaled through a
 * Frame, a painter draws on them and the canvas is finished into a sprite. Within one context
 * later shapes cover earlier ones, so the order of calls in a painter is its depth order. Heights
 * are repeated as plain numbers, so a tier that changes takes along whatever stands on it.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"
#include "content/art/Solid.h"
#include "content/art/TowerGeometry.h"

// Tower bodies: the part that stays still. Each kind keeps one hue and one
// silhouette through its levels; a level adds size, a tier and ornaments.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Scales both the body and the glow layer by the level.
struct Frame {
  Canvas& cv;
  cairo_t* cr;
  // Takes what lies on the ground or shines from behind: shadows, auras, rings and the halos of
  // the large balls.
  cairo_t* under;
  // Takes the lit details, such as lamp halos, seams, sparks and arcs, whatever the body paints
  // after them.
  cairo_t* over;
  Frame(Canvas& c, double s) : cv(c), cr(c.cr()), under(c.under()), over(c.over()) {
    // The scale multiplies into the canvas's own contexts and is not undone here, so a canvas gets
    // one Frame: a second one at 0.92 would bring the first down to about 0.85. Line widths set
    // later are scaled too, which keeps outlines in proportion.
    for (cairo_t* x : {cr, under, over}) cairo_scale(x, s, s);
  }
};

void Bolt(cairo_t* cr, double x, double y, double r, Rgb c) {
  Circle(cr, x, y, r);
  Dome(cr, c, 0.5);
}

// The ring the gun of a targeting kind turns on.
void Mount(cairo_t* cr, double height, double rx, Rgb c) {
  // The ring is 0.05 high and ends exactly at `height`, so its foot is at height - 0.05 and has to
  // meet the top tier. For kind 1 that is 0.18 - 0.05 = 0.13 at level 1, and 0.25 - 0.05 = 0.20 =
  // 0.13 + 0.07 once the second tier is on. Change a tier's height and GunMountHeight together, or
  // the ring floats or sinks.
  Cylinder(cr, 0, -height + 0.05, rx, 0.05, c, Darker(c, 0.25));
  Ellipse(cr, 0, -height, rx * 0.55, rx * 0.55 * kTilt);
  SetRgb(cr, Darker(c, 0.6));
  cairo_fill(cr);
}

// The bulb goes on the body and its halo, 3.2 times as wide, on the over context, so body parts
// painted after the lamp can't cover the halo.
void Lamp(Frame& f, double x, double y, double r, Rgb c) {
  Circle(f.cr, x, y, r);
  Dome(f.cr, c, 0.5);
  Glow(f.over, x, y, r * 3.2, c, 0.55);
}

void Machine(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb steel = Hex(0x8b95a1), top = Hex(0xb4bcc6), dark = Hex(0x4d5560);
  GroundShadow(f.under, 0, 0.02, 0.56);
  Prism(cr, 0, 0, 8, 0.46, 0.13, kPi / 8, steel, top);
  for (int i = 0; i < 8; ++i) {
    // Starts from the same angle the prism was given. Multiplying the sine by kTilt lays the
    // circle flat, and subtracting 0.13, the prism's height, lifts it to the top face. The radius
    // 0.37 keeps the bolts outside the second tier's 0.34.
    double a = kPi / 8 + i * kPi / 4;
    Bolt(cr, 0.37 * std::cos(a), 0.37 * kTilt * std::sin(a) - 0.13, 0.024, dark);
  }
  if (level >= 2) {
    // Hazard stripes on the front wall.
    cairo_save(cr);
    // This band becomes the clip, so the stripes can be drawn far too tall and simply be cut off.
    // They start at x = -0.36 because each one leans 0.06 to the right on its way up.
    Polygon(cr, {{-0.3, 0.02}, {0.3, 0.02}, {0.3, 0.08}, {-0.3, 0.08}});
    cairo_clip(cr);
    for (int i = -6; i < 6; ++i) {
      double x = i * 0.06;
      Polygon(cr, {{x, 0.2}, {x + 0.03, 0.2}, {x + 0.09, -0.1}, {x + 0.06, -0.1}});
      // For a negative odd i the remainder is -1, which still counts as true, so the two colours
      // keep alternating across zero.
      SetRgb(cr, i % 2 ? Hex(0xf2c230) : Hex(0x2a2a2a));
      cairo_fill(cr);
    }
    // Drops the clip; without it the second tier, the posts and the mount would be cut to the
    // stripe band.
    cairo_restore(cr);
    Prism(cr, 0, -0.13, 8, 0.34, 0.07, kPi / 8, dark, steel);
  }
  if (level >= 3) {
    for (double x : {-0.4, 0.4}) {
      // The posts stand at 0.05 and are 0.34 high, so they end at 0.39 and the lamp at 0.42, with
      // its radius of 0.035, rests just above them.
      Prism(cr, x, -0.05, 4, 0.07, 0.34, kPi / 4, dark, steel);
      Lamp(f, x, -0.42, 0.035, Hex(0xff4a3a));
    }
  }
  Mount(cr, GunMountHeight(1, level), 0.2, dark);
}

// `y` is where the side edges start and `h` the height of the tip above it; the front corner hangs
// below `y` by 0.3 of the width. The full outline is inked and filled first, then the lighter left
// half, the white streak and the middle ridge go on top of it.
void Crystal(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  Polygon(cr, {{x - w / 2, y},
               {x - w / 2, y - h * 0.72},
               {x, y - h},
               {x + w / 2, y - h * 0.72},
               {x + w / 2, y},
               {x, y + w * 0.3}});
  InkPreserve(cr, 0.02);
  SetRgb(cr, c);
  cairo_fill(cr);
  Polygon(cr, {{x - w / 2, y}, {x - w / 2, y - h * 0.72}, {x, y - h}, {x, y + w * 0.3}});
  SetRgb(cr, Lighter(c, 0.45));
  cairo_fill(cr);
  Polygon(cr, {{x - w * 0.1, y - h * 0.1},
               {x - w * 0.1, y - h * 0.75},
               {x, y - h * 0.95},
               {x, y - h * 0.05}});
  SetRgb(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - h);
  cairo_line_to(cr, x, y + w * 0.3);
  SetRgb(cr, Darker(c, 0.3), 0.6);
  cairo_set_line_width(cr, 0.01);
  cairo_stroke(cr);
}

void Ice(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb ice = Hex(0x3fd2f2), stone = Hex(0x7ccbe6);
  GroundAura(f.under, 0, 0, 0.5 + 0.05 * level, Hex(0x7fe8ff), 0.35 + 0.1 * level);
  GroundShadow(f.under, 0, 0.02, 0.5);
  Cylinder(cr, 0, 0, 0.42, 0.12, stone, Lighter(stone, 0.35));
  if (level >= 2) {
    for (int i = 0; i < 6; ++i) {
      double a = i * kPi / 3 + 0.3;
      Crystal(cr, 0.3 * std::cos(a), -0.12 + 0.3 * kTilt * std::sin(a), 0.06, 0.14,
              Lighter(ice, 0.15));
    }
  }
  // Gives 0.63, 0.70 and 0.77 for levels 1 to 3. The side crystals take fractions of it, so they
  // grow along with the middle one.
  double h = 0.56 + 0.07 * level;
  if (level >= 3) {
    Crystal(cr, -0.2, -0.12, 0.14, h * 0.62, ice);
    Crystal(cr, 0.2, -0.12, 0.14, h * 0.62, ice);
  }
  if (level >= 2) {
    Crystal(cr, -0.12, -0.08, 0.12, h * 0.5, Darker(ice, 0.1));
    Crystal(cr, 0.13, -0.07, 0.12, h * 0.45, Darker(ice, 0.1));
  }
  // The middle crystal comes after its neighbours so that it overlaps their inner edges.
  Crystal(cr, 0, -0.1, 0.2, h, ice);
  Glow(f.over, 0, -0.1 - h * 0.62, 0.16 + 0.04 * level, Hex(0xe8fdff), 0.6);
  if (level >= 3) {
    for (int i = 0; i < 4; ++i) {
      double a = i * kPi / 2 + kPi / 4;
      // The sparkles circle a point 0.55 above the ground, on an ellipse flattened by its own
      // factor, 0.2 against 0.42, and not by kTilt.
      double x = 0.42 * std::cos(a), y = -0.55 + 0.2 * std::sin(a);
      StarPath(f.over, x, y, 0.05, 0.018, 4, 0);
      SetRgb(f.over, Hex(0xf0feff), 0.9);
      cairo_fill(f.over);
    }
  }
}

void Laser(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb plinth = Hex(0x6b2b33), red = Hex(0xe8323c);
  GroundShadow(f.under, 0, 0.02, 0.54);
  Prism(cr, 0, 0, 6, 0.45, 0.14, 0, plinth, Hex(0x8d3a44));
  // Glowing seams on the top face.
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3;
    cairo_move_to(f.over, 0.12 * std::cos(a), 0.12 * kTilt * std::sin(a) - 0.14);
    cairo_line_to(f.over, 0.4 * std::cos(a), 0.4 * kTilt * std::sin(a) - 0.14);
  }
  // The six seams are gathered in one path and stroked once, so the see-through colour doesn't
  // build up from seam to seam.
  SetRgb(f.over, Hex(0xff6b6b), 0.8);
  cairo_set_line_width(f.over, 0.018);
  cairo_stroke(f.over);
  if (level >= 2) Prism(cr, 0, -0.14, 6, 0.33, 0.08, 0, red, Hex(0xff6a70));
  if (level >= 3) {
    for (int i = 0; i < 3; ++i) {
      // Three posts 120 degrees apart, the first at the front, since a sine of 1 points towards
      // the viewer.
      double a = kPi / 2 + i * 2 * kPi / 3;
      double x = 0.4 * std::cos(a), y = 0.4 * kTilt * std::sin(a) - 0.05;
      Prism(cr, x, y, 3, 0.07, 0.3, -kPi / 2, red, Hex(0xff8088));
      Lamp(f, x, y - 0.33, 0.04, Hex(0xff3040));
    }
  }
  Mount(cr, GunMountHeight(3, level), 0.2, Hex(0x3a2a2e));
}

void Coil(cairo_t* cr, double y, double rx, double h, int turns, Rgb wire, Rgb core) {
  CylinderWall(cr, 0, y, rx * 0.8, h, core);
  // Each turn gets an equal share of the height and its wire fills 0.55 of it; the rest shows the
  // core. At level 1 the coil is 0.28 high with 4 turns, so a share is 0.07 and the wire about
  // 0.039.
  double step = h / turns;
  for (int i = 0; i < turns; ++i) {
    CylinderWall(cr, 0, y - i * step, rx, step * 0.55, wire);
  }
}

void Voltage(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb yellow = Hex(0xffe419), dark = Hex(0x4a4226), copper = Hex(0xd07b2c);
  for (int i = 0; i < level; ++i) {
    cairo_save(f.under);
    cairo_scale(f.under, 1, kTilt);
    // One ring per level, each wider and fainter than the last. At level 3 the outermost has
    // radius 0.64, which the scale of 1.04 turns into about 0.67, just inside the canvas's half
    // width of 0.7.
    Circle(f.under, 0, 0, 0.44 + 0.1 * i);
    SetRgb(f.under, yellow, 0.55 - 0.12 * i);
    cairo_set_line_width(f.under, 0.03);
    // Stroked while the flattening is still in force, so the line itself is thinner at the front
    // and back of the ring than at its sides.
    cairo_stroke(f.under);
    cairo_restore(f.under);
  }
  GroundShadow(f.under, 0, 0.02, 0.5);
  Prism(cr, 0, 0, 4, 0.48, 0.12, 0, yellow, Lighter(yellow, 0.3));
  // Black chevrons on the plinth's top.
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2;
    Circle(cr, 0.3 * std::cos(a), 0.3 * kTilt * std::sin(a) - 0.12, 0.035);
    Dome(cr, dark);
  }
  double h = 0.22 + 0.06 * level;
  Coil(cr, -0.12, 0.16, h, 3 + level, copper, dark);
  double top = -0.12 - h;
  Cylinder(cr, 0, top, 0.2, 0.05, yellow, Lighter(yellow, 0.3));
  if (level >= 2) {
    for (double x : {-0.3, 0.3}) {
      cairo_move_to(cr, x, -0.06);
      cairo_line_to(cr, x * 0.6, top - 0.02);
      // The lead is laid twice along the same path: a dark line of 0.05, then copper of 0.028,
      // which leaves 0.011 of the dark showing on either side.
      Ink(cr, 0.05);
      cairo_move_to(cr, x, -0.06);
      cairo_line_to(cr, x * 0.6, top - 0.02);
      SetRgb(cr, copper);
      cairo_set_line_width(cr, 0.028);
      cairo_stroke(cr);
      Lamp(f, x, -0.09, 0.04, yellow);
    }
  }
  // The ball's centre is placed one radius plus 0.06 above `top`, so it grows upwards with the
  // level and its underside stays 0.01 above the cap, which is 0.05 high.
  double ball = 0.09 + 0.02 * level;
  Glow(f.under, 0, top - 0.06 - ball, ball * 3.2, yellow, 0.5);
  Circle(cr, 0, top - 0.06 - ball, ball);
  Dome(cr, Hex(0xfff27a), 0.4);
  Gleam(cr, 0, top - 0.06 - ball, ball);
  if (level >= 3) {
    for (int i = 0; i < 5; ++i) {
      // Five sparks fan out around straight up in steps of 0.7 radians. Each kinks by turning 0.15
      // one way at 1.5 radii and 0.1 the other way at 1.9.
      double a = -kPi / 2 + (i - 2) * 0.7;
      double cx = 0, cy = top - 0.06 - ball;
      cairo_move_to(f.over, cx + ball * std::cos(a), cy + ball * std::sin(a));
      cairo_line_to(f.over, cx + ball * 1.5 * std::cos(a + 0.15),
                    cy + ball * 1.5 * std::sin(a + 0.15));
      cairo_line_to(f.over, cx + ball * 1.9 * std::cos(a - 0.1),
                    cy + ball * 1.9 * std::sin(a - 0.1));
    }
    SetRgb(f.over, Hex(0xfffbd0), 0.9);
    cairo_set_line_width(f.over, 0.015);
    cairo_stroke(f.over);
  }
}

void Spike(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  Polygon(cr, {{x - w / 2, y}, {x, y - h}, {x + w / 2, y}});
  InkPreserve(cr, 0.018);
  Shade(cr, c, 0.4);
}

void Reaper(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb purple = Hex(0x6a2f96), dark = Hex(0x341a4d), glow = Hex(0xc77dff);
  GroundShadow(f.under, 0, 0.02, 0.55);
  if (level >= 2) {
    for (int i = 0; i < 5; ++i) {
      // Runs from 27 to 153 degrees, the near half of the footprint. The spikes are painted before
      // the plinth, which then covers whatever of them falls inside its outline.
      double a = kPi * (0.15 + 0.175 * i);
      Spike(cr, 0.44 * std::cos(a), 0.44 * kTilt * std::sin(a) - 0.02, 0.09, 0.22 + 0.04 * level,
            Hex(0xcfc6de));
    }
  }
  Prism(cr, 0, 0, 5, 0.44, 0.16, -kPi / 2, purple, Hex(0x8a4cba));
  // A rune circle glowing on the top face.
  cairo_save(f.over);
  // The move comes before the flattening, so the full 0.16, the height of the plinth, is applied;
  // the other way round it would shrink by kTilt and the circle would miss the top face.
  cairo_translate(f.over, 0, -0.16);
  cairo_scale(f.over, 1, kTilt);
  Circle(f.over, 0, 0, 0.3);
  StarPath(f.over, 0, 0, 0.3, 0.12, 5, 0);
  SetRgb(f.over, glow, 0.75);
  cairo_set_line_width(f.over, 0.016);
  cairo_stroke(f.over);
  cairo_restore(f.over);
  if (level >= 3) {
    for (double x : {-0.34, 0.34}) {
      Prism(cr, x, -0.1, 4, 0.08, 0.34, kPi / 4, dark, purple);
      Spike(cr, x, -0.44, 0.1, 0.16, Hex(0xcfc6de));
      Lamp(f, x, -0.3, 0.03, glow);
    }
  }
  Mount(cr, GunMountHeight(5, level), 0.19, dark);
}

void Vat(Frame& f, double x, double y, double r, double h, int seed) {
  cairo_t* cr = f.cr;
  const Rgb metal = Hex(0x3e9a3a), goo = Hex(0x9cff3a);
  Cylinder(cr, x, y, r, h, metal, Darker(metal, 0.3));
  for (double t : {0.25, 0.7}) CylinderWall(cr, x, y - h * t, r * 1.04, 0.025, Hex(0x2a4a28));
  // The liquid is narrower than the vat, 0.82 of its radius, so a rim of metal stays visible
  // around it.
  Ellipse(cr, x, y - h, r * 0.82, r * 0.82 * kTilt);
  DomePreserve(cr, goo, 0.35);
  // DomePreserve leaves the ellipse as the current path; cleared here so that it isn't drawn again
  // with the next shape on this context.
  cairo_new_path(cr);
  Glow(f.over, x, y - h, r * 1.6, goo, 0.5);
  for (int i = 0; i < 3; ++i) {
    // The bubbles are placed from `seed` and not at random, so a vat looks the same at every
    // painting; different seeds keep neighbouring vats from matching. Sideways they reach at most
    // 0.45 + 0.22 = 0.67 of the radius and so stay within the liquid.
    double a = seed * 1.7 + i * 2.1;
    Circle(f.over, x + r * 0.45 * std::cos(a), y - h + r * 0.3 * kTilt * std::sin(a),
           r * (0.12 + 0.05 * i));
    SetRgb(f.over, Hex(0xd6ff9a), 0.9);
    cairo_fill(f.over);
  }
}

void Toxic(Frame& f, int level) {
  cairo_t* cr = f.cr;
  GroundAura(f.under, 0, 0, 0.5 + 0.05 * level, Hex(0x7dff3a), 0.3 + 0.1 * level);
  GroundShadow(f.under, 0, 0.02, 0.55);
  Prism(cr, 0, 0, 8, 0.47, 0.08, kPi / 8, Hex(0x56614f), Hex(0x7c8a72));
  // Grate lines across the platform.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, i * 0.08 - 0.12, -0.08 + 0.16 * kTilt);
    cairo_line_to(cr, i * 0.08 + 0.12, -0.08 - 0.16 * kTilt);
  }
  SetRgb(cr, kInk, 0.25);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  if (level == 1) {
    Vat(f, 0, -0.06, 0.24, 0.38, 1);
  } else if (level == 2) {
    Vat(f, -0.2, -0.12, 0.17, 0.3, 2);
    Vat(f, 0.14, -0.02, 0.22, 0.4, 3);
  } else {
    // Back to front: the two vats at -0.14 first, then the large one at 0.02 that overlaps them.
    // This branch also serves levels above 3.
    Vat(f, -0.24, -0.14, 0.16, 0.34, 4);
    Vat(f, 0.22, -0.14, 0.16, 0.3, 5);
    Vat(f, 0, 0.02, 0.22, 0.46, 6);
    // A pipe bridging the back vats over the front one.
    cairo_move_to(cr, -0.24, -0.52);
    // The ends lie 0.04 above the liquid of the back vats, at 0.14 + 0.34 = 0.48 on the left and
    // 0.14 + 0.3 = 0.44 on the right, so they move with those heights.
    cairo_curve_to(cr, -0.1, -0.72, 0.1, -0.72, 0.22, -0.48);
    Ink(cr, 0.07);
    cairo_move_to(cr, -0.24, -0.52);
    cairo_curve_to(cr, -0.1, -0.72, 0.1, -0.72, 0.22, -0.48);
    SetRgb(cr, Hex(0x6d8a63));
    cairo_set_line_width(cr, 0.045);
    cairo_stroke(cr);
  }
}

void Canon(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb bronze = Hex(0xd6a040), dark = Hex(0x7a5424), stone = Hex(0x9a8a72);
  GroundShadow(f.under, 0, 0.02, 0.56);
  Cylinder(cr, 0, 0, 0.46, 0.1, stone, Lighter(stone, 0.2));
  Cylinder(cr, 0, -0.1, 0.38, 0.08, bronze, Lighter(bronze, 0.25));
  for (int i = 0; i < 10; ++i) {
    double a = i * kPi / 5;
    // The lift of 0.18 is the sum of both drums, 0.1 + 0.08.
    Bolt(cr, 0.31 * std::cos(a), 0.31 * kTilt * std::sin(a) - 0.18, 0.02, dark);
  }
  if (level >= 2) {
    // A stack of shells ready by the wall.
    for (auto [x, y] : {std::pair{-0.42, -0.02}, {-0.33, 0.06}, {-0.38, -0.1}}) {
      Circle(cr, x, y, 0.06);
      InkPreserve(cr, 0.02);
      Dome(cr, Hex(0x3b3b44), 0.5);
    }
  }
  if (level >= 3) {
    for (double x : {-0.3, 0.3}) {
      Cylinder(cr, x, -0.15, 0.06, 0.26, bronze, Lighter(bronze, 0.3));
      Circle(cr, x, -0.44, 0.06);
      Dome(cr, Hex(0xffd36a), 0.45);
    }
  }
  Mount(cr, GunMountHeight(7, level), 0.22, dark);
}

void Tobber(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb orange = Hex(0xff5a14), dark = Hex(0x5a3a2a);
  GroundShadow(f.under, 0, 0.02, 0.56);
  Prism(cr, 0, 0, 4, 0.46, 0.15, kPi / 4, orange, Lighter(orange, 0.25));
  // Dark treads at the sides.
  for (double x : {-0.36, 0.36}) {
    RoundedRect(cr, x - 0.06, -0.2, 0.12, 0.28, 0.04);
    InkPreserve(cr, 0.016);
    Shade(cr, dark, 0.3);
  }
  if (level >= 2) Prism(cr, 0, -0.15, 4, 0.3, 0.06, kPi / 4, Darker(orange, 0.2), orange);
  if (level >= 3) {
    for (double x : {-0.36, 0.36}) {
      cairo_move_to(cr, x, -0.16);
      cairo_line_to(cr, x, -0.55);
      Ink(cr, 0.035);
      cairo_move_to(cr, x, -0.16);
      cairo_line_to(cr, x, -0.55);
      SetRgb(cr, Hex(0xd0d4da));
      cairo_set_line_width(cr, 0.018);
      cairo_stroke(cr);
      Lamp(f, x, -0.57, 0.03, Hex(0xffb020));
    }
  }
  Mount(cr, GunMountHeight(8, level), 0.2, dark);
}

// Draws a jagged line through four inner points while the two ends stay exact, so it meets what it
// springs from. The same seed gives the same shape.
void Arc(cairo_t* cr, double x0, double y0, double x1, double y1, int seed, Rgb c) {
  cairo_move_to(cr, x0, y0);
  for (int i = 1; i < 5; ++i) {
    double t = i / 5.0;
    // For a seed of 0 or more this is one of nine steps from -0.048 to 0.048: seed 1 with i = 1
    // gives 20 % 9 = 2, hence -0.024. It is added to x and taken from y, so each point shifts
    // along one diagonal.
    double j = ((seed * 7 + i * 13) % 9 - 4) * 0.012;
    cairo_line_to(cr, x0 + (x1 - x0) * t + j, y0 + (y1 - y0) * t - j);
  }
  cairo_line_to(cr, x1, y1);
  SetRgb(cr, c, 0.5);
  cairo_set_line_width(cr, 0.035);
  // The path is kept so that the thin white core runs exactly along the middle of the wide
  // coloured line.
  cairo_stroke_preserve(cr);
  SetRgb(cr, {1, 1, 1}, 0.95);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
}

void Tesla(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb blue = Hex(0x2f6bff), light = Hex(0x9cc8ff), steel = Hex(0x3a4458);
  GroundAura(f.under, 0, 0, 0.5 + 0.05 * level, Hex(0x4f9bff), 0.3 + 0.1 * level);
  GroundShadow(f.under, 0, 0.02, 0.5);
  Prism(cr, 0, 0, 6, 0.42, 0.12, kPi / 6, steel, Hex(0x56627a));
  double y = -0.12;
  // One disc more than the level. Each is 0.035 narrower and 0.095 higher than the one below, and
  // `y` is left at the foot of the neck, 0.50 up at level 3.
  int rings = level + 1;
  for (int i = 0; i < rings; ++i) {
    double rx = 0.25 - 0.035 * i;
    CylinderWall(cr, 0, y, rx * 0.55, 0.08, steel);
    Cylinder(cr, 0, y - 0.04, rx, 0.05, blue, light);
    y -= 0.095;
  }
  CylinderWall(cr, 0, y, 0.05, 0.08, steel);
  double ball = 0.1 + 0.018 * level;
  // The neck is 0.08 high; using 0.8 of the radius sinks the ball a little into it, so no gap
  // shows at any size.
  double by = y - 0.08 - ball * 0.8;
  Glow(f.under, 0, by, ball * 3.4, Hex(0x6fb0ff), 0.6);
  Circle(cr, 0, by, ball);
  Dome(cr, Hex(0x7fd0ff), 0.45);
  Gleam(cr, 0, by, ball);
  if (level >= 2) {
    for (double x : {-0.34, 0.34}) {
      Cylinder(cr, x, -0.04, 0.05, 0.28, steel, light);
      Circle(cr, x, -0.36, 0.05);
      Dome(cr, light, 0.4);
      Arc(f.over, x, -0.36, x * 0.25, by + ball * 0.5, level + (x > 0), Hex(0x6fb0ff));
    }
  }
  int arcs = 1 + level;
  for (int i = 0; i < arcs; ++i) {
    // Centres the fan on straight up for odd and even counts alike, which is why the division is
    // by 2.0: two arcs sit at -0.45 and 0.45, three at -0.9, 0 and 0.9.
    double a = -kPi / 2 + (i - (arcs - 1) / 2.0) * 0.9;
    Arc(f.over, ball * std::cos(a), by + ball * std::sin(a), 2.0 * ball * std::cos(a),
        by + 2.0 * ball * std::sin(a), i, Hex(0x6fb0ff));
  }
}

void Mission(Frame& f, int level) {
  cairo_t* cr = f.cr;
  const Rgb white = Hex(0xeeeeea), gold = Hex(0xe8b830), grey = Hex(0xa6a9ad);
  GroundShadow(f.under, 0, 0.02, 0.56);
  Cylinder(cr, 0, 0, 0.46, 0.16, white, Hex(0xfbfbf8));
  CylinderWall(cr, 0, -0.02, 0.465, 0.04, gold);
  // The silo hatch doors on the roof.
  Ellipse(cr, 0, -0.16, 0.3, 0.3 * kTilt);
  InkPreserve(cr, 0.016);
  Shade(cr, grey, 0.3);
  cairo_move_to(cr, -0.3, -0.16);
  cairo_line_to(cr, 0.3, -0.16);
  Ink(cr, 0.012);
  if (level >= 2) {
    for (int i = 0; i < 6; ++i) {
      double a = i * kPi / 3;
      Bolt(cr, 0.38 * std::cos(a), 0.38 * kTilt * std::sin(a) - 0.16, 0.028, gold);
    }
  }
  if (level >= 3) {
    for (double x : {-0.44, 0.44}) {
      // The body ends at 0.04 + 0.3 = 0.34, where the base of the nose cone lies.
      Cylinder(cr, x, -0.04, 0.07, 0.3, white, gold);
      Polygon(cr, {{x - 0.07, -0.34}, {x, -0.47}, {x + 0.07, -0.34}});
      InkPreserve(cr, 0.016);
      Shade(cr, gold, 0.35);
      Lamp(f, x, -0.2, 0.025, Hex(0xff4a3a));
    }
  }
  Mount(cr, GunMountHeight(10, level), 0.21, Hex(0x8a8d92));
}

void Electric(Canvas& cv) {
  // This tower has no levels; 0.92 is what TowerScale gives for level 2. The tip's halo reaches
  // 0.9 + 0.2 = 1.1, scaled to about 1.01, and the canvas has 0.64 * 1.6 = 1.024 above the pivot.
  Frame f(cv, 0.92);
  cairo_t* cr = f.cr;
  const Rgb stone = Hex(0x8e8fa3), teal = Hex(0x20c4b0), copper = Hex(0xd07b2c);
  GroundShadow(f.under, 0, 0.02, 0.5);
  Prism(cr, 0, 0, 8, 0.4, 0.14, kPi / 8, stone, Lighter(stone, 0.25));
  Prism(cr, 0, -0.14, 4, 0.2, 0.38, kPi / 4, teal, Lighter(teal, 0.3));
  cairo_move_to(cr, 0, -0.55);
  cairo_line_to(cr, 0, -0.86);
  Ink(cr, 0.05);
  cairo_move_to(cr, 0, -0.55);
  cairo_line_to(cr, 0, -0.86);
  SetRgb(cr, copper);
  cairo_set_line_width(cr, 0.026);
  cairo_stroke(cr);
  for (double y : {-0.62, -0.7, -0.78}) {
    Ellipse(cr, 0, y, 0.07, 0.025);
    InkPreserve(cr, 0.012);
    Shade(cr, copper);
  }
  Glow(f.over, 0, -0.9, 0.2, Hex(0xb8fff4), 0.8);
  Circle(cr, 0, -0.9, 0.05);
  Dome(cr, Hex(0xd8fffa));
}

}  // namespace

// Paints one body straight away; the tower icons also use it, for level 1. The level isn't
// checked: one above 3 keeps the ornaments of level 3 and goes on growing.
Sprite PaintTowerBody(int kind, int level, float ppu) {
  using Body = void (*)(Frame&, int);
  // Indexed by kind - 1. The order has to agree with the kind numbers the painters pass to
  // GunMountHeight and with IsTargetingKind.
  static constexpr Body kBodies[] = {Machine, Ice,   Laser,  Voltage, Reaper,
                                     Toxic,   Canon, Tobber, Tesla,   Mission};
  // Size and pivot are shared with the gun sprites: TowerIcon lays the gun over the body pixel by
  // pixel, and leaves it off when the two images differ in size.
  Canvas cv = Canvas::World(kTowerWidth, kTowerHeight, ppu, 0.5f, kTowerPivotY);
  // An unknown kind yields an untouched canvas of the usual size and never reaches the table.
  if (kind < 1 || kind > 10) return cv.Finish();
  Frame f(cv, TowerScale(level));
  kBodies[kind - 1](f, level);
  return cv.Finish();
}

// Adds 31 jobs, three levels of ten kinds and the electric tower, and paints nothing itself. The
// lambdas copy kind, level and ppu, so a job run after the loop still has its own values.
void PaintTowers(SpriteJobs& out, float ppu) {
  for (int kind = 1; kind <= 10; ++kind) {
    for (int level = 1; level <= 3; ++level)
      out.push_back(
          {Named("tower", kind, level), [=] { return PaintTowerBody(kind, level, ppu); }});
  }
  out.push_back({"tower/electric", [=] {
                   Canvas cv = Canvas::World(kTowerWidth, kTowerHeight, ppu, 0.5f, kTowerPivotY);
                   Electric(cv);
                   return cv.Finish();
                 }});
}

}  // namespace content::art
