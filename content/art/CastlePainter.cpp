/*
 * Paints the castle sprites from simple solids and polygons. PaintCastles only queues jobs; each
 * job later makes its own canvas, paints on it and finishes it into a sprite. There is no depth
 * test, so the order of calls decides what hides what: far parts come first, near ones last. Since
 * y grows downwards from the pivot, heights are subtracted, and a larger y means nearer to the
 * viewer. Many positions are sums of the sizes of the parts below them, so a wall, its roof and
 * its flag have to change together.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Land.h"
#include "content/art/Painters.h"
#include "content/art/Solid.h"

// The castles the enemies walk to, one for each land, and the fortress gate
// of the last level. All share one canvas, 2.4 x 2.8 units with the pivot
// where the gate meets the ground, so any of them stands where a level puts
// its base.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidth = 2.4, kHeight = 2.8;
// Puts the origin 0.72 * 2.8 = 2.016 units below the canvas top and 0.784 above its bottom, with
// 1.2 units to each side.
constexpr float kPivotX = 0.5f, kPivotY = 0.72f;

// The stone castles differ in their stone, roofs and flags, and in what the
// land adds: snow on the roofs, a water wheel, lit windows and spires.
struct StoneLook {
  // LookOf fills these colours by position, so reordering them would swap colours without a
  // compile error.
  Rgb stone, roof, flag, door;
  bool snow = false, wheel = false, spires = false;
};

// Draws a kite: the eaves at height y, the tip h above them and a front corner 0.18 * w below,
// which makes the roof look seen from slightly above.
void Roof(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool snow) {
  Polygon(cr, {{x - w / 2, y}, {x, y - h}, {x + w / 2, y}, {x, y + w * 0.18}});
  InkPreserve(cr, 0.02);
  Shade(cr, c, 0.35);
  // Darkens the right half, since the light comes from the left.
  Polygon(cr, {{x, y - h}, {x + w / 2, y}, {x, y + w * 0.18}});
  SetRgb(cr, {0, 0, 0}, 0.22);
  cairo_fill(cr);
  if (snow) {
    // The cap's outer corners lie exactly on the roof's edges: 0.52 of the way up, half the roof's
    // width has shrunk to 0.5 * 0.48 = 0.24 of w. The other lower points make the ragged hem.
    Polygon(cr, {{x - w * 0.24, y - h * 0.52},
                 {x, y - h},
                 {x + w * 0.24, y - h * 0.52},
                 {x + w * 0.1, y - h * 0.58},
                 {x, y - h * 0.48},
                 {x - w * 0.12, y - h * 0.6}});
    SetRgb(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
  }
}

// The pole's foot stands at top and the pole rises 0.18 above it, so callers pass the tip of the
// roof.
void Flag(cairo_t* cr, double x, double top, Rgb c) {
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, top - 0.18);
  Ink(cr, 0.02);
  Polygon(cr, {{x, top - 0.18}, {x + 0.14, top - 0.14}, {x, top - 0.1}});
  InkPreserve(cr, 0.014);
  Shade(cr, c);
}

void Turret(cairo_t* cr, double x, double y, double r, double h, const StoneLook& look) {
  Cylinder(cr, x, y, r, h, look.stone, Lighter(look.stone, 0.2));
  for (int i = 0; i < 5; ++i) {
    // Angles run from 18 to 162 degrees in steps of 36. With y down their sines are positive, so
    // the blocks stand only on the front half of the rim, which kTilt flattens.
    double a = kPi * (0.1 + 0.2 * i);
    RoundedRect(cr, x + r * 0.9 * std::cos(a) - 0.03, y - h + r * kTilt * std::sin(a) - 0.06, 0.06,
                0.06, 0.01);
    Shade(cr, look.stone, 0.3);
  }
  cairo_rectangle(cr, x - 0.025, y - h * 0.55, 0.05, 0.1);
  SetRgb(cr, look.spires ? Hex(0xffa030) : Hex(0x2a2030));
  cairo_fill(cr);
  // The flag below is placed with the same height, so it stays on the tip. For r = 0.2 the roof is
  // 0.42 high, or 0.6 with spires.
  const double roofH = r * (look.spires ? 3.0 : 2.1);
  Roof(cr, x, y - h, r * 2.2, roofH, look.roof, look.snow);
  Flag(cr, x, y - h - roofH, look.flag);
}

void Wheel(cairo_t* cr, double x, double y) {
  const Rgb wood = Hex(0x8a5a32);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Squeezes the wheel sideways so it appears turned away from the viewer. The strokes are made
  // before the restore, so their widths are squeezed as well.
  cairo_scale(cr, 0.45, 1);
  Circle(cr, 0, 0, 0.36);
  InkPreserve(cr, 0.05);
  Shade(cr, wood, 0.3);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0.36 * std::cos(a), 0.36 * std::sin(a));
  }
  SetRgb(cr, Darker(wood, 0.5));
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Painted last and at normal scale, so the water covers the wheel's lowest part, which ends at y
  // + 0.36.
  Ellipse(cr, x, y + 0.34, 0.28, 0.07);
  SetRgb(cr, Hex(0x5cb2d0), 0.9);
  cairo_fill(cr);
}

Sprite StoneCastle(float ppu, const StoneLook& look) {
  Canvas cv = Canvas::World(kWidth, kHeight, ppu, kPivotX, kPivotY);
  cairo_t* cr = cv.cr();
  // The ground shadow goes on the under layer, which gets no outline.
  GroundShadow(cv.under(), 0, 0.05, 1.1, 0.35);
  // Back wall, then the keep, then the front wall with its gate.
  Prism(cr, 0, -0.3, 4, 0.78, 0.36, kPi / 4, look.stone, Lighter(look.stone, 0.15));
  Turret(cr, -0.55, -0.6, 0.2, 0.55, look);
  Turret(cr, 0.55, -0.6, 0.2, 0.55, look);
  Prism(cr, 0, -0.3, 4, 0.35, 0.85, kPi / 4, Lighter(look.stone, 0.05), Lighter(look.stone, 0.2));
  // The keep rises 0.85 from -0.3, so its roof starts at -1.15.
  Roof(cr, 0, -1.15, 0.58, look.spires ? 0.62 : 0.42, look.roof, look.snow);
  cairo_rectangle(cr, -0.05, -0.8, 0.1, 0.16);
  SetRgb(cr, look.spires ? Hex(0xffa030) : Hex(0x2a2030));
  cairo_fill(cr);
  // Comes before the front turrets so that the nearer one stays in front. The wheel is 0.36 * 0.45
  // = 0.162 to each side of 0.98.
  if (look.wheel) Wheel(cr, 0.98, -0.12);
  Turret(cr, -0.6, 0.15, 0.22, 0.5, look);
  Turret(cr, 0.6, 0.15, 0.22, 0.5, look);
  RoundedRect(cr, -0.18, -0.1, 0.36, 0.3, 0.16);
  InkPreserve(cr, 0.025);
  Shade(cr, look.door, 0.3);
  for (double x : {-0.09, 0.0, 0.09}) {
    cairo_move_to(cr, x, -0.06);
    cairo_line_to(cr, x, 0.2);
  }
  SetRgb(cr, Darker(look.door, 0.5));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.18, 0.06);
  cairo_line_to(cr, 0.18, 0.06);
  SetRgb(cr, Hex(0x3a3a44));
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  if (look.snow) {
    // Icicles under the front wall's rim.
    for (double x = -0.42; x <= 0.42; x += 0.12) {
      // Leaves the gate clear, which reaches 0.18 to each side: the icicle at -0.18 is dropped,
      // the one at -0.30 stays.
      if (std::abs(x) < 0.2) continue;
      Polygon(cr,
              {{x - 0.025, -0.05}, {x + 0.025, -0.05}, {x, 0.08 + 0.04 * Jitter(5, int(x * 50))}});
      SetRgb(cr, Hex(0xdff2ff));
      cairo_fill(cr);
    }
  }
  return cv.Finish();
}

// A log standing upright, its cut end on top.
void Log(cairo_t* cr, double x, double y, double r, double h, Rgb wood) {
  RoundedRect(cr, x - r, y - h, 2 * r, h, r * 0.6);
  InkPreserve(cr, 0.014);
  Shade(cr, wood, 0.35);
  // Sharpens the log to a point. For r = 0.055 the tip is 0.0715 above the body, and the base
  // starts a little below the body's top to cover its rounded corners.
  Polygon(cr, {{x - r, y - h + r * 0.2}, {x, y - h - r * 1.3}, {x + r, y - h + r * 0.2}});
  InkPreserve(cr, 0.012);
  Shade(cr, Lighter(wood, 0.15), 0.3);
}

void Watchtower(cairo_t* cr, double x, double y, Rgb wood, Rgb roof, Rgb flag) {
  for (double leg : {-0.17, 0.17}) {
    cairo_rectangle(cr, x + leg - 0.03, y - 0.5, 0.06, 0.5);
    SetRgb(cr, Darker(wood, 0.25));
    cairo_fill(cr);
  }
  cairo_move_to(cr, x - 0.17, y - 0.05);
  cairo_line_to(cr, x + 0.17, y - 0.45);
  cairo_move_to(cr, x + 0.17, y - 0.05);
  cairo_line_to(cr, x - 0.17, y - 0.45);
  SetRgb(cr, Darker(wood, 0.4));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  // The cabin reaches down to y - 0.48 and so overlaps the tops of the legs, which end at y - 0.5,
  // leaving no gap.
  RoundedRect(cr, x - 0.25, y - 0.82, 0.5, 0.34, 0.03);
  InkPreserve(cr, 0.02);
  Shade(cr, wood, 0.3);
  // The bound lies past the last line at x + 0.2, so rounding in the repeated additions cannot
  // drop it.
  for (double px = x - 0.2; px < x + 0.22; px += 0.1) {
    cairo_move_to(cr, px, y - 0.8);
    cairo_line_to(cr, px, y - 0.5);
  }
  SetRgb(cr, Darker(wood, 0.45), 0.8);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  Roof(cr, x, y - 0.82, 0.62, 0.46, roof, false);
  // The tip of the roof: 0.82 for the cabin's top plus 0.46 for the roof.
  Flag(cr, x, y - 1.28, flag);
}

Sprite TimberFort(float ppu) {
  Canvas cv = Canvas::World(kWidth, kHeight, ppu, kPivotX, kPivotY);
  cairo_t* cr = cv.cr();
  const Rgb wood = Hex(0x9a6a3a), dark = Hex(0x7a5030), roof = Hex(0xb8541e), flag = Hex(0xf0a020);
  GroundShadow(cv.under(), 0, 0.05, 1.1, 0.35);
  // The back of the palisade, the hall inside it, then the towers and the
  // front palisade with its gate.
  for (double x = -0.8; x <= 0.81; x += 0.1) Log(cr, x, -0.42, 0.055, 0.42, dark);
  Prism(cr, 0, -0.5, 4, 0.42, 0.5, kPi / 4, Hex(0xa87a48), Hex(0xc49a62));
  // The hall's top is at -0.5 - 0.5 = -1.0, and the roof's 0.5 puts the flag at -1.5.
  Roof(cr, 0, -1.0, 0.82, 0.5, roof, false);
  Flag(cr, 0, -1.5, flag);
  Watchtower(cr, -0.72, 0.02, wood, roof, flag);
  Watchtower(cr, 0.72, 0.02, wood, roof, flag);
  for (double x = -0.52; x <= 0.53; x += 0.1) {
    // Leaves the gateway open. The log at -0.22 is kept and reaches in to -0.165, but the gate is
    // painted afterwards and covers that overlap.
    if (std::abs(x) < 0.2) continue;
    Log(cr, x, 0.16, 0.055, 0.46, wood);
  }
  RoundedRect(cr, -0.2, -0.3, 0.4, 0.46, 0.04);
  InkPreserve(cr, 0.025);
  Shade(cr, dark, 0.3);
  cairo_move_to(cr, 0, -0.28);
  cairo_line_to(cr, 0, 0.15);
  cairo_move_to(cr, -0.2, -0.14);
  cairo_line_to(cr, 0.2, 0.0);
  SetRgb(cr, Darker(dark, 0.5));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  return cv.Finish();
}

void Crenels(cairo_t* cr, double x0, double x1, double y, Rgb stone) {
  // Blocks are 0.08 wide with gaps of 0.06. Over the gate's wall, from -0.95 to 0.95, this gives
  // 14 blocks, the last from 0.87 to 0.95, flush with the wall's end.
  for (double x = x0; x < x1 - 0.02; x += 0.14) {
    cairo_rectangle(cr, x, y - 0.09, 0.08, 0.09);
    InkPreserve(cr, 0.012);
    Shade(cr, stone, 0.3);
  }
}

void Brazier(cairo_t* cr, cairo_t* glow, double x, double y) {
  // The glow goes to a separate context, so the caller can keep its soft edge out of the outlined
  // layer.
  Glow(glow, x, y - 0.14, 0.28, Hex(0xff7a20), 0.55);
  Polygon(cr, {{x - 0.08, y - 0.12}, {x + 0.08, y - 0.12}, {x + 0.04, y}, {x - 0.04, y}});
  InkPreserve(cr, 0.014);
  Shade(cr, Hex(0x4a4450));
  Polygon(cr, {{x - 0.06, y - 0.12}, {x, y - 0.3}, {x + 0.06, y - 0.12}});
  SetRgb(cr, Hex(0xffa030));
  cairo_fill(cr);
  Polygon(cr, {{x - 0.03, y - 0.12}, {x, y - 0.22}, {x + 0.03, y - 0.12}});
  SetRgb(cr, Hex(0xfff0a0));
  cairo_fill(cr);
}

// The fortress gate of the last level: a curtain wall between two great
// towers, a portcullis in its arch and the banner of the hold over it.
Sprite Gate(float ppu) {
  Canvas cv = Canvas::World(kWidth, kHeight, ppu, kPivotX, kPivotY);
  cairo_t* cr = cv.cr();
  const Rgb stone = Hex(0x56505c), roof = Hex(0x2a2030), banner = Hex(0xb01e24);
  GroundShadow(cv.under(), 0, 0.05, 1.18, 0.4);
  cairo_rectangle(cr, -0.95, -1.0, 1.9, 1.02);
  InkPreserve(cr, 0.025);
  VerticalShade(cr, Lighter(stone, 0.12), Darker(stone, 0.3));
  Crenels(cr, -0.95, 0.95, -1.0, stone);
  for (double y = -0.85; y < 0; y += 0.17)
    for (double x = -0.95 + (int((y + 1) / 0.17) % 2) * 0.12; x < 0.95; x += 0.24) {
      // Every other course is shifted by 0.12, half a brick. The bricks may run past the wall's
      // end, as far as 1.09 on the right, where the towers painted later cover them from 0.54 to
      // 1.18.
      cairo_rectangle(cr, x, y, 0.24, 0.17);
      SetRgb(cr, Darker(stone, 0.4), 0.5);
      cairo_set_line_width(cr, 0.01);
      cairo_stroke(cr);
    }
  // The arch with its portcullis half up, dark beyond.
  cairo_move_to(cr, -0.3, 0.02);
  cairo_line_to(cr, -0.3, -0.5);
  // With y down, going from kPi to 2 * kPi passes over the top, so the arch peaks at -0.8.
  cairo_arc(cr, 0, -0.5, 0.3, kPi, 2 * kPi);
  cairo_line_to(cr, 0.3, 0.02);
  cairo_close_path(cr);
  InkPreserve(cr, 0.03);
  SetRgb(cr, Hex(0x120e16));
  cairo_fill(cr);
  for (double x = -0.22; x <= 0.23; x += 0.11) {
    cairo_move_to(cr, x, -0.72);
    cairo_line_to(cr, x, -0.18);
  }
  for (double y = -0.65; y <= -0.2; y += 0.12) {
    cairo_move_to(cr, -0.28, y);
    cairo_line_to(cr, 0.28, y);
  }
  SetRgb(cr, Hex(0x8a8694));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  // Repeats the loop of the upright bars so that each bar ends in a spike. The tips stop at -0.11,
  // leaving the way open down to 0.02.
  for (double x = -0.22; x <= 0.23; x += 0.11) {
    Polygon(cr, {{x - 0.025, -0.18}, {x + 0.025, -0.18}, {x, -0.11}});
    SetRgb(cr, Hex(0x8a8694));
    cairo_fill(cr);
  }
  // The banner over the arch.
  Polygon(cr, {{-0.16, -0.96}, {0.16, -0.96}, {0.16, -0.66}, {0, -0.58}, {-0.16, -0.66}});
  InkPreserve(cr, 0.02);
  Shade(cr, banner, 0.3);
  StarPath(cr, 0, -0.78, 0.08, 0.035, 5, -kPi / 2);
  SetRgb(cr, Hex(0xf0c040));
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    const double x = side * 0.86;
    Cylinder(cr, x, 0.12, 0.32, 1.25, stone, Lighter(stone, 0.15));
    for (int i = 0; i < 6; ++i) {
      // Runs from 0.08 to 0.92 of a half turn, so the six blocks sit evenly about the front of the
      // tower.
      const double a = kPi * (0.08 + 0.168 * i);
      RoundedRect(cr, x + 0.29 * std::cos(a) - 0.04,
                  0.12 - 1.25 + 0.32 * kTilt * std::sin(a) - 0.08, 0.08, 0.08, 0.01);
      Shade(cr, stone, 0.3);
    }
    for (double y : {-0.75, -0.35}) {
      cairo_rectangle(cr, x - 0.03, y, 0.06, 0.13);
      SetRgb(cr, Hex(0xffa030));
      cairo_fill(cr);
    }
    // The tower's foot is at 0.12 and its height 1.25, so the roof starts at -1.13 and the flag at
    // -1.93.
    Roof(cr, x, 0.12 - 1.25, 0.72, 0.8, roof, false);
    Flag(cr, x, 0.12 - 1.25 - 0.8, banner);
    // Moves inwards from the tower to 0.40 from the middle, beside the arch's edge at 0.3. At y =
    // 0.2 it stands in front of the tower's foot.
    Brazier(cr, cv.over(), x - side * 0.46, 0.2);
  }
  return cv.Finish();
}

StoneLook LookOf(Land land) {
  switch (land) {
    case Land::River: {
      StoneLook look{Hex(0xaeb2a6), Hex(0x3f6aa8), Hex(0x2ac0b0), Hex(0x8a5a32)};
      look.wheel = true;
      return look;
    }
    case Land::Snow: {
      StoneLook look{Hex(0xc6ccd8), Hex(0x2e4e8e), Hex(0xe8f4ff), Hex(0x6a4a32)};
      look.snow = true;
      return look;
    }
    case Land::Stronghold: {
      StoneLook look{Hex(0x5a5462), Hex(0x2a2034), Hex(0xc8242a), Hex(0x3a2a20)};
      look.spires = true;
      return look;
    }
    // Serves the meadow. PaintCastles sends the forest to TimberFort, so that land does not ask
    // for a stone look.
    default:
      return {Hex(0xb7ad9c), Hex(0xd9423a), Hex(0x3a7bff), Hex(0x8a5a32)};
  }
}

}  // namespace

void PaintCastles(SpriteJobs& out, float ppu) {
  for (Land land : kLands) {
    if (land == Land::Forest) {
      // Captures by value, because the job runs after this loop and its variables are gone.
      out.push_back({CastleSprite(land), [=] { return TimberFort(ppu); }});
    } else {
      out.push_back({CastleSprite(land), [=] { return StoneCastle(ppu, LookOf(land)); }});
    }
  }
  // The result is dereferenced at once, so "gate" has to remain a name that CastleSpriteNamed
  // knows.
  out.push_back({*CastleSpriteNamed("gate"), [=] { return Gate(ppu); }});
}

}  // namespace content::art
