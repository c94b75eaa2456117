/*
 * Paints each enemy in eight walking directions. The table kKinds ties an id to a paint function,
 * a canvas size and a scale, and PaintEnemies queues one job per kind and direction. A job sets
 * the same scale and turn on the canvas's three layers, hands them to the paint function as a
 * Body, and finishes the sprite with a shadow that depends on whether the kind flies. The paint
 * functions know nothing of directions: they draw facing +x, with y as sideways, from the lowest
 * part to the highest. EnemyPictureTop reads the same table.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// Enemies, seen from above and painted facing +x in their own frame; each of
// the eight walking directions rotates that frame. Every kind has its own
// outline shape and its own colour so that a wave reads at a glance.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The three layers of one canvas, borrowed for the length of a paint call. They carry the same
// transform, so a coordinate means the same place on each.
struct Body {
  cairo_t* cr;
  // For marks on the ground, such as the mystic's ring.
  cairo_t* under;
  // For what lies on top of the finished figure: glows, speed lines and the slime's shine.
  cairo_t* over;
};

// Outlines and fills the path the caller has just laid. The ink call keeps the path because the
// shading needs it again.
void Part(cairo_t* cr, Rgb c, double contrast = 0.4) {
  InkPreserve(cr, 0.02);
  Shade(cr, c, contrast);
}

void Ball(cairo_t* cr, double x, double y, double r, Rgb c) {
  Circle(cr, x, y, r);
  InkPreserve(cr, 0.018);
  Dome(cr, c);
}

// With the figure facing +x, the two eyes lie at y - gap and y + gap. The same loop over -1 and 1
// mirrors paired parts in the other painters.
void Eyes(cairo_t* cr, double x, double y, double gap, double r, Rgb c) {
  for (double s : {-1.0, 1.0}) {
    Circle(cr, x, y + s * gap, r);
    SetRgb(cr, c);
    cairo_fill(cr);
  }
}

void Scout(Body b) {
  cairo_t* cr = b.cr;
  const Rgb cloak = Hex(0xf39a2a), skin = Hex(0xf2c49a), leather = Hex(0x7a4a2a);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(b.over, -0.2, s * 0.06);
    cairo_line_to(b.over, -0.36, s * 0.06);
  }
  cairo_move_to(b.over, -0.22, 0);
  cairo_line_to(b.over, -0.42, 0);
  cairo_set_source_rgba(b.over, 1, 1, 1, 0.6);
  cairo_set_line_width(b.over, 0.018);
  cairo_stroke(b.over);
  // The cape flies out behind the runner.
  Polygon(cr, {{-0.02, -0.14}, {-0.24, -0.08}, {-0.28, 0}, {-0.24, 0.08}, {-0.02, 0.14}});
  Part(cr, Darker(cloak, 0.2));
  Ball(cr, 0.1, 0.15, 0.045, skin);
  cairo_move_to(cr, 0.1, 0.15);
  cairo_line_to(cr, 0.24, 0.17);
  // Inking uses up the path, so the blade is traced again and stroked thinner on top. The spear,
  // club, tail, lance and staff are done the same way; both traces have to be changed together.
  Ink(cr, 0.035);
  cairo_move_to(cr, 0.1, 0.15);
  cairo_line_to(cr, 0.24, 0.17);
  SetRgb(cr, Hex(0xdfe4ea));
  cairo_set_line_width(cr, 0.016);
  cairo_stroke(cr);
  Ball(cr, 0.08, -0.15, 0.045, skin);
  // The body comes after the hands and hides their inner sides, so they seem to reach out from
  // under it.
  Ellipse(cr, 0, 0, 0.12, 0.17);
  Part(cr, cloak);
  cairo_move_to(cr, 0.02, -0.16);
  cairo_line_to(cr, -0.02, 0.16);
  SetRgb(cr, leather);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  Circle(cr, 0.03, 0, 0.1);
  Part(cr, Darker(cloak, 0.1));
  // Placed towards +x, so the face peeps out of the front of the hood and shows which way he runs.
  Ellipse(cr, 0.09, 0, 0.04, 0.06);
  SetRgb(cr, skin);
  cairo_fill(cr);
}

void Soldier(Body b) {
  cairo_t* cr = b.cr;
  const Rgb tunic = Hex(0xd8343a), steel = Hex(0xb8c0ca), wood = Hex(0x8a5a32);
  // Spear along the right side.
  cairo_move_to(cr, -0.24, 0.19);
  cairo_line_to(cr, 0.3, 0.19);
  Ink(cr, 0.04);
  cairo_move_to(cr, -0.24, 0.19);
  cairo_line_to(cr, 0.3, 0.19);
  SetRgb(cr, wood);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  Polygon(cr, {{0.28, 0.15}, {0.4, 0.19}, {0.28, 0.23}});
  Part(cr, steel);
  Ellipse(cr, -0.02, 0, 0.14, 0.22);
  Part(cr, tunic);
  // Painted after the spear, on the line of its shaft at y = 0.19, so that the hand closes over
  // it.
  Ball(cr, 0.06, 0.19, 0.045, Hex(0xf2c49a));
  // Round shield on the left arm.
  Ellipse(cr, 0.08, -0.2, 0.07, 0.13);
  Part(cr, steel, 0.45);
  Ellipse(cr, 0.09, -0.2, 0.03, 0.06);
  Dome(cr, Hex(0xf2c230));
  // The helmet is the highest part, so it covers the middle of the body; only its own crest goes
  // over it.
  Circle(cr, 0.01, 0, 0.11);
  Part(cr, steel, 0.5);
  // The helmet's crest runs front to back.
  RoundedRect(cr, -0.12, -0.025, 0.22, 0.05, 0.02);
  Part(cr, tunic);
}

void Brute(Body b) {
  cairo_t* cr = b.cr;
  const Rgb skin = Hex(0x5f8fc8), leather = Hex(0x6e4a2c), bone = Hex(0xeee4cc);
  // A spiked club in the right fist.
  cairo_move_to(cr, 0.08, 0.25);
  cairo_line_to(cr, 0.4, 0.3);
  Ink(cr, 0.09);
  cairo_move_to(cr, 0.08, 0.25);
  cairo_line_to(cr, 0.4, 0.3);
  SetRgb(cr, Hex(0x9a6a3a));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    double x = 0.28 + i * 0.05;
    // The club rises by 0.05 over a length of 0.32, about 0.008 for each step of 0.05, and the
    // spikes' feet follow that slope.
    Polygon(cr, {{x, 0.25 + i * 0.008}, {x + 0.02, 0.2}, {x + 0.04, 0.26 + i * 0.008}});
    Part(cr, bone);
  }
  Ball(cr, 0.12, -0.27, 0.08, skin);
  // This fist covers the club's near end at (0.08, 0.25), so it has to come after the club.
  Ball(cr, 0.08, 0.25, 0.08, skin);
  Ellipse(cr, -0.04, 0, 0.2, 0.3);
  Part(cr, skin);
  // Leather harness and the spiked shoulder pads.
  cairo_move_to(cr, -0.14, -0.22);
  cairo_line_to(cr, 0.08, 0.22);
  SetRgb(cr, leather);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  // The pads go over the harness and hide where its strap ends at the shoulders.
  for (double s : {-1.0, 1.0}) {
    Ellipse(cr, -0.04, s * 0.2, 0.1, 0.08);
    Part(cr, leather);
    Polygon(cr, {{-0.08, s * 0.2}, {-0.04, s * 0.32}, {0.0, s * 0.2}});
    Part(cr, bone);
  }
  Circle(cr, 0.1, 0, 0.1);
  Part(cr, Darker(skin, 0.1));
  Eyes(cr, 0.17, 0, 0.045, 0.018, Hex(0xffe04a));
  for (double s : {-1.0, 1.0}) {
    Polygon(cr, {{0.16, s * 0.06}, {0.24, s * 0.1}, {0.18, s * 0.03}});
    Part(cr, bone);
  }
}

void Rider(Body b) {
  cairo_t* cr = b.cr;
  const Rgb horse = Hex(0x9a5a2a), mane = Hex(0x3a2418), tunic = Hex(0xffc928);
  cairo_move_to(cr, -0.25, 0);
  cairo_curve_to(cr, -0.3, 0.02, -0.32, -0.04, -0.35, 0.02);
  Ink(cr, 0.07);
  cairo_move_to(cr, -0.25, 0);
  cairo_curve_to(cr, -0.3, 0.02, -0.32, -0.04, -0.35, 0.02);
  SetRgb(cr, mane);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  // All four legs come before the horse's body, which leaves only their outer edges showing.
  for (double x : {-0.17, 0.16}) {
    for (double s : {-1.0, 1.0}) {
      Ellipse(cr, x, s * 0.16, 0.07, 0.04);
      Part(cr, Darker(horse, 0.3));
    }
  }
  Ellipse(cr, 0, 0, 0.28, 0.17);
  Part(cr, horse);
  Ellipse(cr, 0.31, 0, 0.11, 0.085);
  Part(cr, horse);
  for (double s : {-1.0, 1.0}) {
    Polygon(cr, {{0.25, s * 0.05}, {0.28, s * 0.1}, {0.31, s * 0.05}});
    Part(cr, horse);
  }
  RoundedRect(cr, 0.1, -0.025, 0.2, 0.05, 0.02);
  SetRgb(cr, mane);
  cairo_fill(cr);
  // The rider and the lance held forward.
  cairo_move_to(cr, -0.1, 0.15);
  cairo_line_to(cr, 0.38, 0.12);
  Ink(cr, 0.04);
  cairo_move_to(cr, -0.1, 0.15);
  cairo_line_to(cr, 0.38, 0.12);
  SetRgb(cr, Hex(0xeeeeee));
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  // Covers part of the lance, which makes it look tucked under the rider's arm.
  Ellipse(cr, -0.04, 0, 0.1, 0.17);
  Part(cr, tunic);
  Circle(cr, -0.02, 0, 0.08);
  Part(cr, Hex(0xb8c0ca), 0.5);
  Polygon(cr, {{-0.12, -0.02}, {0.02, -0.02}, {0.02, 0.02}, {-0.12, 0.02}});
  SetRgb(cr, Hex(0x3a6bff));
  cairo_fill(cr);
}

void Beetle(Body b) {
  cairo_t* cr = b.cr;
  const Rgb shell = Hex(0x17b3a3), dark = Hex(0x1c2a38);
  for (int i = 0; i < 3; ++i) {
    double x = -0.12 + i * 0.12;
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, x, s * 0.15);
      cairo_line_to(cr, x + 0.04, s * 0.3);
      cairo_line_to(cr, x + 0.1, s * 0.34);
    }
  }
  // The six legs are one path and take one stroke. They start at 0.15 from the middle line, under
  // the shell that is painted later with a half width of 0.23, so their joints stay hidden.
  Ink(cr, 0.04);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 0.28, s * 0.05);
    cairo_curve_to(cr, 0.38, s * 0.1, 0.42, s * 0.04, 0.42, 0);
  }
  Ink(cr, 0.035);
  Ellipse(cr, 0.24, 0, 0.1, 0.11);
  Part(cr, dark);
  Eyes(cr, 0.3, 0, 0.06, 0.02, Hex(0xff5a3a));
  // The shell overlaps the back of the head, so it follows both the head and the eyes.
  Ellipse(cr, -0.04, 0, 0.28, 0.23);
  Part(cr, shell, 0.5);
  // The split between the wing cases and the armour plates.
  cairo_move_to(cr, 0.22, 0);
  cairo_line_to(cr, -0.32, 0);
  cairo_move_to(cr, 0.14, -0.2);
  cairo_curve_to(cr, 0.08, -0.05, 0.08, 0.05, 0.14, 0.2);
  Ink(cr, 0.018);
  for (double s : {-1.0, 1.0}) {
    Ellipse(cr, -0.08, s * 0.1, 0.1, 0.05);
    SetRgb(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
  }
}

void Bat(Body b) {
  cairo_t* cr = b.cr;
  const Rgb wing = Hex(0x4a3a6a), body = Hex(0x2e2440), membrane = Hex(0x8a3a5a);
  // With s = -1 every y changes sign, so one outline serves both wings. Keep s on each y when
  // changing a point, or the wings no longer match.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 0.04, s * 0.06);
    cairo_line_to(cr, 0.12, s * 0.22);
    cairo_line_to(cr, 0.02, s * 0.38);
    cairo_curve_to(cr, -0.04, s * 0.3, -0.08, s * 0.3, -0.1, s * 0.28);
    cairo_curve_to(cr, -0.12, s * 0.2, -0.16, s * 0.18, -0.2, s * 0.16);
    cairo_curve_to(cr, -0.14, s * 0.1, -0.1, s * 0.08, -0.06, s * 0.05);
    cairo_close_path(cr);
    InkPreserve(cr, 0.02);
    ShadePreserve(cr, wing, 0.45);
    // ShadePreserve leaves the wing's outline in place; without this reset the stroke below would
    // also trace the wing's edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.08, s * 0.14);
    cairo_line_to(cr, -0.04, s * 0.25);
    cairo_move_to(cr, 0.06, s * 0.22);
    cairo_line_to(cr, 0.0, s * 0.33);
    SetRgb(cr, membrane);
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
  }
  Ellipse(cr, 0, 0, 0.13, 0.08);
  Part(cr, body);
  Circle(cr, 0.12, 0, 0.065);
  Part(cr, body);
  for (double s : {-1.0, 1.0}) {
    Polygon(cr, {{0.1, s * 0.03}, {0.1, s * 0.09}, {0.17, s * 0.06}});
    Part(cr, body);
  }
  Eyes(cr, 0.16, 0, 0.028, 0.016, Hex(0xff3a4a));
  // On the upper layer, so the red light falls over the head as well as round it.
  Glow(b.over, 0.16, 0, 0.08, Hex(0xff3a4a), 0.4);
}

void Mystic(Body b) {
  cairo_t* cr = b.cr;
  const Rgb robe = Hex(0x8a3ad8), gold = Hex(0xf2c230), orb = Hex(0x5af0ff);
  cairo_save(b.under);
  Circle(b.under, 0, 0, 0.32);
  SetRgb(b.under, Hex(0xc88aff), 0.5);
  cairo_set_line_width(b.under, 0.02);
  cairo_stroke(b.under);
  cairo_restore(b.under);
  cairo_move_to(cr, -0.14, 0.18);
  cairo_line_to(cr, 0.26, 0.2);
  Ink(cr, 0.04);
  cairo_move_to(cr, -0.14, 0.18);
  cairo_line_to(cr, 0.26, 0.2);
  SetRgb(cr, Hex(0x8a5a32));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  Glow(b.over, 0.28, 0.2, 0.14, orb, 0.7);
  Ball(cr, 0.28, 0.2, 0.05, orb);
  // Robe: a wide bell around the caster, trimmed in gold.
  cairo_move_to(cr, 0.12, -0.16);
  cairo_curve_to(cr, -0.06, -0.3, -0.26, -0.22, -0.24, 0);
  cairo_curve_to(cr, -0.26, 0.22, -0.06, 0.3, 0.12, 0.16);
  cairo_curve_to(cr, 0.18, 0.06, 0.18, -0.06, 0.12, -0.16);
  cairo_close_path(cr);
  // The robe's path is kept through the ink and the shading so that the gold trim can be stroked
  // along the very same edge.
  InkPreserve(cr, 0.02);
  ShadePreserve(cr, robe, 0.45);
  SetRgb(cr, gold);
  cairo_set_line_width(cr, 0.014);
  cairo_stroke(cr);
  Ball(cr, 0.12, 0.17, 0.04, Hex(0xe8b890));
  // Pointed hood.
  Polygon(cr, {{0.12, 0}, {-0.02, -0.1}, {-0.16, 0}, {-0.02, 0.1}});
  Part(cr, Darker(robe, 0.2));
  Eyes(cr, 0.07, 0, 0.03, 0.014, orb);
}

void Golem(Body b) {
  cairo_t* cr = b.cr;
  const Rgb stone = Hex(0x8f9098), dark = Hex(0x5a5a64), lava = Hex(0xff8a1a), moss = Hex(0x5aa83a);
  // The fists go first, so the shoulder slabs overlap them.
  for (double s : {-1.0, 1.0}) {
    RegularPolygon(cr, 0.16, s * 0.38, 0.13, 6, 0.3);
    Part(cr, stone, 0.45);
  }
  // Shoulders of piled slabs.
  cairo_new_path(cr);
  cairo_move_to(cr, 0.1, -0.42);
  cairo_line_to(cr, 0.16, -0.2);
  cairo_line_to(cr, 0.2, 0.0);
  cairo_line_to(cr, 0.16, 0.2);
  cairo_line_to(cr, 0.1, 0.42);
  cairo_line_to(cr, -0.12, 0.4);
  cairo_line_to(cr, -0.26, 0.2);
  cairo_line_to(cr, -0.28, -0.2);
  cairo_line_to(cr, -0.12, -0.4);
  cairo_close_path(cr);
  Part(cr, stone, 0.45);
  cairo_move_to(cr, -0.1, -0.3);
  cairo_line_to(cr, -0.02, -0.12);
  cairo_line_to(cr, -0.12, 0.05);
  cairo_line_to(cr, -0.04, 0.22);
  cairo_line_to(cr, -0.14, 0.32);
  SetRgb(cr, lava);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  Glow(b.over, -0.06, 0, 0.2, lava, 0.25);
  Ellipse(cr, -0.18, -0.22, 0.08, 0.05);
  SetRgb(cr, moss);
  cairo_fill(cr);
  Ellipse(cr, -0.2, 0.14, 0.06, 0.04);
  SetRgb(cr, moss);
  cairo_fill(cr);
  RegularPolygon(cr, 0.18, 0, 0.12, 5, 0);
  Part(cr, dark, 0.45);
  Eyes(cr, 0.24, 0, 0.045, 0.022, Hex(0xffd04a));
  // Repeats the eyes' position and gap from the line above; move the one and the other has to
  // follow.
  for (double s : {-1.0, 1.0}) Glow(b.over, 0.24, s * 0.045, 0.06, lava, 0.7);
}

// One painter for both sizes: nearly every measure is a share of r, 0.42 or 0.2, so the small ones
// have the same face as the big one.
void Blob(Body b, bool small) {
  cairo_t* cr = b.cr;
  const Rgb slime = Hex(0xe84ab8);
  double r = small ? 0.2 : 0.42;
  cairo_new_path(cr);
  for (int i = 0; i <= 48; ++i) {
    double a = i * 2 * kPi / 48;
    // Two waves, of five and three bumps, make the edge uneven by at most 8 percent. Both go round
    // a whole number of times, so the last point meets the first without a step.
    double rr = r * (1 + 0.05 * std::sin(a * 5) + 0.03 * std::sin(a * 3 + 1));
    cairo_line_to(cr, rr * std::cos(a) * 1.05, rr * std::sin(a));
  }
  cairo_close_path(cr);
  InkPreserve(cr, 0.02);
  DomePreserve(cr, slime, 0.45);
  cairo_new_path(cr);
  // The nuclei hint at what it splits into.
  if (!small) {
    for (double s : {-1.0, 1.0}) {
      Circle(cr, -0.1, s * 0.16, 0.11);
      SetRgb(cr, Darker(slime, 0.25), 0.6);
      cairo_fill(cr);
    }
  } else {
    Circle(cr, -0.05, 0, 0.06);
    SetRgb(cr, Darker(slime, 0.25), 0.6);
    cairo_fill(cr);
  }
  double ex = r * 0.55, gap = r * 0.28, er = r * 0.17;
  for (double s : {-1.0, 1.0}) {
    Circle(cr, ex, s * gap, er);
    InkPreserve(cr, 0.014);
    SetRgb(cr, {1, 1, 1});
    cairo_fill(cr);
    // The pupil sits forward of the eye's centre by 0.35 of its radius, so the slime looks where
    // it is going.
    Circle(cr, ex + er * 0.35, s * gap, er * 0.5);
    SetRgb(cr, kInk);
    cairo_fill(cr);
  }
  Ellipse(b.over, -r * 0.35, -r * 0.45, r * 0.25, r * 0.12);
  SetRgb(b.over, {1, 1, 1}, 0.5);
  cairo_fill(b.over);
}

// One row per kind. A new enemy needs a paint function and a row here; the jobs and the height
// lookup follow from that.
struct Kind {
  // Becomes part of the sprite's name and is the key EnemyPictureTop looks for.
  const char* id;
  double canvas;  // square canvas side in world units
  // Applied to the drawing but not to the canvas, so raising it may call for a larger canvas too:
  // the big slime reaches about 0.42 * 1.08 * 1.05 * 1.1 = 0.52 of the 0.65 it has.
  double scale;
  // Only moves and softens the shadow; the figure is drawn the same way.
  bool flies;
  // A plain function pointer, so a lambda used in the table must not capture anything.
  void (*paint)(Body);
  // How high the opaque picture reaches above the position, the most of the
  // eight directions (the art test measures it); its health bar hangs over it.
  double top;
};

// Scaled so that none is wider across its road than the road is (1.1 units):
// the golem, the biggest, walks with its shoulders just inside the verges.
const Kind kKinds[] = {
    {"1", 1.0, 1.1, false, Scout, 0.41},
    {"2", 1.0, 1.1, false, Soldier, 0.43},
    {"3", 1.1, 1.12, false, Brute, 0.55},
    {"4", 1.2, 1.08, false, Rider, 0.43},
    {"5", 1.0, 1.1, false, Beetle, 0.44},
    {"6", 1.1, 1.1, true, Bat, 0.40},
    {"7", 1.0, 1.1, false, Mystic, 0.41},
    {"8", 1.2, 1.0, false, Golem, 0.48},
    {"9", 1.3, 1.1, false, [](Body b) { Blob(b, false); }, 0.48},
    {"9s", 0.8, 1.15, false, [](Body b) { Blob(b, true); }, 0.25},
};

}  // namespace

// Queues 10 kinds times 8 directions, 80 jobs.
void PaintEnemies(SpriteJobs& out, float ppu) {
  for (const Kind& k : kKinds) {
    for (int d = 0; d < 8; ++d) {
      // The direction and ppu are copied, since the loop is over when the job runs. The row can be
      // held by reference because kKinds lives as long as the program.
      out.push_back({Named("enemy", k.id, d), [=, &k] {
                       Canvas cv = Canvas::World(k.canvas, k.canvas, ppu);
                       Body b{cv.cr(), cv.under(), cv.over()};
                       for (cairo_t* c : {b.cr, b.under, b.over}) {
                         // Cairo applies the latest transform to the points first, so the figure
                         // is turned and then flattened to 0.88 on the screen. With the two calls
                         // swapped the flattening would turn along with the figure.
                         cairo_scale(c, k.scale, k.scale * 0.88);
                         // Since y grows downwards, the minus sign makes the directions go
                         // anticlockwise: 0 faces right, 1 up and to the right, 2 straight up.
                         cairo_rotate(c, -d * kPi / 4);
                       }
                       k.paint(b);
                       Look look;
                       if (k.flies) {
                         // The shadow falls well away from the body and is blurred, which makes
                         // the flier seem to hover. Walkers keep the defaults of Look.
                         look.shadowX = 0.1;
                         look.shadowY = 0.16;
                         look.shadowBlur = 0.06;
                         look.shadowAlpha = 0.25;
                       }
                       return cv.Finish(look);
                     }});
    }
  }
}

// Takes the bare id, such as "9s", not the full sprite name, and compares it whole, so "9" and
// "9s" do not mix. An unknown id gives 0. The heights are stored, not worked out, so a change to a
// figure or its scale means updating top as well.
double EnemyPictureTop(std::string_view art) {
  for (const Kind& k : kKinds)
    if (art == k.id) return k.top;
  return 0;
}

}  // namespace content::art
