/*
 * Paints the interface's icons from cairo paths. PaintIcons pairs each sprite name with a painter
 * and queues a job for it; when the job runs, Icon makes a new canvas, lets the painter draw on it
 * and finishes it with the shared IconLook. A painter builds a path and hands it to Line or Fill,
 * which ink and colour it, then lays the next shape on top, so the order of shapes matters. The
 * badge and the sunburst need canvases of another size and have their own functions, and LockShape
 * can also be called from outside to draw a lock at any place and size.
 */
#include <cmath>
#include <functional>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// UI icons, 64x64 reference pixels (the badge 32x32). Glyph icons that sit on
// buttons (pause, play, speed, settings...) are white; icons that stand for a
// thing (coin, gem, heart, star...) carry its colour.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// kC is the middle of the canvas. Many painters write their coordinates out as plain numbers for a
// 64 square, so a change of kSize alone would not resize the drawings.
constexpr double kSize = 64, kC = 32;
const Rgb kWhite = Hex(0xffffff), kGold = Hex(0xffcf3a), kRed = Hex(0xe8403a);

// Strokes the current path twice: a thick ink line, then the colour on top.
void Line(cairo_t* cr, double width, Rgb c) {
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, width + 6);
  cairo_stroke_preserve(cr);
  SetRgb(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The ink must keep the path, as VerticalShade fills that same path. Painters such as Trophy add
// their next shape right after this call and count on an empty path.
void Fill(cairo_t* cr, Rgb top, Rgb bottom) {
  InkPreserve(cr, 5);
  VerticalShade(cr, top, bottom);
}

void Slash(cairo_t* cr) {
  cairo_move_to(cr, 12, 12);
  cairo_line_to(cr, 52, 52);
  Line(cr, 6, kRed);
}

// The full star gets a smaller, half-clear white star moved up and to the left as its highlight.
// The empty one gets a dark star one unit lower, which reads as a hollow, and returns before the
// gold is painted.
void Star(cairo_t* cr, bool empty) {
  StarPath(cr, kC, kC + 2, 29, 13, 5, 0);
  if (empty) {
    Fill(cr, Hex(0x6a6a72), Hex(0x45454c));
    StarPath(cr, kC, kC + 3, 18, 8, 5, 0);
    SetRgb(cr, Hex(0x2e2e34), 0.8);
    cairo_fill(cr);
    return;
  }
  Fill(cr, Hex(0xfff07a), Hex(0xf29a1a));
  StarPath(cr, kC - 2, kC - 1, 13, 6, 5, 0);
  SetRgb(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void Coin(cairo_t* cr) {
  Circle(cr, kC, kC, 27);
  Fill(cr, Hex(0xffe27a), Hex(0xe0901a));
  Circle(cr, kC, kC, 19);
  SetRgb(cr, Hex(0xc87a12), 0.9);
  // The ring is stroked without ink: at radius 19 and 3 wide it covers 17.5 to 20.5, between the
  // star and the coin's edge.
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  StarPath(cr, kC, kC + 1, 11, 5, 5, 0);
  SetRgb(cr, Hex(0xfff2b0));
  cairo_fill(cr);
  Gleam(cr, kC, kC, 27, 0.7);
}

void Gem(cairo_t* cr) {
  Polygon(cr, {{14, 22}, {24, 10}, {40, 10}, {50, 22}, {32, 56}});
  Fill(cr, Hex(0x7af0ff), Hex(0x1a8ae0));
  // The facets are plain fills laid inside the inked outline. The large one shares the corners
  // (14, 22), (50, 22) and (32, 56) with it, so moving a corner of the gem means moving it here
  // too.
  Polygon(cr, {{14, 22}, {50, 22}, {32, 56}});
  SetRgb(cr, Hex(0x1a6ad0), 0.45);
  cairo_fill(cr);
  Polygon(cr, {{24, 10}, {32, 22}, {40, 10}});
  SetRgb(cr, {1, 1, 1}, 0.5);
  cairo_fill(cr);
  Polygon(cr, {{22, 22}, {32, 50}, {28, 22}});
  SetRgb(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
}

void Heart(cairo_t* cr) {
  cairo_move_to(cr, kC, 54);
  // The two curves mirror each other about x = 32, from the tip up to the notch and down again.
  // The second lists its control points in reverse: 6 becomes 58 and 4 becomes 60.
  cairo_curve_to(cr, 4, 34, 6, 8, kC, 20);
  cairo_curve_to(cr, 58, 8, 60, 34, kC, 54);
  cairo_close_path(cr);
  Fill(cr, Hex(0xff7a7a), Hex(0xc81a2a));
  Ellipse(cr, 21, 23, 6, 4);
  SetRgb(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
}

// The special weapon's bolt, gold with a white core.
void Bolt(cairo_t* cr) {
  Polygon(cr, {{38, 4}, {14, 36}, {30, 36}, {24, 60}, {50, 26}, {34, 26}});
  // Set before Fill because cairo uses the join in force when a line is stroked, and the ink line
  // is stroked in there. The setting stays on the context, but each icon has a canvas of its own,
  // so it does not reach the next one.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, Hex(0xfff2a0), Hex(0xf0a81a));
}

void Pause(cairo_t* cr) {
  for (double x : {16.0, 38.0}) {
    RoundedRect(cr, x, 12, 11, 40, 4);
    Fill(cr, kWhite, Hex(0xd8dce4));
  }
}

void Play(cairo_t* cr) {
  Polygon(cr, {{20, 10}, {52, 32}, {20, 54}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, kWhite, Hex(0xd8dce4));
}

// "x" and a digit, stroked: the speed toggle's labels.
void Speed(cairo_t* cr, int digit) {
  cairo_move_to(cr, 8, 26);
  cairo_line_to(cr, 24, 46);
  cairo_move_to(cr, 24, 26);
  cairo_line_to(cr, 8, 46);
  Line(cr, 6, kWhite);
  if (digit == 2) {
    cairo_new_path(cr);
    // Runs from 189 degrees over the top to 396, which ends low on the right at about (52, 28);
    // the next line then slants down to the left foot of the 2.
    cairo_arc(cr, 44, 22, 10, kPi * 1.05, kPi * 2.2);
    cairo_line_to(cr, 33, 50);
    cairo_line_to(cr, 56, 50);
  } else {
    cairo_move_to(cr, 37, 20);
    cairo_line_to(cr, 45, 13);
    cairo_line_to(cr, 45, 50);
  }
  Line(cr, 7, kWhite);
}

void Gear(cairo_t* cr) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * 2 * kPi / (teeth * 4);
    // Four points make a tooth, two at radius 28 and two at 21, so the 32 points step 11.25
    // degrees each and tooth and gap are equally wide.
    double r = (i % 4 < 2) ? 28 : 21;
    cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs against the direction of the teeth, so under cairo's default winding rule the
  // two cancel and the middle stays empty; drawn the same way round it would be filled. The new
  // subpath keeps a line from joining the rim to the hole.
  cairo_arc_negative(cr, kC, kC, 9, 2 * kPi, 0);
  Fill(cr, Hex(0xeef0f4), Hex(0xa0a6b0));
}

void Music(cairo_t* cr, bool off) {
  cairo_move_to(cr, 22, 46);
  cairo_line_to(cr, 22, 14);
  cairo_line_to(cr, 48, 9);
  cairo_line_to(cr, 48, 41);
  Line(cr, 5, kWhite);
  // The heads come after the stems to cover their feet at (22, 46) and (48, 41). The beam slopes,
  // so the right head sits 5 higher than the left one.
  for (double x : {16.0, 42.0}) {
    Ellipse(cr, x, x < 20 ? 47 : 42, 8, 6);
    Fill(cr, kWhite, Hex(0xd8dce4));
  }
  if (off) Slash(cr);
}

void Sound(cairo_t* cr, bool off) {
  Polygon(cr, {{8, 24}, {20, 24}, {34, 12}, {34, 52}, {20, 40}, {8, 40}});
  Fill(cr, kWhite, Hex(0xd8dce4));
  // When off, a red cross takes the place of the waves, so the function returns before drawing
  // them.
  if (off) {
    cairo_move_to(cr, 42, 24);
    cairo_line_to(cr, 56, 40);
    cairo_move_to(cr, 56, 24);
    cairo_line_to(cr, 42, 40);
    Line(cr, 5, kRed);
    return;
  }
  for (double r : {10.0, 19.0}) {
    // cairo_arc draws a line from the current point if there is one, so each wave starts on an
    // empty path.
    cairo_new_path(cr);
    cairo_arc(cr, 36, 32, r, -kPi / 4, kPi / 4);
    Line(cr, 4, kWhite);
  }
}

void Vibration(cairo_t* cr) {
  RoundedRect(cr, 21, 8, 22, 48, 5);
  Fill(cr, kWhite, Hex(0xd8dce4));
  RoundedRect(cr, 25, 14, 14, 32, 2);
  SetRgb(cr, Hex(0x3a4a6a));
  cairo_fill(cr);
  for (double s : {-1.0, 1.0}) {
    // s points away from the phone: the zigzags start at x = 14 and x = 50 and swing 4 units
    // outwards, to 10 and 54.
    double x = kC + s * 18;
    cairo_move_to(cr, x, 20);
    cairo_line_to(cr, x + s * 4, 26);
    cairo_line_to(cr, x, 32);
    cairo_line_to(cr, x + s * 4, 38);
    cairo_line_to(cr, x, 44);
    Line(cr, 3, kWhite);
  }
}

void Grid(cairo_t* cr) {
  RoundedRect(cr, 8, 8, 48, 48, 6);
  Fill(cr, Hex(0x5aa0ff), Hex(0x2a5ad0));
  // Lines at 24 and 40 cut the square, which runs from 8 to 56, into thirds of 16. They stop 2
  // units short of its edge.
  for (double t : {24.0, 40.0}) {
    cairo_move_to(cr, t, 10);
    cairo_line_to(cr, t, 54);
    cairo_move_to(cr, 10, t);
    cairo_line_to(cr, 54, t);
  }
  SetRgb(cr, kWhite);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Share(cairo_t* cr) {
  cairo_move_to(cr, 44, 16);
  cairo_line_to(cr, 18, 32);
  cairo_line_to(cr, 44, 48);
  Line(cr, 4, kWhite);
  // The discs come last so that they cover the ends and the bend of the line.
  for (auto [x, y] : {std::pair{44.0, 16.0}, {18.0, 32.0}, {44.0, 48.0}}) {
    Circle(cr, x, y, 8);
    Fill(cr, kWhite, Hex(0xd8dce4));
  }
}

// The languages' button: a globe with its meridians and parallels.
void Globe(cairo_t* cr) {
  Circle(cr, kC, kC, 25);
  Fill(cr, Hex(0x7ac8ff), Hex(0x2a6ac8));
  cairo_new_path(cr);
  Ellipse(cr, kC, kC, 11, 25);
  cairo_move_to(cr, kC, kC - 25);
  cairo_line_to(cr, kC, kC + 25);
  cairo_move_to(cr, kC - 25, kC);
  cairo_line_to(cr, kC + 25, kC);
  // At 13 from the centre a circle of radius 25 is about 21.4 wide on each side, so lines reaching
  // 21 stay just inside the globe.
  for (const double y : {-13.0, 13.0}) {
    cairo_move_to(cr, kC - 21, kC + y);
    cairo_line_to(cr, kC + 21, kC + y);
  }
  SetRgb(cr, kWhite);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Trophy(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // cairo_arc runs through growing angles, so the left handle goes from 90 to 270 degrees and
    // the right one from -90 to 90, each bulging away from the cup. The foot, stem and cup follow
    // in that order, each covering the joint with the one before.
    cairo_arc(cr, kC + s * 18, 22, 8, s > 0 ? -kPi / 2 : kPi / 2, s > 0 ? kPi / 2 : 3 * kPi / 2);
    Line(cr, 4, kGold);
  }
  RoundedRect(cr, 20, 46, 24, 10, 3);
  Fill(cr, Hex(0xc87a3a), Hex(0x8a4a1a));
  cairo_rectangle(cr, 28, 36, 8, 12);
  Fill(cr, kGold, Hex(0xd08a1a));
  cairo_move_to(cr, 14, 10);
  cairo_line_to(cr, 50, 10);
  cairo_curve_to(cr, 50, 30, 44, 40, kC, 40);
  cairo_curve_to(cr, 20, 40, 14, 30, 14, 10);
  cairo_close_path(cr);
  Fill(cr, Hex(0xfff07a), Hex(0xe0901a));
  StarPath(cr, kC, 23, 8, 4, 5, 0);
  SetRgb(cr, {1, 1, 1}, 0.6);
  cairo_fill(cr);
}

void Gift(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    Ellipse(cr, kC + s * 9, 14, 9, 6);
    Fill(cr, Hex(0xfff07a), Hex(0xe0a01a));
  }
  RoundedRect(cr, 8, 20, 48, 12, 3);
  Fill(cr, Hex(0xff6a6a), Hex(0xc8202a));
  RoundedRect(cr, 12, 32, 40, 24, 3);
  Fill(cr, Hex(0xff5a5a), Hex(0xa81a22));
  // The ribbon is shaded without ink, as one strip over both the lid and the box; Fill would put a
  // dark line round it.
  cairo_rectangle(cr, 28, 20, 8, 36);
  VerticalShade(cr, Hex(0xfff07a), Hex(0xe0a01a));
}

// Rays of light fading out from the centre, drawn behind a reward.
void Sunburst(cairo_t* cr) {
  constexpr int kRays = 16;
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * i / kRays;
    cairo_move_to(cr, kC, kC);
    // The arc is joined to the centre by a line, which makes a wedge. A ray is 11.25 degrees wide
    // and the next starts 22.5 degrees on, so light and gap are equal.
    cairo_arc(cr, kC, kC, kC, a, a + kPi / kRays);
    cairo_close_path(cr);
  }
  cairo_pattern_t* rays = cairo_pattern_create_radial(kC, kC, 0, kC, kC, kC);
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.97, 0.7, 0.95);
  cairo_pattern_add_color_stop_rgba(rays, 0.55, 1, 0.85, 0.35, 0.55);
  // The light is fully clear at radius 32, the edge of the drawing, so the rays fade out instead
  // of ending in a visible rim.
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.75, 0.2, 0);
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  // A disc of radius 12.8 in the same gradient goes over the rays to fill the gaps between them
  // near the centre.
  Circle(cr, kC, kC, 0.4 * kC);
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  // Gives up only this function's reference; the context keeps its own for as long as the pattern
  // is its source.
  cairo_pattern_destroy(rays);
}

void Back(cairo_t* cr) {
  Polygon(cr, {{8, 32}, {30, 10}, {30, 22}, {56, 22}, {56, 42}, {30, 42}, {30, 54}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, kWhite, Hex(0xd8dce4));
}

void Close(cairo_t* cr) {
  Circle(cr, kC, kC, 27);
  Fill(cr, Hex(0xff7a6a), Hex(0xc8202a));
  cairo_move_to(cr, 21, 21);
  cairo_line_to(cr, 43, 43);
  cairo_move_to(cr, 43, 21);
  cairo_line_to(cr, 21, 43);
  Line(cr, 7, kWhite);
}

void Skull(cairo_t* cr) {
  cairo_new_path(cr);
  // Sweeps from 144 degrees over the top to 396, leaving the bottom open for the narrower jaw.
  cairo_arc(cr, kC, 28, 22, kPi * 0.8, kPi * 2.2);
  cairo_line_to(cr, 44, 50);
  cairo_line_to(cr, 20, 50);
  cairo_close_path(cr);
  Fill(cr, kWhite, Hex(0xc8c4bc));
  for (double x : {23.0, 41.0}) {
    Ellipse(cr, x, 30, 6, 7);
    SetRgb(cr, kInk);
    cairo_fill(cr);
  }
  // The nose and the lines between the teeth use the ink colour set in the eye loop, so a new
  // colour must not be set in between.
  Polygon(cr, {{kC, 36}, {28, 42}, {36, 42}});
  cairo_fill(cr);
  for (double x : {26.0, 32.0, 38.0}) {
    cairo_move_to(cr, x, 45);
    cairo_line_to(cr, x, 51);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Where enemies come in: a warning-red disc with a white arrow pointing east,
// turned along the road it marks.
void Entry(cairo_t* cr) {
  Circle(cr, kC, kC, 27);
  Fill(cr, Hex(0xff6a4a), Hex(0xc0201a));
  Polygon(cr, {{14, 25}, {32, 25}, {32, 14}, {52, 32}, {32, 50}, {32, 39}, {14, 39}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, kWhite, Hex(0xe8e4e0));
}

void Clock(cairo_t* cr) {
  Circle(cr, kC, kC, 27);
  Fill(cr, Hex(0xffe27a), Hex(0xe0901a));
  Circle(cr, kC, kC, 20);
  VerticalShade(cr, kWhite, Hex(0xe4e8f0));
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    // The dots are filled together after the loop, so Circle has to add to the path and not
    // replace it. Every third dot, at the quarter hours, is larger.
    Circle(cr, kC + 16 * std::cos(a), kC + 16 * std::sin(a), i % 3 == 0 ? 2 : 1.2);
  }
  SetRgb(cr, kInk);
  cairo_fill(cr);
  cairo_move_to(cr, kC, kC);
  cairo_line_to(cr, kC, 18);
  cairo_move_to(cr, kC, kC);
  cairo_line_to(cr, 42, 36);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

// The upgrade button's arrow: a broad chevron over a short bar, white on the
// green button, grey on the spent one.
void Upgrade(cairo_t* cr, bool spent) {
  Polygon(cr, {{kC, 6}, {56, 32}, {42, 32}, {42, 44}, {22, 44}, {22, 32}, {8, 32}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (spent) {
    Fill(cr, Hex(0xb4b8c0), Hex(0x83878f));
  } else {
    Fill(cr, kWhite, Hex(0xd8dce4));
  }
  RoundedRect(cr, 22, 49, 20, 8, 2);
  if (spent) {
    Fill(cr, Hex(0xb4b8c0), Hex(0x83878f));
  } else {
    Fill(cr, kWhite, Hex(0xd8dce4));
  }
}

// The sell button's coin, with a white arrow taking it back to the purse.
void Sell(cairo_t* cr) {
  Circle(cr, 28, 36, 22);
  Fill(cr, Hex(0xffe27a), Hex(0xe0901a));
  Circle(cr, 28, 36, 15);
  SetRgb(cr, Hex(0xc87a12), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  StarPath(cr, 28, 37, 9, 4, 5, 0);
  SetRgb(cr, Hex(0xfff2b0));
  cairo_fill(cr);
  Gleam(cr, 28, 36, 22, 0.6);
  Polygon(cr, {{44, 4}, {60, 18}, {52, 18}, {52, 30}, {36, 30}, {36, 18}, {28, 18}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, kWhite, Hex(0xd8dce4));
}

// Damage: a sword, point up-right.
void Damage(cairo_t* cr) {
  Polygon(cr, {{56, 8}, {54, 20}, {24, 48}, {16, 40}, {44, 10}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, kWhite, Hex(0xb8c4d4));
  // The guard runs at right angles to the grip, direction (22, 22) against (-11, 11), and covers
  // the blade's lower end.
  cairo_move_to(cr, 12, 30);
  cairo_line_to(cr, 34, 52);
  Line(cr, 6, Hex(0xffcf3a));
  cairo_move_to(cr, 20, 44);
  cairo_line_to(cr, 9, 55);
  Line(cr, 6, Hex(0x9a5a2a));
}

// Slow: a snowflake, six arms with a fork each.
void Slow(cairo_t* cr) {
  // All the arms and forks gather in one path for a single Line call, so the ink is down before
  // any colour. Stroked one by one, each arm's ink would cut across the others at the centre. The
  // quarter turn taken off makes the first arm point up.
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 - kPi / 2;
    const double cx = std::cos(a), sy = std::sin(a);
    cairo_move_to(cr, kC, kC);
    cairo_line_to(cr, kC + 26 * cx, kC + 26 * sy);
    for (double side : {-1.0, 1.0}) {
      const double b = a + side * kPi / 4;
      cairo_move_to(cr, kC + 15 * cx, kC + 15 * sy);
      cairo_line_to(cr, kC + 15 * cx + 9 * std::cos(b), kC + 15 * sy + 9 * std::sin(b));
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, 4, Hex(0xa8ecff));
}

// Range: a target's rings with a dot in the middle.
void Range(cairo_t* cr) {
  Circle(cr, kC, kC, 25);
  Line(cr, 4, Hex(0x8cff6a));
  Circle(cr, kC, kC, 14);
  Line(cr, 4, Hex(0x8cff6a));
  Circle(cr, kC, kC, 5);
  Fill(cr, kWhite, Hex(0xd8dce4));
}

// A controller's cursor: a gold ring round a dot, the point it taps.
void Cursor(cairo_t* cr) {
  Circle(cr, kC, kC, 24);
  // An extra ink ring to widen the border: with Line's 6 added it is 16 wide, radii 16 to 32. The
  // gold then covers 21 to 27, leaving 5 units of dark on each side where Line alone leaves 3.
  Line(cr, 10, kInk);
  Circle(cr, kC, kC, 24);
  Line(cr, 6, Hex(0xffd44a));
  Circle(cr, kC, kC, 6);
  Fill(cr, kWhite, Hex(0xffd44a));
}

// The mark round the palette's picked tower.
void Ring(cairo_t* cr) {
  Circle(cr, kC, kC, 28);
  Line(cr, 5, Hex(0x8cff6a));
}

// A level pip: a gold diamond once reached, a dark one until then.
void Pip(cairo_t* cr, bool lit) {
  Polygon(cr, {{kC, 4}, {60, kC}, {kC, 60}, {4, kC}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (!lit) {
    Fill(cr, Hex(0x5a5a64), Hex(0x3a3a42));
    return;
  }
  Fill(cr, Hex(0xfff07a), Hex(0xf29a1a));
  Polygon(cr, {{kC, 14}, {44, 28}, {kC, 30}, {20, 28}});
  SetRgb(cr, {1, 1, 1}, 0.5);
  cairo_fill(cr);
}

// A player's own levels: a sheet of map with a road on it, and a pencil.
void Custom(cairo_t* cr) {
  Polygon(cr, {{10, 14}, {46, 8}, {50, 52}, {14, 58}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, Hex(0xfff4d2), Hex(0xe8cf96));
  cairo_move_to(cr, 16, 48);
  cairo_curve_to(cr, 26, 44, 20, 30, 30, 28);
  cairo_curve_to(cr, 38, 26, 34, 16, 42, 14);
  // The road is a plain stroke, as Line would give it an ink border. The pencil comes last and
  // lies over the sheet's corner.
  SetRgb(cr, Hex(0xb8874a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Polygon(cr, {{56, 22}, {62, 28}, {36, 54}, {28, 58}, {30, 48}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fill(cr, Hex(0xffd44a), Hex(0xe09a1a));
}

// Undo: an arrow turning back to the left; redo is its mirror.
void Undo(cairo_t* cr, bool redo) {
  if (redo) {
    // Maps x to 64 - x, so the arrow's tip moves from 6 to 58. The shift has to come before the
    // flip: the other way round x would become -64 - x, off the canvas.
    cairo_translate(cr, kSize, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 36, 36, 16, -kPi / 2, kPi / 2);
  cairo_line_to(cr, 18, 52);
  Line(cr, 6, kWhite);
  Polygon(cr, {{6, 20}, {24, 6}, {24, 34}});
  Fill(cr, kWhite, Hex(0xd8dce4));
}

// A bin, for throwing a piece of the level away.
void Bin(cairo_t* cr) {
  RoundedRect(cr, 16, 20, 32, 38, 4);
  Fill(cr, kWhite, Hex(0xc8ccd4));
  RoundedRect(cr, 10, 12, 44, 8, 3);
  Fill(cr, kWhite, Hex(0xd8dce4));
  for (double x : {25.0, 32.0, 39.0}) {
    cairo_move_to(cr, x, 27);
    cairo_line_to(cr, x, 51);
  }
  SetRgb(cr, Hex(0x8a909c));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

Look IconLook() {
  Look l;
  l.outline = 2.5;
  l.shadowX = 0;
  l.shadowY = 3;
  l.shadowBlur = 3;
  l.shadowAlpha = 0.35;
  return l;
}

// The painter gets a fresh canvas, so a transform or line setting it leaves behind ends with that
// icon.
Sprite Icon(float ppu, const std::function<void(cairo_t*)>& paint) {
  Canvas cv = Canvas::Ui(kSize, kSize, ppu);
  paint(cv.cr());
  return cv.Finish(IconLook());
}

// Soft light has no outline or shadow, and is painted large: it is shown
// behind a whole reward.
Sprite SunburstSprite(float ppu) {
  Canvas cv = Canvas::Ui(4 * kSize, 4 * kSize, ppu);
  // Lets Sunburst keep its 64-unit coordinates on a canvas of 256.
  cairo_scale(cv.cr(), 4, 4);
  Sunburst(cv.cr());
  return cv.Finish(Look::Flat());
}

Sprite Badge(float ppu) {
  Canvas cv = Canvas::Ui(32, 32, ppu);
  cairo_t* cr = cv.cr();
  Circle(cr, 16, 16, 13);
  SetRgb(cr, kWhite);
  cairo_fill(cr);
  // The red disc leaves 13 - 10.5 = 2.5 units of the white one showing as a rim.
  Circle(cr, 16, 16, 10.5);
  VerticalShade(cr, Hex(0xff5a4a), Hex(0xd01a1a));
  Look look = IconLook();
  look.outline = 1.5;
  look.shadowY = 2;
  return cv.Finish(look);
}

}  // namespace

// Every length is a fraction of s, so the lock scales as a whole about (cx, cy). With s = 60 at
// (32, 30) the body spans 11.6 to 52.4 across and 24 to 55.2 down. The shackle is drawn first, its
// feet level with the body's top, so that the body covers their lower ends.
void LockShape(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 0.1 * s, 0.22 * s, kPi, 2 * kPi);
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 0.17 * s);
  cairo_stroke_preserve(cr);
  SetRgb(cr, Hex(0xc8ccd2));
  cairo_set_line_width(cr, 0.08 * s);
  cairo_stroke(cr);
  RoundedRect(cr, cx - 0.34 * s, cy - 0.1 * s, 0.68 * s, 0.52 * s, 0.08 * s);
  InkPreserve(cr, 0.07 * s);
  VerticalShade(cr, Hex(0xffd44a), Hex(0xd08a1a));
  Circle(cr, cx, cy + 0.1 * s, 0.07 * s);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 0.025 * s, cy + 0.1 * s, 0.05 * s, 0.16 * s);
  cairo_fill(cr);
}

void PaintIcons(SpriteJobs& out, float ppu) {
  using Paint = std::function<void(cairo_t*)>;
  // Painters that take only the context stand here as they are; those with a second argument are
  // wrapped in a lambda that fixes it, which is how one function serves two names.
  const std::pair<const char*, Paint> icons[] = {
      {"ui/star", [](cairo_t* cr) { Star(cr, false); }},
      {"ui/star/empty", [](cairo_t* cr) { Star(cr, true); }},
      {"ui/coin", Coin},
      {"ui/gem", Gem},
      {"ui/heart", Heart},
      {"ui/lock", [](cairo_t* cr) { LockShape(cr, kC, kC - 2, 60); }},
      {"ui/pause", Pause},
      {"ui/play", Play},
      {"ui/x2", [](cairo_t* cr) { Speed(cr, 2); }},
      {"ui/x1", [](cairo_t* cr) { Speed(cr, 1); }},
      {"ui/gear", Gear},
      {"ui/music", [](cairo_t* cr) { Music(cr, false); }},
      {"ui/music/off", [](cairo_t* cr) { Music(cr, true); }},
      {"ui/sound", [](cairo_t* cr) { Sound(cr, false); }},
      {"ui/sound/off", [](cairo_t* cr) { Sound(cr, true); }},
      {"ui/vibration", Vibration},
      {"ui/grid", Grid},
      {"ui/share", Share},
      {"ui/trophy", Trophy},
      {"ui/globe", Globe},
      {"ui/gift", Gift},
      {"ui/back", Back},
      {"ui/close", Close},
      {"ui/skull", Skull},
      {"ui/clock", Clock},
      {"ui/entry", Entry},
      {"ui/bolt", Bolt},
      {"ui/upgrade", [](cairo_t* cr) { Upgrade(cr, false); }},
      {"ui/upgrade/spent", [](cairo_t* cr) { Upgrade(cr, true); }},
      {"ui/sell", Sell},
      {"ui/damage", Damage},
      {"ui/slow", Slow},
      {"ui/range", Range},
      {"ui/cursor", Cursor},
      {"ui/ring", Ring},
      {"ui/pip", [](cairo_t* cr) { Pip(cr, true); }},
      {"ui/pip/empty", [](cairo_t* cr) { Pip(cr, false); }},
      {"ui/custom", Custom},
      {"ui/undo", [](cairo_t* cr) { Undo(cr, false); }},
      {"ui/redo", [](cairo_t* cr) { Undo(cr, true); }},
      {"ui/bin", Bin},
  };
  for (const auto& [name, paint] : icons) {
    // A plain copy: clang 14 (the fuzz build) cannot capture a structured binding.
    const auto painter = paint;
    // The job holds its own copy of the painter, as the icons array is gone once this function
    // returns.
    out.push_back({name, [=] { return Icon(ppu, painter); }});
  }
  out.push_back({"ui/badge", [=] { return Badge(ppu); }});
  out.push_back({"ui/sunburst", [=] { return SunburstSprite(ppu); }});
}

}  // namespace content::art
