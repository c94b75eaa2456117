/*
 * Queues a paint job for each frame of the UI skin, and each job opens its own canvas, paints it
 * and returns the finished sprite. The painters work from back to front: an ink silhouette first,
 * then smaller shapes inset on top of it, so the ink left uncovered becomes the outline. Finish
 * then applies a Look and, for the pieces that stretch, takes the border width. No state is shared
 * between painters, so the jobs can run in any order.
 */
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// The UI skin's frames: panels, buttons, tabs, level buttons, the gate halves
// and the logo. Everything here is in pixels of the 1280x720 reference
// screen. Stretchable pieces keep their gradients vertical and their ornaments
// inside the 9-slice border, so stretching never smears a detail.
namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The outline is off because the painters lay down their own ink. The shadow falls straight down,
// so a piece looks the same at its left and right ends.
Look UiLook() {
  Look l;
  l.outline = 0;
  l.shadowX = 0;
  l.shadowY = 4;
  l.shadowBlur = 6;
  l.shadowAlpha = 0.35;
  return l;
}

// Each layer's corner radius shrinks by as much as its inset grows, which keeps the corners
// concentric: the ink starts at x 3 with radius 30, the frame at 6 with 27, the inner line at 17
// with 16 and the face at 19 with 14.
Sprite Panel(float ppu, bool dark) {
  const double w = 160, h = 160, r = 30;
  Canvas cv = Canvas::Ui(w, h, ppu);
  cairo_t* cr = cv.cr();
  RoundedRect(cr, 3, 2, w - 6, h - 8, r);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  RoundedRect(cr, 6, 5, w - 12, h - 14, r - 3);
  VerticalShade(cr, Hex(0xd8a25a), Hex(0x8a5a2a));
  RoundedRect(cr, 8, 7, w - 16, 6, 3);
  SetRgb(cr, {1, 1, 1}, 0.3);
  cairo_fill(cr);
  RoundedRect(cr, 17, 16, w - 34, h - 36, r - 14);
  SetRgb(cr, kInk, 0.85);
  cairo_fill(cr);
  RoundedRect(cr, 19, 18, w - 38, h - 40, r - 16);
  if (dark) {
    VerticalShade(cr, Hex(0x34405a), Hex(0x222a3c));
  } else {
    VerticalShade(cr, Hex(0xfbf0d6), Hex(0xf0dcb0));
  }
  // Rivets sit in the corners, inside the fixed part of the 9-slice.
  for (double x : {11.5, w - 11.5}) {
    // The wooden band runs from y 5 to 16 at the top and from 140 to 151 at the bottom, so the
    // lower rivets need the larger offset to stay on it.
    for (double y : {10.5, h - 16.5}) {
      Circle(cr, x, y, 3.2);
      SetRgb(cr, Hex(0xffe7a0));
      cairo_fill(cr);
    }
  }
  // The border must hold the whole rounded corner, which ends at 3 + 30 = 33, and the rivets,
  // which end below 15. Of the 160 pixels, 64 are left in the middle to stretch.
  Sprite s = cv.Finish(UiLook(), 48);
  s.frameInset = 19;  // the inner ink line
  return s;
}

// The face fades from top to bottom; lip is the flat side that shows beneath a raised face and
// goes unused when the button is pressed.
struct ButtonColours {
  Rgb top, bottom, lip;
};

Sprite Button(float ppu, ButtonColours c, bool pressed) {
  const double w = 160, h = 76, r = 22;
  Canvas cv = Canvas::Ui(w, h, ppu);
  cairo_t* cr = cv.cr();
  double drop = pressed ? 4 : 0;  // a pressed button sinks onto its lip
  // The height shrinks by the same drop that moves the top, so the ink's foot stays at y 70 in
  // both states and only the top edge sinks, from 2 to 6.
  RoundedRect(cr, 2, 2 + drop, w - 4, h - 8 - drop, r);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  if (!pressed) {
    RoundedRect(cr, 5, 12, w - 10, h - 17, r - 3);
    SetRgb(cr, c.lip);
    cairo_fill(cr);
  }
  // A raised face spans y 5 to 61 and leaves the lip visible below it; a pressed one spans 9 to 66
  // and has only ink beneath.
  RoundedRect(cr, 5, 5 + drop, w - 10, h - 19 - (pressed ? 0 : 1), r - 3);
  VerticalShade(cr, c.top, c.bottom);
  RoundedRect(cr, 12, 9 + drop, w - 24, 14, 7);
  SetRgb(cr, {1, 1, 1}, pressed ? 0.18 : 0.38);
  cairo_fill(cr);
  Look look = UiLook();
  look.shadowY = pressed ? 2 : 4;
  Sprite s = cv.Finish(look, 30);
  s.frameInset = 5;  // the ink rim around the face
  return s;
}

Sprite Tab(float ppu, bool active) {
  const double w = 150, h = 64, r = 20;
  Canvas cv = Canvas::Ui(w, h, ppu);
  cairo_t* cr = cv.cr();
  // Only the top corners are rounded. cairo_arc draws a line from the current point to its start,
  // which makes the left side and the top edge without further calls.
  auto shape = [cr](double x, double y, double ww, double hh, double rr) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + hh);
    cairo_arc(cr, x + rr, y + rr, rr, kPi, 1.5 * kPi);
    cairo_arc(cr, x + ww - rr, y + rr, rr, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, x + ww, y + hh);
    cairo_close_path(cr);
  };
  // Ink and face both run down to the canvas bottom, so no ink line closes the foot and the tab
  // can join what lies beneath it. An active tab starts 8 pixels higher and wears the light
  // panel's colours.
  shape(2, active ? 2 : 10, w - 4, h - (active ? 2 : 10), r);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  shape(5, active ? 5 : 13, w - 10, h - (active ? 5 : 13), r - 3);
  if (active) {
    VerticalShade(cr, Hex(0xfbf0d6), Hex(0xf0dcb0));
  } else {
    VerticalShade(cr, Hex(0xb07a42), Hex(0x7a4e26));
  }
  RoundedRect(cr, 14, active ? 9 : 17, w - 28, 6, 3);
  SetRgb(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
  Sprite s = cv.Finish(Look::Flat(), 24);
  s.frameInset = 5;
  return s;
}

Sprite LevelButton(float ppu, bool locked) {
  const double s = 112, c = s / 2;
  Canvas cv = Canvas::Ui(s, s, ppu);
  cairo_t* cr = cv.cr();
  Circle(cr, c, c - 2, 50);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  Circle(cr, c, c - 2, 46);
  VerticalShade(cr, locked ? Hex(0xb0b0b4) : Hex(0xffe07a), locked ? Hex(0x707078) : Hex(0xd08a1a));
  Circle(cr, c, c - 2, 36);
  SetRgb(cr, kInk, 0.8);
  cairo_fill(cr);
  Circle(cr, c, c - 2, 34);
  VerticalShade(cr, locked ? Hex(0x8a8c94) : Hex(0x4aa8ff), locked ? Hex(0x5a5c64) : Hex(0x2a5ad0));
  // Starting a new path keeps cairo_arc from joining the gleam to a leftover point with a stray
  // line. The arc runs from the left, a little above the middle, to just past the top.
  cairo_new_path(cr);
  cairo_arc(cr, c, c - 2, 28, kPi * 1.1, kPi * 1.6);
  SetRgb(cr, {1, 1, 1}, 0.4);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  if (locked) LockShape(cr, c, c - 4, 52);
  return cv.Finish(UiLook());
}

// The two gate halves meet in the middle of the screen; each carries half of
// the crest on its inner edge.
Sprite Gate(float ppu, bool left) {
  const double w = 640, h = 720;
  Canvas cv = Canvas::Ui(w, h, ppu);
  cairo_t* cr = cv.cr();
  // The right half is the left one mirrored, x becoming w - x, so the inner edge and the crest's
  // centre at x 640 land at x 0. Everything below is therefore written for the left half only.
  if (!left) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const Rgb wood = Hex(0x9a6234), iron = Hex(0x4a4e58);
  const int planks = 6;
  for (int i = 0; i < planks; ++i) {
    double x = i * w / planks;
    cairo_rectangle(cr, x, 0, w / planks, h);
    // The remainder cycles through 0, 1 and 2, so neighbouring planks are mixed by 0, 0.15 or 0.3
    // and never share a tone.
    Rgb c = Mix(wood, Hex(0x7a4a24), 0.15 * ((i * 7) % 3));
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w / planks, 0);
    Rgb l = Lighter(c, 0.12), d = Darker(c, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int g = 0; g < 5; ++g) {
      // Jitter is mapped from [-1, 1] to [0, 1], so the grain starts 16 to 86 pixels into a plank
      // about 107 wide, and the sideways bend of 6 stays inside it.
      double gx = x + 16 + 70 * (0.5 + 0.5 * Jitter(i, g));
      cairo_move_to(cr, gx, 0);
      cairo_curve_to(cr, gx + 6, h * 0.3, gx - 6, h * 0.6, gx + 3, h);
    }
    SetRgb(cr, Darker(c, 0.35), 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 1, 0);
    cairo_line_to(cr, x + 1, h);
    SetRgb(cr, kInk, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  for (double y : {110.0, 360.0, 610.0}) {
    cairo_rectangle(cr, 0, y - 26, w, 52);
    SetRgb(cr, kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, y - 22, w, 44);
    VerticalShade(cr, Lighter(iron, 0.25), Darker(iron, 0.3));
    // On the middle band the last two bolts, at x 520 and 600, end up under the crest, which
    // reaches left to 490.
    for (int i = 0; i < 8; ++i) {
      Circle(cr, 40 + i * 80, y, 8);
      InkPreserve(cr, 2.5);
      Dome(cr, Hex(0x9aa0aa));
    }
  }
  // Half of the round crest, cut by the seam.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  Circle(cr, w, h / 2, 150);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  Circle(cr, w, h / 2, 142);
  VerticalShade(cr, Hex(0xffd86a), Hex(0xc07a1a));
  Circle(cr, w, h / 2, 112);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  Circle(cr, w, h / 2, 106);
  VerticalShade(cr, Hex(0xd84a3a), Hex(0x8a2a22));
  StarPath(cr, w, h / 2, 80, 34, 5, 0);
  InkPreserve(cr, 5);
  VerticalShade(cr, Hex(0xfff0a0), Hex(0xe8a830));
  cairo_restore(cr);
  // Painted after the crest so that the dark edge runs over it too; the two halves together show a
  // seam 12 pixels wide.
  cairo_rectangle(cr, w - 6, 0, 6, h);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  return cv.Finish(Look::Flat());
}

Sprite Title(float ppu) {
  const double w = 760, h = 230;
  Canvas cv = Canvas::Ui(w, h, ppu);
  cairo_t* cr = cv.cr();
  // A banner behind the name.
  cairo_move_to(cr, 14, 132);
  cairo_line_to(cr, 70, 78);
  cairo_line_to(cr, w - 70, 78);
  cairo_line_to(cr, w - 14, 132);
  cairo_line_to(cr, w - 70, 200);
  cairo_line_to(cr, 70, 200);
  cairo_close_path(cr);
  InkPreserve(cr, 8);
  VerticalShade(cr, Hex(0xd8423a), Hex(0x8a221e));
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "VORNHOLD", &ext);
  // Centres the drawn letters rather than their advance width: subtracting the bearings turns the
  // corner of the ink box into the text origin. Measuring first keeps the name centred even if
  // another font is substituted. The last 6 lifts it slightly.
  double x = (w - ext.width) / 2 - ext.x_bearing, y = (h - ext.height) / 2 - ext.y_bearing - 6;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, "VORNHOLD");
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 18);
  // Round joins keep the thick stroke from throwing spikes at sharp letter corners. The fill then
  // covers the inner half of the 18, leaving 9 pixels of outline.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 1, 0.82, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.5, 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A gloss line across the upper half of the letters.
  cairo_save(cr);
  // The fill above consumed the path, so the text is laid out again to serve as a clip. The save
  // and restore keep that clip off later drawing.
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, "VORNHOLD");
  cairo_clip(cr);
  cairo_rectangle(cr, 0, y + ext.y_bearing, w, ext.height * 0.3);
  SetRgb(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  return cv.Finish(UiLook());
}

}  // namespace

// The jobs run after this function has returned, so the lambdas must capture the scale and the
// colours by value.
void PaintPanels(SpriteJobs& out, float ppu) {
  out.push_back({"ui/panel", [=] { return Panel(ppu, false); }});
  out.push_back({"ui/panel/dark", [=] { return Panel(ppu, true); }});
  const ButtonColours yellow{Hex(0xffd84a), Hex(0xf29a1a), Hex(0xa85a0a)};
  const ButtonColours green{Hex(0x8ae84a), Hex(0x3aa82a), Hex(0x1f6a1a)};
  const ButtonColours red{Hex(0xff7a6a), Hex(0xd8302a), Hex(0x8a1a16)};
  const ButtonColours grey{Hex(0xc4c4c8), Hex(0x8e8e94), Hex(0x5a5a60)};
  out.push_back({"ui/button", [=] { return Button(ppu, yellow, false); }});
  out.push_back({"ui/button/pressed", [=] { return Button(ppu, yellow, true); }});
  out.push_back({"ui/button/disabled", [=] { return Button(ppu, grey, false); }});
  out.push_back({"ui/button/green", [=] { return Button(ppu, green, false); }});
  out.push_back({"ui/button/red", [=] { return Button(ppu, red, false); }});
  out.push_back({"ui/tab", [=] { return Tab(ppu, false); }});
  out.push_back({"ui/tab/active", [=] { return Tab(ppu, true); }});
  out.push_back({"ui/levelbutton", [=] { return LevelButton(ppu, false); }});
  out.push_back({"ui/levelbutton/locked", [=] { return LevelButton(ppu, true); }});
  out.push_back({"ui/gate/left", [=] { return Gate(ppu, true); }});
  out.push_back({"ui/gate/right", [=] { return Gate(ppu, false); }});
  out.push_back({"ui/title", [=] { return Title(ppu); }});
}

}  // namespace content::art
