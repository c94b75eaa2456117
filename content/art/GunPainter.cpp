/*
 * Paints the turning guns of six tower kinds, at three levels and in 24 directions. PaintGuns
 * queues a job for each combination, while PaintGunSprite paints a single one at once; both end in
 * PaintGun, which sets the same transform on a canvas's two contexts, calls the gun's painter from
 * kGuns and finishes the sprite. The painters lay their shapes from back to front, so the order of
 * calls decides what hides what.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"
#include "content/art/Solid.h"
#include "content/art/TowerGeometry.h"

// The turning guns of the targeting towers. Each gun is painted pointing along
// +x in its own frame and that frame is rotated per direction, rather than
// rotating a finished bitmap, so every direction stays crisp and the shading
// (done in screen space) keeps the light in the top left.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kDirections = 24;

// cr takes the shapes and over the glows. PaintGun gives both the same transform, so a Glow at a
// shape's coordinates lands on that shape.
struct Gun {
  cairo_t* cr;
  cairo_t* over;
};

// A part of the gun: a filled shape with the ink line around it.
void Part(cairo_t* cr, Rgb c, double contrast = 0.35) {
  // The ink goes first and must leave the path in place, as Shade is given no other shape to fill.
  InkPreserve(cr, 0.018);
  Shade(cr, c, contrast);
}

void Barrel(cairo_t* cr, double x0, double x1, double y, double w, Rgb c) {
  RoundedRect(cr, x0, y - w / 2, x1 - x0, w, w * 0.35);
  Part(cr, c, 0.45);
}

void Band(cairo_t* cr, double x, double y0, double y1, double w, Rgb c) {
  RoundedRect(cr, x - w / 2, y0, w, y1 - y0, w * 0.3);
  Part(cr, c, 0.3);
}

void MachineGun(Gun g, int level) {
  cairo_t* cr = g.cr;
  const Rgb steel = Hex(0x9aa3ad), dark = Hex(0x4a525c), brass = Hex(0xc9a640);
  int barrels = level + 1;
  double len = 0.36 + 0.05 * level, gap = 0.055;
  // Half the distance between the outermost barrels' centres: level 2 has three barrels, so half
  // is 0.055 and they sit at -0.055, 0 and 0.055.
  double half = gap * (barrels - 1) / 2;
  RoundedRect(cr, -0.17, 0.1, 0.17, 0.12, 0.03);
  Part(cr, brass);
  for (int i = 0; i < barrels; ++i) Barrel(cr, 0.0, len, -half + i * gap, 0.045, dark);
  Band(cr, len * 0.55, -half - 0.04, half + 0.04, 0.05, steel);
  Band(cr, len - 0.03, -half - 0.035, half + 0.035, 0.045, steel);
  // The body reaches from -0.21 to 0.09 and comes after the barrels, hiding their back ends at 0
  // and the inner edge of the brass box.
  RoundedRect(cr, -0.21, -0.14, 0.3, 0.28, 0.06);
  Part(cr, steel);
  RoundedRect(cr, -0.15, -0.08, 0.16, 0.16, 0.04);
  Part(cr, Lighter(steel, 0.2));
  if (level >= 3) {
    for (double s : {-1.0, 1.0}) {
      Polygon(cr, {{-0.12, s * 0.15}, {0.1, s * 0.15}, {0.06, s * 0.22}, {-0.16, s * 0.22}});
      Part(cr, dark);
    }
  }
}

void LaserGun(Gun g, int level) {
  cairo_t* cr = g.cr;
  const Rgb red = Hex(0xe8323c), dark = Hex(0x3a2f33), white = Hex(0xf0e8e8);
  const Rgb glow = Hex(0xff3b3b);
  double len = 0.36 + 0.04 * level;
  if (level >= 3) {
    // A forked emitter: two prongs focus the beam in front of the lens.
    for (double s : {-1.0, 1.0}) {
      Polygon(cr,
              {{0.05, s * 0.08}, {len + 0.08, s * 0.09}, {len + 0.12, s * 0.05}, {0.12, s * 0.03}});
      Part(cr, red, 0.4);
    }
  }
  Barrel(cr, 0.1, len, 0, 0.1, dark);
  Band(cr, len * 0.62, -0.065, 0.065, 0.04, white);
  if (level >= 2) Band(cr, len * 0.85, -0.065, 0.065, 0.035, white);
  Circle(cr, len, 0, 0.06 + 0.008 * level);
  InkPreserve(cr, 0.018);
  Dome(cr, glow, 0.5);
  Glow(g.over, len, 0, 0.15 + 0.02 * level, glow, 0.65);
  if (level >= 2) {
    for (int i = 0; i < 3; ++i) {
      RoundedRect(cr, -0.3, -0.11 + i * 0.08, 0.12, 0.05, 0.02);
      Part(cr, dark);
    }
  }
  RoundedRect(cr, -0.22, -0.15, 0.36, 0.3, 0.13);
  Part(cr, red, 0.4);
  RoundedRect(cr, -0.22, -0.035, 0.36, 0.07, 0.02);
  SetRgb(cr, white);
  cairo_fill(cr);
  Circle(cr, -0.04, 0, 0.085);
  InkPreserve(cr, 0.018);
  Dome(cr, Hex(0xff6a6a), 0.55);
  Glow(g.over, -0.04, 0, 0.13, glow, 0.5);
}

void ReaperGun(Gun g, int level) {
  cairo_t* cr = g.cr;
  const Rgb purple = Hex(0x5d2a86), dark = Hex(0x2a1a3a), blade = Hex(0xd9d0ea);
  const Rgb glow = Hex(0xc77dff);
  double len = 0.5 + 0.05 * level;
  // s mirrors the blade across the barrel. The first curve runs out to the tip, at x = 0.56 on
  // level 3, and the second comes back closer to the barrel; the purple body drawn later hides the
  // root.
  auto scythe = [&](double s) {
    cairo_move_to(cr, -0.12, s * 0.06);
    cairo_curve_to(cr, 0.02, s * 0.34, 0.32, s * 0.34, 0.44 + 0.04 * level, s * 0.18);
    cairo_curve_to(cr, 0.26, s * 0.24, 0.06, s * 0.2, -0.02, s * 0.04);
    cairo_close_path(cr);
    InkPreserve(cr, 0.018);
    Shade(cr, blade, 0.4);
  };
  scythe(-1);
  if (level >= 3) scythe(1);
  Barrel(cr, 0.0, len, 0, 0.045, dark);
  Band(cr, len - 0.03, -0.035, 0.035, 0.04, purple);
  Polygon(
      cr,
      {{-0.24, -0.06}, {-0.02, -0.1}, {0.12, -0.05}, {0.12, 0.05}, {-0.02, 0.1}, {-0.24, 0.06}});
  Part(cr, purple, 0.45);
  // The scope and its glowing eye.
  RoundedRect(cr, -0.06, -0.035, 0.18, 0.07, 0.03);
  Part(cr, dark);
  Circle(cr, 0.12, 0, 0.028);
  SetRgb(cr, glow);
  cairo_fill(cr);
  Glow(g.over, 0.12, 0, 0.08, glow, 0.7);
  if (level >= 2) {
    Circle(cr, -0.18, 0, 0.04);
    InkPreserve(cr, 0.015);
    Dome(cr, glow, 0.5);
  }
}

void CanonGun(Gun g, int level) {
  cairo_t* cr = g.cr;
  const Rgb bronze = Hex(0xd6a040), dark = Hex(0x7a5424), gold = Hex(0xffd455);
  // Grows the mortar by a tenth per level: 1, 1.1, 1.2. Lengths not multiplied by k, such as the
  // band's width, stay the same.
  double k = 1.0 + 0.1 * (level - 1);
  double r = 0.13 * k, mouth = 0.16 * k, len = 0.2 * k;
  // Trunnions across the barrel.
  RoundedRect(cr, -0.08, -0.21 * k, 0.14, 0.42 * k, 0.05);
  Part(cr, dark);
  RoundedRect(cr, -0.2 * k, -r, len + 0.2 * k, 2 * r, r * 0.9);
  Part(cr, bronze, 0.45);
  Band(cr, -0.04 * k, -r * 1.03, r * 1.03, 0.045, level >= 3 ? gold : dark);
  // The mortar points up at the sky, so its wide mouth faces the camera.
  Circle(cr, len, 0, mouth);
  InkPreserve(cr, 0.02);
  Dome(cr, bronze, 0.4);
  Circle(cr, len + 0.01, 0, mouth * 0.66);
  InkPreserve(cr, 0.014);
  SetRgb(cr, Hex(0x1a1410));
  cairo_fill(cr);
  if (level >= 2) {
    for (double s : {-1.0, 1.0}) {
      Circle(cr, -0.01, s * 0.21 * k, 0.04);
      InkPreserve(cr, 0.014);
      Dome(cr, level >= 3 ? gold : bronze);
    }
  }
  if (level >= 3) {
    for (int i = 0; i < 6; ++i) {
      double a = i * kPi / 3;
      // 0.83 is about halfway between the dark bore's edge, at 0.66 of the mouth, and the rim at
      // 1, so the studs sit in the middle of the bronze ring.
      Circle(cr, len + mouth * 0.83 * std::cos(a), mouth * 0.83 * std::sin(a), 0.016);
      SetRgb(cr, gold);
      cairo_fill(cr);
    }
  }
}

void TobberGun(Gun g, int level) {
  cairo_t* cr = g.cr;
  const Rgb orange = Hex(0xff5a14), dark = Hex(0x4a3a32), tip = Hex(0xf03a2a);
  int tubes = level + 1;
  double gap = 0.085, half = gap * (tubes - 1) / 2, w = half + 0.065;
  // Rocket noses poking out of the front of each tube.
  for (int i = 0; i < tubes; ++i) {
    double y = -half + i * gap;
    Polygon(cr,
            {{0.18, y - 0.032}, {0.27, y - 0.02}, {0.31, y}, {0.27, y + 0.02}, {0.18, y + 0.032}});
    Part(cr, tip, 0.4);
  }
  RoundedRect(cr, -0.2, -w, 0.4, 2 * w, 0.05);
  Part(cr, orange, 0.4);
  // A second pass over the same tubes, as the body has to go on after the noses, covering their
  // back 0.02, and before the slots.
  for (int i = 0; i < tubes; ++i) {
    double y = -half + i * gap;
    RoundedRect(cr, -0.15, y - 0.03, 0.33, 0.06, 0.03);
    InkPreserve(cr, 0.012);
    Shade(cr, Darker(orange, 0.3), 0.3);
    Circle(cr, 0.16, y, 0.022);
    SetRgb(cr, dark);
    cairo_fill(cr);
  }
  RoundedRect(cr, -0.24, -0.06, 0.08, 0.12, 0.02);
  Part(cr, dark);
  if (level >= 3) {
    for (double s : {-1.0, 1.0}) {
      RoundedRect(cr, -0.16, s * (w + 0.02) - 0.025, 0.3, 0.05, 0.02);
      Part(cr, Hex(0xffb020));
    }
  }
}

void Missile(cairo_t* cr, double y, double len, double w) {
  const Rgb white = Hex(0xf4f4f0), gold = Hex(0xe8b830), red = Hex(0xe03a30);
  double x0 = -len * 0.45, x1 = len * 0.55;
  for (double s : {-1.0, 1.0}) {
    Polygon(cr,
            {{x0, y + s * w * 0.4}, {x0 - 0.03, y + s * w * 1.1}, {x0 + 0.08, y + s * w * 0.4}});
    Part(cr, gold);
  }
  RoundedRect(cr, x0, y - w / 2, x1 - x0, w, w * 0.3);
  Part(cr, white, 0.3);
  Polygon(cr, {{x1 - 0.01, y - w / 2}, {x1 + w * 1.2, y}, {x1 - 0.01, y + w / 2}});
  Part(cr, red, 0.35);
  RoundedRect(cr, x1 - 0.07, y - w / 2, 0.04, w, 0.01);
  SetRgb(cr, gold);
  cairo_fill(cr);
}

void MissionGun(Gun g, int level) {
  cairo_t* cr = g.cr;
  const Rgb frame = Hex(0xc9ccd0), gold = Hex(0xe8b830);
  double half = 0.07 * (level - 1) + 0.06;
  for (double s : {-1.0, 1.0}) {
    RoundedRect(cr, -0.24, s * (half + 0.04) - 0.025, 0.46, 0.05, 0.02);
    Part(cr, frame);
  }
  RoundedRect(cr, -0.1, -half - 0.06, 0.14, 2 * half + 0.12, 0.03);
  Part(cr, level >= 3 ? gold : frame);
  for (int i = 0; i < level; ++i) {
    // Sets the missiles 0.14 apart about the centre: -0.07 and 0.07 at level 2; -0.14, 0 and 0.14
    // at level 3. A single missile takes 0 directly, since level - 1 would be a zero divisor.
    double y = level == 1 ? 0 : -half + 0.06 + i * (2 * half - 0.12) / (level - 1);
    Missile(cr, y, 0.44 + 0.03 * level, 0.085);
  }
}

}  // namespace

namespace {

using Painter = void (*)(Gun, int);
struct Entry {
  int kind;
  Painter paint;
  double forward;  // moves the gun's mass ahead of its pivot, so the way it faces reads
};
// Kinds without a row have no gun sprite. The kind goes into the sprite's name, and each row adds
// 3 * 24 = 72 jobs.
constexpr Entry kGuns[] = {{1, MachineGun, 0.07}, {3, LaserGun, 0.0},  {5, ReaperGun, 0.0},
                           {7, CanonGun, 0.0},    {8, TobberGun, 0.1}, {10, MissionGun, 0.1}};

Sprite PaintGun(const Entry& e, int level, int d, float ppu) {
  Canvas cv = Canvas::World(kTowerWidth, kTowerHeight, ppu, 0.5f, kTowerPivotY);
  Gun g{cv.cr(), cv.over()};
  for (cairo_t* c : {g.cr, g.over}) {
    // cairo applies the latest call to a point first: shift forward, turn, squash, lift to the
    // mount, then scale for the level. The squash has to stay outside the turn to act on the
    // screen's vertical and not on the gun's own: a gun along x is stretched by 1.22, one along y
    // by 1.22 * 0.86, about 1.05.
    cairo_scale(c, TowerScale(level), TowerScale(level));
    cairo_translate(c, 0, -GunMountHeight(e.kind, level));
    // The tilt foreshortens a gun pointing north or south a little.
    cairo_scale(c, 1.22, 1.22 * 0.86);
    // One step is 15 degrees. cairo's positive angles turn from +x towards +y, so the minus sign
    // turns the gun towards -y as d grows: d = 6 points straight along -y.
    cairo_rotate(c, -d * 2 * kPi / kDirections);
    cairo_translate(c, e.forward, 0);
  }
  e.paint(g, level);
  Look look;
  look.outline = 0.02;
  look.shadowX = 0.03;
  look.shadowY = 0.05;
  look.shadowAlpha = 0.3;
  return cv.Finish(look);
}

}  // namespace

// Gives an empty Sprite for a kind that has no row in kGuns. Directions wrap by themselves, as 24
// turns the gun to the same place as 0.
Sprite PaintGunSprite(int kind, int level, int direction, float ppu) {
  for (const Entry& e : kGuns)
    if (e.kind == kind) return PaintGun(e, level, direction, ppu);
  return {};
}

// Queues 6 * 3 * 24 = 432 jobs and paints nothing itself. The [=] copies the Entry behind e along
// with level, d and ppu, so a job can run after these loops have ended.
void PaintGuns(SpriteJobs& out, float ppu) {
  for (const Entry& e : kGuns) {
    for (int level = 1; level <= 3; ++level) {
      for (int d = 0; d < kDirections; ++d)
        out.push_back({Named("gun", e.kind, level, d), [=] { return PaintGun(e, level, d, ppu); }});
    }
  }
}

}  // namespace content::art
