#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

// Small drawing vocabulary shared by all painters. Every shading helper works
// in device space, so a shape drawn under a rotation (a turning gun, an enemy
// walking north) is still lit from the top left of the screen.
namespace content::art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(unsigned v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) {
  return Mix(c, {1, 1, 1}, t);
}
inline Rgb Darker(Rgb c, double t) {
  return Mix(c, {0, 0, 0}, t);
}

// The ink of every outline: a very dark blue-brown reads better on grass than black.
inline constexpr Rgb kInk = Hex(0x1c1722);

void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);
void StarPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotation);

// Fills the current path with a diagonal gradient, light at the top left of the
// shape and shadowed at the bottom right, then clears the path.
void Shade(cairo_t* cr, Rgb base, double contrast = 0.35);
void ShadePreserve(cairo_t* cr, Rgb base, double contrast = 0.35);
// A rounded, ball-like fill with the highlight towards the top left.
void Dome(cairo_t* cr, Rgb base, double contrast = 0.45);
void DomePreserve(cairo_t* cr, Rgb base, double contrast = 0.45);
// Vertical gradient (top light, bottom dark) in device space: for walls and buttons.
void VerticalShade(cairo_t* cr, Rgb top, Rgb bottom);
// Strokes the current path with the outline ink and clears it.
void Ink(cairo_t* cr, double width);
void InkPreserve(cairo_t* cr, double width);
// A soft radial glow centred at (cx, cy), fading to nothing at r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A short white gleam (a curved highlight stroke) in the top left of a disc.
void Gleam(cairo_t* cr, double cx, double cy, double r, double alpha = 0.6);

// A fixed pseudo-random number in [-1, 1] for (seed, i): hand-made looking
// variation that is the same on every run and every platform.
double Jitter(int seed, int i);

}  // namespace content::art
