/*
 * Paints the scenery and the battlefield markers, and queues them as named jobs through
 * PaintProps. Coordinates are world units with y growing downwards, so heights are negative, and
 * parts are painted from back to front because later paint covers earlier paint. Round things on
 * the ground are squashed by kTilt to match the solids of Solid.h, while the range ring and the
 * grid cell are drawn flat. Variants index local colour tables, so the loop bounds in PaintProps
 * and the table sizes must agree.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"
#include "content/art/Solid.h"

// Things that stand on the battlefield without fighting: build spots and their
// highlights, the range ring, the castle, trees, rocks, bushes, the grid cell
// and the health bar.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The slab is 0.08 high on a base at y = 0.06, so its top face is centred at -0.02. The joints and
// specks below use that same -0.02, and Highlight repeats it together with the canvas size so that
// it lines up with the spot.
Sprite Spot(float ppu) {
  Canvas cv = Canvas::World(1.2, 1.0, ppu);
  cairo_t* cr = cv.cr();
  const Rgb stone = Hex(0xa39c8e), top = Hex(0xc9c2b2);
  Cylinder(cr, 0, 0.06, 0.52, 0.08, stone, top);
  // Flagstones: a ring of slabs around a round centre stone.
  cairo_save(cr);
  cairo_translate(cr, 0, -0.02);
  cairo_scale(cr, 1, kTilt);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 + 0.2;
    cairo_move_to(cr, 0.2 * std::cos(a), 0.2 * std::sin(a));
    cairo_line_to(cr, 0.5 * std::cos(a), 0.5 * std::sin(a));
  }
  Circle(cr, 0, 0, 0.2);
  // Restoring drops the tilt but keeps the path, so the joints lie flat in perspective while the
  // pen strokes them with an even width.
  cairo_restore(cr);
  SetRgb(cr, Darker(stone, 0.35), 0.8);
  cairo_set_line_width(cr, 0.014);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    double a = i * 1.1 + 0.4, r = 0.3 + 0.1 * Jitter(3, i);
    // The tilt is applied to the position by hand here, which leaves the specks themselves round.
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
  // Stops are measured between the radii 0.1 and 0.55, so the brightest one at 0.8 falls at 0.1 +
  // 0.8 * 0.45 = 0.46, just inside the ring at 0.5.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.1, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0.8, c.r, c.g, c.b, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, 0.55);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Circle(cr, 0, 0, 0.5);
  SetRgb(cr, Lighter(c, 0.35), 0.95);
  cairo_set_line_width(cr, 0.04);
  // Stroked while the tilt is still active, so the ring is 0.04 thick at the sides and about 0.025
  // at the front and back.
  cairo_stroke(cr);
  cairo_restore(cr);
  return cv.Finish(Look::Flat());
}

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
  // One circle, stroked twice: the dark line covers 0.965 to 1.005 and the light one 0.974 to
  // 0.996, which leaves a dark rim of 0.009 on both sides. The first stroke has to preserve the
  // path for the second.
  Circle(cr, 0, 0, 0.985);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.35);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

// A four-cornered outline whose front corner hangs 0.18w below the eaves. The second polygon
// repeats its right half and darkens it, which makes the ridge visible; keep the shared corners
// equal.
void Roof(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  Polygon(cr, {{x - w / 2, y}, {x, y - h}, {x + w / 2, y}, {x, y + w * 0.18}});
  InkPreserve(cr, 0.02);
  Shade(cr, c, 0.35);
  Polygon(cr, {{x, y - h}, {x + w / 2, y}, {x, y + w * 0.18}});
  SetRgb(cr, {0, 0, 0}, 0.22);
  cairo_fill(cr);
}

void Turret(cairo_t* cr, double x, double y, double r, double h, Rgb stone, Rgb roof) {
  Cylinder(cr, x, y, r, h, stone, Lighter(stone, 0.2));
  for (int i = 0; i < 5; ++i) {
    // Angles of 18, 54, 90, 126 and 162 degrees: with y downwards these lie on the front half of
    // the rim, where the battlements can be seen.
    double a = kPi * (0.1 + 0.2 * i);
    RoundedRect(cr, x + r * 0.9 * std::cos(a) - 0.03, y - h + r * kTilt * std::sin(a) - 0.06, 0.06,
                0.06, 0.01);
    Shade(cr, stone, 0.3);
  }
  cairo_rectangle(cr, x - 0.025, y - h * 0.55, 0.05, 0.1);
  SetRgb(cr, Hex(0x2a2030));
  cairo_fill(cr);
  // At 2.2r the roof is wider than the 2r wall and overhangs by 0.1r on either side. Its peak is
  // at y - h - 2.1r, and the mast and flag below repeat that sum.
  Roof(cr, x, y - h, r * 2.2, r * 2.1, roof);
  cairo_move_to(cr, x, y - h - r * 2.1);
  cairo_line_to(cr, x, y - h - r * 2.1 - 0.18);
  Ink(cr, 0.02);
  Polygon(cr, {{x, y - h - r * 2.1 - 0.18},
               {x + 0.14, y - h - r * 2.1 - 0.14},
               {x, y - h - r * 2.1 - 0.1}});
  InkPreserve(cr, 0.014);
  Shade(cr, Hex(0x3a7bff));
}

Sprite Castle(float ppu) {
  Canvas cv = Canvas::World(2.4, 2.8, ppu, 0.5f, 0.72f);
  cairo_t* cr = cv.cr();
  const Rgb stone = Hex(0xb7ad9c), roof = Hex(0xd9423a), wood = Hex(0x8a5a32);
  GroundShadow(cv.under(), 0, 0.05, 1.1, 0.35);
  // Back wall, then the keep, then the front wall with its gate.
  Prism(cr, 0, -0.3, 4, 0.78, 0.36, kPi / 4, stone, Lighter(stone, 0.15));
  Turret(cr, -0.55, -0.6, 0.2, 0.55, stone, roof);
  Turret(cr, 0.55, -0.6, 0.2, 0.55, stone, roof);
  // Four sides turned by 45 degrees put one face square to the viewer. The keep is 0.85 high on y
  // = -0.3, so its top is at -1.15, the height given to Roof on the next line.
  Prism(cr, 0, -0.3, 4, 0.35, 0.85, kPi / 4, Lighter(stone, 0.05), Lighter(stone, 0.2));
  Roof(cr, 0, -1.15, 0.58, 0.42, roof);
  cairo_rectangle(cr, -0.05, -0.8, 0.1, 0.16);
  SetRgb(cr, Hex(0x2a2030));
  cairo_fill(cr);
  // The front turrets stand at y = 0.15, nearer than the back pair at -0.6, so they come after the
  // keep.
  Turret(cr, -0.6, 0.15, 0.22, 0.5, stone, roof);
  Turret(cr, 0.6, 0.15, 0.22, 0.5, stone, roof);
  // The gate in the front wall.
  RoundedRect(cr, -0.18, -0.1, 0.36, 0.3, 0.16);
  InkPreserve(cr, 0.025);
  Shade(cr, wood, 0.3);
  for (double x : {-0.09, 0.0, 0.09}) {
    cairo_move_to(cr, x, -0.06);
    cairo_line_to(cr, x, 0.2);
  }
  SetRgb(cr, Darker(wood, 0.5));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.18, 0.06);
  cairo_line_to(cr, 0.18, 0.06);
  SetRgb(cr, Hex(0x3a3a44));
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  return cv.Finish();
}

// Also used by Bush. The seed turns the ring of seven balls, in radians, and picks their jitter,
// so a given seed repeats the same crown.
void Canopy(cairo_t* cr, double cx, double cy, double r, Rgb leaf, int seed) {
  // A cluster of overlapping leaf balls reads as a tree crown from above.
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    double a = i * 2 * kPi / 7 + seed;
    double rr = r * (0.45 + 0.08 * Jitter(seed, i));
    Circle(cr, cx + r * 0.52 * std::cos(a), cy + r * 0.45 * std::sin(a), rr);
  }
  Circle(cr, cx, cy, r * 0.6);
  // The balls overlap in one path. The winding rule fills the overlaps; with the even-odd rule
  // they could become holes. The setting stays on the context afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  DomePreserve(cr, leaf, 0.4);
  // DomePreserve keeps the crown as the current path; without this reset the highlight colour
  // would fill it too.
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    double a = kPi * (1.1 + 0.22 * i);
    Circle(cr, cx + r * 0.35 * std::cos(a), cy + r * 0.3 * std::sin(a), r * 0.16);
  }
  SetRgb(cr, Lighter(leaf, 0.3), 0.6);
  cairo_fill(cr);
}

Sprite Tree(float ppu, int variant) {
  Canvas cv = Canvas::World(1.4, 1.6, ppu, 0.5f, 0.8f);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.45);
  const Rgb trunk = Hex(0x7a4e2c);
  RoundedRect(cr, -0.06, -0.35, 0.12, 0.37, 0.04);
  Shade(cr, trunk);
  if (variant == 1) {
    // A pine: stacked tiers.
    const Rgb pine = Hex(0x1f7a4a);
    for (int i = 0; i < 3; ++i) {
      // Tiers at y = -0.25, -0.5 and -0.75 with half widths 0.46, 0.36 and 0.26. A tier peaks 0.42
      // above its base but the next starts 0.25 higher, so it covers the tip below.
      double y = -0.25 - i * 0.25, w = 0.46 - i * 0.1;
      Polygon(cr, {{-w, y}, {0, y - 0.42}, {w, y}, {0, y + 0.08}});
      InkPreserve(cr, 0.018);
      Shade(cr, Lighter(pine, 0.08 * i), 0.35);
    }
  } else {
    // Entry 1 stays empty because variant 1 takes the pine branch; variant must be 0 to 3.
    const Rgb leaves[] = {Hex(0x3f9e3a), {}, Hex(0x69b83a), Hex(0xe58a2a)};
    Canopy(cr, 0, -0.62, 0.46, leaves[variant], variant * 3 + 1);
    if (variant == 2) {
      for (int i = 0; i < 5; ++i) {
        Circle(cr, 0.3 * Jitter(7, i), -0.62 + 0.25 * Jitter(8, i), 0.045);
        InkPreserve(cr, 0.012);
        Dome(cr, Hex(0xe8343a));
      }
    }
  }
  return cv.Finish();
}

Sprite Rock(float ppu, int variant) {
  Canvas cv = Canvas::World(0.9, 0.8, ppu, 0.5f, 0.62f);
  cairo_t* cr = cv.cr();
  const Rgb grey = variant == 2 ? Hex(0x9a8f80) : Hex(0x8f949c);
  int n = 7 + variant;
  double r = 0.26 + 0.05 * variant;
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    // Dividing by n - 1 includes both ends of the half circle, so the first and last points lie at
    // y = 0.04 and closing the path gives a flat base. Variant 0 has 7 points, 30 degrees apart.
    double a = kPi + i * kPi / (n - 1);
    double rr = r * (0.8 + 0.2 * Jitter(variant + 20, i));
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    cairo_line_to(cr, rr * std::cos(a), 0.04 + rr * 1.1 * std::sin(a));
  }
  cairo_close_path(cr);
  ShadePreserve(cr, grey, 0.4);
  cairo_new_path(cr);
  cairo_move_to(cr, -r * 0.5, -r * 0.4);
  cairo_line_to(cr, -r * 0.1, -r * 0.2);
  cairo_line_to(cr, r * 0.15, -r * 0.55);
  SetRgb(cr, Lighter(grey, 0.4), 0.8);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  if (variant == 1) {
    Ellipse(cr, 0.3, 0.04, 0.1, 0.08);
    ShadePreserve(cr, grey, 0.4);
    cairo_new_path(cr);
  }
  // The green patch sits at 0.75r above the origin, near the top of the rock: 0.27 for this
  // variant's r of 0.36.
  if (variant == 2) {
    Ellipse(cr, -0.08, -r * 0.75, 0.1, 0.04);
    SetRgb(cr, Hex(0x5aa83a), 0.9);
    cairo_fill(cr);
  }
  return cv.Finish();
}

// A crown without a trunk, of radius 0.28, 0.31 or 0.34. Variant 1 stays plain; the others get
// five small stars.
Sprite Bush(float ppu, int variant) {
  Canvas cv = Canvas::World(0.9, 0.8, ppu, 0.5f, 0.65f);
  cairo_t* cr = cv.cr();
  const Rgb leaf[] = {Hex(0x3f9a36), Hex(0x2e8a52), Hex(0x5aae3a)};
  Canopy(cr, 0, -0.12, 0.28 + 0.03 * variant, leaf[variant], variant + 11);
  if (variant != 1) {
    Rgb dot = variant == 0 ? Hex(0xff6fa8) : Hex(0xfff06a);
    for (int i = 0; i < 5; ++i) {
      double x = 0.2 * Jitter(variant + 30, i), y = -0.12 + 0.12 * Jitter(variant + 40, i);
      StarPath(cr, x, y, 0.04, 0.02, 5, 0);
      SetRgb(cr, dot);
      cairo_fill(cr);
    }
  }
  return cv.Finish();
}

Sprite GridCell(float ppu) {
  Canvas cv = Canvas::World(1.0, 1.0, ppu);
  cairo_t* cr = cv.cr();
  // Two pixels expressed in world units, 0.02 at a ppu of 100; ppu must not be zero. The rectangle
  // is inset by half of it so that the outer edge of the line falls exactly on the cell border.
  double w = 2.0 / ppu;
  cairo_rectangle(cr, -0.5 + w / 2, -0.5 + w / 2, 1 - w, 1 - w);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  return cv.Finish(Look::Flat());
}

// The origin is the left end, so scaling in x keeps that end in place. Both pictures use the same
// inner rectangle, 0.6 by 0.08 from x = 0.02; keep them equal or the fill will not cover its
// trough.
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
  out.push_back({"base", [=] { return Castle(ppu); }});
  // Four trees but three rocks and bushes, matching the colour tables of Tree and Bush.
  for (int i = 0; i < 4; ++i) {
    out.push_back({Named("deco/tree", i), [=] { return Tree(ppu, i); }});
  }
  for (int i = 0; i < 3; ++i) {
    out.push_back({Named("deco/rock", i), [=] { return Rock(ppu, i); }});
    out.push_back({Named("deco/bush", i), [=] { return Bush(ppu, i); }});
  }
  out.push_back({"grid/cell", [=] { return GridCell(ppu); }});
  out.push_back({"healthbar/back", [=] { return HealthBar(ppu, false); }});
  out.push_back({"healthbar/fill", [=] { return HealthBar(ppu, true); }});
}

}  // namespace content::art
