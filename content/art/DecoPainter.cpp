/*
 * Paints the scenery as sprites, one function per kind of thing. PaintDecorations queues a named
 * job for each kind and variant; when a job runs it opens a canvas, draws in world units with y
 * growing downwards and the foot near y = 0, and returns the finished sprite. Shapes are laid from
 * back to front, so the order of the drawing calls decides what hides what. The trees share Trunk,
 * Canopy and PineTiers, and scattered details come from Jitter with fixed seeds.
 * DecorationStandsTall answers from the name alone, so its list has to follow the names queued
 * here and the canvas each painter picks.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"
#include "content/art/Solid.h"

// What stands on the ground of each land without fighting: the meadow's
// trees, rocks, bushes and windmill; the river's willows, reeds and water
// mill; the forest's autumn trees, stumps and logs; the snow's pines, capped
// rocks and snowman; the stronghold's dead trees, braziers, stakes, ruins and
// banners. Tall ones share the tree's canvas (1.4 x 1.6, standing 0.32 above
// its foot), low ones the rock's (0.9 x 0.8).
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The pivot at 0.8 of the height leaves 1.6 * 0.8 = 1.28 units above the foot. The windmill's
// highest sail ends near -1.24, so there is little room to draw anything taller.
Canvas Tall(float ppu) {
  return Canvas::World(1.4, 1.6, ppu, 0.5f, 0.8f);
}
// A larger pivotY gives more headroom and less ground: the default leaves 0.8 * 0.62 = 0.496 above
// the foot, the brazier's 0.85 leaves 0.68 for flames that reach -0.58.
Canvas Low(float ppu, float pivotY = 0.62f) {
  return Canvas::World(0.9, 0.8, ppu, 0.5f, pivotY);
}

// The seed does two jobs: it turns the ring of balls by that many radians and it picks the jitter
// of their sizes, so two crowns of one colour still differ.
void Canopy(cairo_t* cr, double cx, double cy, double r, Rgb leaf, int seed) {
  // A cluster of overlapping leaf balls reads as a tree crown from above.
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    double a = i * 2 * kPi / 7 + seed;
    double rr = r * (0.45 + 0.08 * Jitter(seed, i));
    Circle(cr, cx + r * 0.52 * std::cos(a), cy + r * 0.45 * std::sin(a), rr);
  }
  // The ring's balls sit about half a radius out; this one fills the middle they may leave open.
  Circle(cr, cx, cy, r * 0.6);
  // The balls overlap, and under the even-odd rule a spot covered twice would become a hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  DomePreserve(cr, leaf, 0.4);
  // DomePreserve keeps the crown's path. Without this reset the fill below would paint the whole
  // crown in the highlight colour.
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    // Angles run from 1.1 pi to 1.76 pi, where the sine is negative, so the four light dabs all
    // land on the upper side of the crown.
    double a = kPi * (1.1 + 0.22 * i);
    Circle(cr, cx + r * 0.35 * std::cos(a), cy + r * 0.3 * std::sin(a), r * 0.16);
  }
  SetRgb(cr, Lighter(leaf, 0.3), 0.6);
  cairo_fill(cr);
}

// Call this before the crown or the tiers: the trunk ends flat at -0.35 and relies on them to
// cover that end.
void Trunk(cairo_t* cr, Rgb bark = Hex(0x7a4e2c)) {
  RoundedRect(cr, -0.06, -0.35, 0.12, 0.37, 0.04);
  Shade(cr, bark);
}

// Stacks three kites from the widest at the bottom to the narrowest on top, each over the last. At
// scale 1 the half widths are 0.46, 0.36 and 0.26 and the top tip is at -0.75 - 0.42 = -1.17.
// Every coordinate is multiplied by the scale, so a smaller pine shrinks towards its foot and
// stays on the ground.
void PineTiers(cairo_t* cr, Rgb pine, double scale, bool snow) {
  for (int i = 0; i < 3; ++i) {
    double y = -0.25 * scale - i * 0.25 * scale, w = (0.46 - i * 0.1) * scale;
    Polygon(cr, {{-w, y}, {0, y - 0.42 * scale}, {w, y}, {0, y + 0.08 * scale}});
    InkPreserve(cr, 0.018);
    Shade(cr, Lighter(pine, 0.08 * i), 0.35);
    if (snow) {
      // The cap shares the tier's tip but stops short of its lower edge, unevenly, so green shows
      // beneath. It is painted inside the loop so that the next tier covers its upper part.
      Polygon(cr, {{-w * 0.7, y - 0.1 * scale},
                   {0, y - 0.42 * scale},
                   {w * 0.55, y - 0.12 * scale},
                   {w * 0.2, y - 0.06 * scale},
                   {-w * 0.25, y - 0.1 * scale}});
      SetRgb(cr, Hex(0xf6faff));
      cairo_fill(cr);
    }
  }
}

// The variant must be 0 to 3, as it indexes the leaf colours; 1 is a pine and takes the other
// branch.
Sprite Tree(float ppu, int variant) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.45);
  Trunk(cr);
  if (variant == 1) {
    PineTiers(cr, Hex(0x1f7a4a), 1, false);
  } else {
    // The blank second entry belongs to the pine and is not read; it keeps the other colours at
    // their own variant's index.
    const Rgb leaves[] = {Hex(0x3f9e3a), {}, Hex(0x69b83a), Hex(0xe58a2a)};
    Canopy(cr, 0, -0.62, 0.46, leaves[variant], variant * 3 + 1);
    if (variant == 2) {
      for (int i = 0; i < 5; ++i) {
        // Seeds 7 and 8 give x and y separate jitter, or the fruit would line up along a diagonal.
        Circle(cr, 0.3 * Jitter(7, i), -0.62 + 0.25 * Jitter(8, i), 0.045);
        InkPreserve(cr, 0.012);
        Dome(cr, Hex(0xe8343a));
      }
    }
  }
  return cv.Finish();
}

// The variant must be 0 to 3. Odd ones get a slightly larger crown, 0.47 against 0.44.
Sprite AutumnTree(float ppu, int variant) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.45);
  Trunk(cr, Hex(0x5e3a22));
  const Rgb crowns[] = {Hex(0xe0701e), Hex(0xc43a22), Hex(0xe8b428), Hex(0x9a5a24)};
  Canopy(cr, 0, -0.62, 0.44 + 0.03 * (variant % 2), crowns[variant], variant * 5 + 2);
  for (int i = 0; i < 6; ++i) {
    Ellipse(cr, 0.32 * Jitter(30 + variant, i), -0.6 + 0.28 * Jitter(40 + variant, i), 0.05, 0.03);
    // Starts at the next crown's colour and cycles: variant 2 takes 3, 0, 1, 2, 3, 0, so only one
    // of its six loose leaves matches the crown.
    SetRgb(cr, crowns[(variant + 1 + i) % 4], 0.9);
    cairo_fill(cr);
  }
  return cv.Finish();
}

Sprite Willow(float ppu, int variant) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.5);
  Trunk(cr, Hex(0x6a5032));
  const Rgb leaf = variant == 0 ? Hex(0x7ab84a) : Hex(0x5aa44a);
  Canopy(cr, 0, -0.7, 0.4, leaf, variant + 21);
  // Hanging strands.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 11; ++i) {
    // The strands start along a cosine arch that follows the crown: the middle one (i = 5, x = 0)
    // at -0.74, the outermost at about -0.63.
    const double x = -0.48 + i * 0.096, top = -0.62 - 0.12 * std::cos((x / 0.5) * kPi / 2);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + 0.03, top + 0.15, x - 0.02, top + 0.3, x + 0.01 * Jitter(variant, i),
                   top + 0.38 + 0.08 * Jitter(variant + 3, i));
  }
  SetRgb(cr, Darker(leaf, 0.1));
  cairo_set_line_width(cr, 0.05);
  // The path is kept so that the thin light stroke runs down the middle of the same strands.
  cairo_stroke_preserve(cr);
  SetRgb(cr, Lighter(leaf, 0.2), 0.8);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  return cv.Finish();
}

Sprite SnowPine(float ppu, int variant) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.4);
  Trunk(cr, Hex(0x5a3a24));
  // Variants 0, 1 and 2 are drawn at 1.0, 0.9 and 0.8 of full size. The trunk is not scaled, but
  // even the smallest pine's lowest tier starts at -0.2 and still hides its top.
  PineTiers(cr, variant == 2 ? Hex(0x2a6a5a) : Hex(0x1e5e44), 1.0 - 0.1 * variant, true);
  return cv.Finish();
}

Sprite DeadTree(float ppu, int variant) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.35);
  const Rgb bark = variant == 0 ? Hex(0x4a3e36) : Hex(0x5e5248);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each new branch starts on a limb already drawn: (-0.12, -0.75) is halfway along the left one.
  // Move a limb and its branches have to move with it.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0.02, -0.55);
  cairo_line_to(cr, -0.25, -0.95);
  cairo_move_to(cr, 0.02, -0.55);
  cairo_line_to(cr, 0.2, -0.85);
  cairo_line_to(cr, 0.36, -0.92);
  cairo_move_to(cr, 0.2, -0.85);
  cairo_line_to(cr, 0.16, -1.15);
  cairo_move_to(cr, -0.12, -0.75);
  cairo_line_to(cr, -0.38, -0.7 - 0.1 * variant);
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 0.12);
  // All limbs are one path, inked once and then covered with bark, which leaves a rim of (0.12 -
  // 0.075) / 2 = 0.0225. Stroked limb by limb, the ink of one would cut across another at the
  // forks.
  cairo_stroke_preserve(cr);
  SetRgb(cr, bark);
  cairo_set_line_width(cr, 0.075);
  cairo_stroke(cr);
  return cv.Finish(Look{0, kInk, 0.05, 0.06, 0.035, 0.33});
}

Sprite Windmill(float ppu) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.4);
  Polygon(cr, {{-0.22, 0}, {-0.14, -0.7}, {0.14, -0.7}, {0.22, 0}});
  InkPreserve(cr, 0.02);
  Shade(cr, Hex(0xe8dcc4));
  Polygon(cr, {{-0.18, -0.7}, {0, -0.92}, {0.18, -0.7}});
  InkPreserve(cr, 0.02);
  Shade(cr, Hex(0xc2503a));
  RoundedRect(cr, -0.06, -0.2, 0.12, 0.2, 0.05);
  SetRgb(cr, Hex(0x6a4428));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Each sail is drawn along +x in a frame moved to the hub and turned. Without the save and
    // restore the moves and turns would add up from sail to sail.
    cairo_save(cr);
    cairo_translate(cr, 0, -0.72);
    cairo_rotate(cr, i * kPi / 2 + 0.4);
    cairo_rectangle(cr, 0.04, -0.06, 0.5, 0.12);
    InkPreserve(cr, 0.016);
    Shade(cr, Hex(0xf4efe2), 0.2);
    cairo_move_to(cr, 0.04, 0);
    cairo_line_to(cr, 0.54, 0);
    SetRgb(cr, Hex(0x7a5a3a));
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Painted last, to cover the inner ends of the sails, which start 0.04 from the centre.
  Circle(cr, 0, -0.72, 0.05);
  SetRgb(cr, Hex(0x3a2a20));
  cairo_fill(cr);
  return cv.Finish();
}

Sprite WaterMill(float ppu) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0, 0.02, 0.55);
  // The house stands right of its wheel, which turns in the water at its left.
  cairo_save(cr);
  cairo_translate(cr, -0.4, -0.22);
  // Squeezes the round wheel to 0.126 by 0.28 so that it looks turned aside. The spokes are
  // stroked before the restore, so their lines are squeezed with it.
  cairo_scale(cr, 0.45, 1);
  Circle(cr, 0, 0, 0.28);
  InkPreserve(cr, 0.05);
  Shade(cr, Hex(0x8a5a32));
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0.28 * std::cos(i * kPi / 4), 0.28 * std::sin(i * kPi / 4));
  }
  SetRgb(cr, Hex(0x4a2e18));
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  cairo_restore(cr);
  Prism(cr, 0.1, -0.1, 4, 0.36, 0.42, kPi / 4, Hex(0xc8b89a), Hex(0xd8caa8));
  Polygon(cr, {{-0.32, -0.48}, {0.1, -0.9}, {0.52, -0.48}, {0.1, -0.34}});
  InkPreserve(cr, 0.02);
  Shade(cr, Hex(0x8a4a2e));
  cairo_rectangle(cr, 0.14, -0.26, 0.1, 0.14);
  SetRgb(cr, Hex(0x2a2030));
  cairo_fill(cr);
  return cv.Finish();
}

Sprite Banner(float ppu) {
  Canvas cv = Tall(ppu);
  cairo_t* cr = cv.cr();
  GroundShadow(cv.under(), 0.05, 0.02, 0.25);
  cairo_rectangle(cr, -0.025, -1.1, 0.05, 1.1);
  InkPreserve(cr, 0.014);
  Shade(cr, Hex(0x3a3238));
  cairo_rectangle(cr, -0.22, -1.08, 0.44, 0.04);
  SetRgb(cr, Hex(0x3a3238));
  cairo_fill(cr);
  // The cloth goes over the pole and hides it between -1.04 and -0.38.
  Polygon(cr, {{-0.2, -1.04}, {0.2, -1.04}, {0.2, -0.5}, {0, -0.38}, {-0.2, -0.5}});
  InkPreserve(cr, 0.02);
  Shade(cr, Hex(0xa81c22), 0.35);
  StarPath(cr, 0, -0.75, 0.09, 0.04, 5, -kPi / 2);
  SetRgb(cr, Hex(0xf0c040));
  cairo_fill(cr);
  return cv.Finish();
}

// The variant sets the corners (7 to 9), the size (0.26 to 0.36) and the extras. Its warm grey for
// variant 2 takes precedence over the snow grey.
Sprite Rock(float ppu, int variant, bool snow = false) {
  Canvas cv = Low(ppu);
  cairo_t* cr = cv.cr();
  const Rgb grey = variant == 2 ? Hex(0x9a8f80) : snow ? Hex(0x7a808c) : Hex(0x8f949c);
  int n = 7 + variant;
  double r = 0.26 + 0.05 * variant;
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    // Goes from the left end over the top to the right end. Dividing by n - 1 puts the first and
    // last corners exactly on the base line: with 7 corners the step is 30 degrees.
    double a = kPi + i * kPi / (n - 1);
    double rr = r * (0.8 + 0.2 * Jitter(variant + 20, i));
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
  if (snow) {
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
      double a = kPi * 1.08 + i * kPi * 0.84 / (n - 1);
      // Same seed and index as the outline, so the snow's upper edge bulges and dips with the
      // rock's. The narrower sweep, 1.08 pi to 1.92 pi, keeps it off the ground.
      double rr = r * (0.8 + 0.2 * Jitter(variant + 20, i));
      cairo_line_to(cr, rr * std::cos(a), 0.04 + rr * 1.1 * std::sin(a) - 0.01);
    }
    // The arc ended on the right, so the underside of the snow is drawn back from right to left.
    cairo_line_to(cr, r * 0.4, -r * 0.5);
    cairo_line_to(cr, -r * 0.4, -r * 0.42);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0xf6faff));
    cairo_fill(cr);
    // Snowy rocks stop here and get neither the pebble nor the moss.
    return cv.Finish();
  }
  if (variant == 1) {
    Ellipse(cr, 0.3, 0.04, 0.1, 0.08);
    ShadePreserve(cr, grey, 0.4);
    cairo_new_path(cr);
  }
  if (variant == 2) {
    Ellipse(cr, -0.08, -r * 0.75, 0.1, 0.04);
    SetRgb(cr, Hex(0x5aa83a), 0.9);
    cairo_fill(cr);
  }
  return cv.Finish();
}

// The variant must be 0 to 2, as it indexes the leaf colours; 1 has no flowers. There is no trunk,
// so the crown sits almost on the ground.
Sprite Bush(float ppu, int variant) {
  Canvas cv = Low(ppu, 0.65f);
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

Sprite ReedClump(float ppu, int variant) {
  Canvas cv = Low(ppu, 0.7f);
  cairo_t* cr = cv.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9; ++i) {
    const double x = 0.28 * Jitter(50 + variant, i), h = 0.3 + 0.12 * Jitter(60 + variant, i);
    const double lean = 0.08 * Jitter(70 + variant, i);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + lean, -h);
    // Reeds 0, 3 and 6 are pale, the rest green, so each needs its own stroke. Reeds 1, 4 and 7
    // also carry a brown head just below the tip, moved sideways by 0.9 of the lean to stay on the
    // stalk.
    SetRgb(cr, i % 3 ? Hex(0x4a8a3a) : Hex(0x9ab852));
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);
    if (i % 3 == 1) {
      Ellipse(cr, x + lean * 0.9, -h * 0.85, 0.028, 0.07);
      SetRgb(cr, Hex(0x6a4424));
      cairo_fill(cr);
    }
  }
  return cv.Finish(Look::OutlineOnly(0.016));
}

Sprite Stump(float ppu) {
  Canvas cv = Low(ppu);
  cairo_t* cr = cv.cr();
  Cylinder(cr, 0, 0.02, 0.2, 0.16, Hex(0x6a4428), Hex(0xc49a62));
  for (double r : {0.06, 0.12}) {
    // The rings lie on the cut face, 0.16 above the base, and are flattened by kTilt. Change the
    // cylinder's height and this offset must follow.
    Ellipse(cr, 0, 0.02 - 0.16, r, r * kTilt);
    SetRgb(cr, Hex(0x8a6440), 0.8);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
  }
  return cv.Finish();
}

Sprite FallenLog(float ppu) {
  Canvas cv = Low(ppu);
  cairo_t* cr = cv.cr();
  RoundedRect(cr, -0.36, -0.14, 0.66, 0.16, 0.07);
  InkPreserve(cr, 0.018);
  VerticalShade(cr, Hex(0x8a5e36), Hex(0x5a3a20));
  // The cut face is centred on the log's right end, -0.36 + 0.66 = 0.3, and its half height of
  // 0.08 matches half the log's thickness.
  Ellipse(cr, 0.3, -0.06, 0.06, 0.08);
  InkPreserve(cr, 0.014);
  Shade(cr, Hex(0xc49a62));
  Ellipse(cr, -0.1, -0.16, 0.07, 0.03);
  SetRgb(cr, Hex(0x5e8a2e), 0.9);
  cairo_fill(cr);
  return cv.Finish();
}

Sprite Snowman(float ppu) {
  Canvas cv = Low(ppu, 0.8f);
  cairo_t* cr = cv.cr();
  Circle(cr, 0, -0.12, 0.16);
  Dome(cr, Hex(0xf4f8fc), 0.3);
  Circle(cr, 0, -0.36, 0.11);
  Dome(cr, Hex(0xf4f8fc), 0.3);
  Polygon(cr, {{0, -0.37}, {0.12, -0.35}, {0, -0.33}});
  SetRgb(cr, Hex(0xf08a2a));
  cairo_fill(cr);
  for (double x : {-0.04, 0.03}) {
    Circle(cr, x, -0.4, 0.015);
    SetRgb(cr, kInk);
    cairo_fill(cr);
  }
  // The scarf comes last because it covers the place where the two balls overlap.
  cairo_rectangle(cr, -0.12, -0.3, 0.24, 0.04);
  SetRgb(cr, Hex(0xc8302a));
  cairo_fill(cr);
  return cv.Finish();
}

Sprite Brazier(float ppu) {
  Canvas cv = Low(ppu, 0.85f);
  cairo_t* cr = cv.cr();
  // The light goes on the layer under the picture, so it shines round the bowl without washing it
  // out.
  Glow(cv.under(), 0, -0.36, 0.4, Hex(0xff7a20), 0.5);
  for (double x : {-0.1, 0.1}) {
    cairo_move_to(cr, x * 0.6, -0.2);
    cairo_line_to(cr, x * 1.4, 0);
  }
  SetRgb(cr, Hex(0x2a2630));
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
  Polygon(cr, {{-0.16, -0.3}, {0.16, -0.3}, {0.09, -0.18}, {-0.09, -0.18}});
  InkPreserve(cr, 0.016);
  Shade(cr, Hex(0x4a4450));
  // Both flames start level with the bowl's rim at -0.3, the pale one inside the orange.
  Polygon(cr, {{-0.13, -0.3}, {-0.05, -0.52}, {0, -0.4}, {0.06, -0.58}, {0.13, -0.3}});
  SetRgb(cr, Hex(0xff8a24));
  cairo_fill(cr);
  Polygon(cr, {{-0.06, -0.3}, {0, -0.44}, {0.06, -0.3}});
  SetRgb(cr, Hex(0xfff0a0));
  cairo_fill(cr);
  return cv.Finish();
}

Sprite Stakes(float ppu) {
  Canvas cv = Low(ppu);
  cairo_t* cr = cv.cr();
  for (int i = 0; i < 4; ++i) {
    const double x = -0.27 + i * 0.18, h = 0.34 + 0.06 * Jitter(80, i);
    Polygon(cr,
            {{x - 0.04, 0}, {x - 0.04, -h}, {x + 0.02, -h - 0.1}, {x + 0.04, -h}, {x + 0.04, 0}});
    InkPreserve(cr, 0.016);
    Shade(cr, Hex(0x6a5238));
  }
  // One rope over all four stakes, so it has to come after the loop.
  cairo_move_to(cr, -0.33, -0.14);
  cairo_line_to(cr, 0.33, -0.2);
  SetRgb(cr, Hex(0x3a2a1a));
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  return cv.Finish();
}

Sprite Ruin(float ppu, int variant) {
  Canvas cv = Low(ppu);
  cairo_t* cr = cv.cr();
  const Rgb stone = Hex(0x6a6470);
  const double tops[] = {0.36, 0.26, 0.4, 0.18, 0.3};
  for (int c = 0; c < 5; ++c) {
    // The variant shifts where the list of heights is entered: 0 starts 0.36, 0.26, 0.4 and 1
    // starts 0.4, 0.18, 0.3. The columns are the same, the skyline is not.
    const double x = -0.35 + c * 0.14, h = tops[(c + variant * 2) % 5];
    cairo_rectangle(cr, x, -h, 0.14, h);
    InkPreserve(cr, 0.014);
    Shade(cr, Lighter(stone, 0.05 * (c % 2)), 0.3);
    // Joints are laid every 0.1 from the ground up and stop below the top: a column of 0.18 gets
    // one, a column of 0.36 gets three.
    for (double y = -0.1; y > -h; y -= 0.1) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 0.14, y);
    }
    SetRgb(cr, Darker(stone, 0.45), 0.7);
    cairo_set_line_width(cr, 0.01);
    cairo_stroke(cr);
  }
  Ellipse(cr, 0.28, 0.02, 0.09, 0.05);
  ShadePreserve(cr, stone, 0.3);
  cairo_new_path(cr);
  return cv.Finish();
}

}  // namespace

// Nothing is painted here. The jobs capture by value because they can run after the loop variables
// are gone. The loop bounds are the variant counts, so raising one means extending the colour
// tables its painters index.
void PaintDecorations(SpriteJobs& out, float ppu) {
  for (int i = 0; i < 4; ++i) {
    out.push_back({Named("deco/tree", i), [=] { return Tree(ppu, i); }});
    out.push_back({Named("deco/autumn", i), [=] { return AutumnTree(ppu, i); }});
  }
  for (int i = 0; i < 3; ++i) {
    out.push_back({Named("deco/rock", i), [=] { return Rock(ppu, i); }});
    out.push_back({Named("deco/bush", i), [=] { return Bush(ppu, i); }});
    out.push_back({Named("deco/pine", i), [=] { return SnowPine(ppu, i); }});
  }
  for (int i = 0; i < 2; ++i) {
    out.push_back({Named("deco/willow", i), [=] { return Willow(ppu, i); }});
    out.push_back({Named("deco/reeds", i), [=] { return ReedClump(ppu, i); }});
    out.push_back({Named("deco/snowrock", i), [=] { return Rock(ppu, i, true); }});
    out.push_back({Named("deco/deadtree", i), [=] { return DeadTree(ppu, i); }});
    out.push_back({Named("deco/ruin", i), [=] { return Ruin(ppu, i); }});
  }
  out.push_back({"deco/windmill", [=] { return Windmill(ppu); }});
  out.push_back({"deco/mill", [=] { return WaterMill(ppu); }});
  out.push_back({"deco/stump", [=] { return Stump(ppu); }});
  out.push_back({"deco/log", [=] { return FallenLog(ppu); }});
  out.push_back({"deco/snowman", [=] { return Snowman(ppu); }});
  out.push_back({"deco/brazier", [=] { return Brazier(ppu); }});
  out.push_back({"deco/stakes", [=] { return Stakes(ppu); }});
  out.push_back({"deco/banner", [=] { return Banner(ppu); }});
}

// True for exactly the kinds painted on the Tall canvas. Those with variants are matched by
// prefix, with the closing slash so that a longer kind name does not match; the three single ones
// are compared whole. An unknown name gives false.
bool DecorationStandsTall(std::string_view sprite) {
  for (std::string_view tall :
       {"deco/tree/", "deco/autumn/", "deco/pine/", "deco/willow/", "deco/deadtree/"})
    if (sprite.starts_with(tall)) return true;
  return sprite == "deco/windmill" || sprite == "deco/mill" || sprite == "deco/banner";
}

}  // namespace content::art
