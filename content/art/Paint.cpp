/*
 * Builds paths and fills or strokes them on a Cairo context, whose current path links the two
 * steps: shape functions add to it, and shading or ink functions use it up, except for the
 * Preserve variants. Shading measures the path in device pixels, builds a gradient over that box
 * and fills with it, so the path must be complete first. Colour mixing and a repeatable noise
 * function complete the set.
 */
#include "content/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Extents of the current path in device pixels.
void DeviceExtents(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
  // Cairo keeps the path in device coordinates, so switching to the identity matrix changes how
  // the extents are reported, not the shape. An empty path gives all zeros.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_restore(cr);
}

void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

// Fills with a pattern given in device space, keeping the path when asked.
void FillDevice(cairo_t* cr, cairo_pattern_t* p, bool preserve) {
  // Takes ownership of the pattern and destroys it. The identity matrix must be in place before
  // cairo_set_source, which ties the pattern to the current matrix. Save and restore bring back
  // the caller's source but do not cover the path, hence the explicit clear at the end.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
  if (!preserve) cairo_new_path(cr);
}

cairo_pattern_t* DiagonalPattern(cairo_t* cr, Rgb base, double contrast) {
  double x0, y0, x1, y1;
  DeviceExtents(cr, x0, y0, x1, y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0.0, Lighter(base, contrast));
  AddStop(p, 0.45, base);
  AddStop(p, 1.0, Darker(base, contrast));
  return p;
}

cairo_pattern_t* DomePattern(cairo_t* cr, Rgb base, double contrast) {
  double x0, y0, x1, y1;
  DeviceExtents(cr, x0, y0, x1, y1);
  double w = x1 - x0, h = y1 - y0;
  // The highlight sits up and left of the middle. For a 100 by 100 box at the origin it is at (34,
  // 30) with radius 85, so the far corner, 96 away, gets the darkest stop.
  double cx = x0 + w * 0.34, cy = y0 + h * 0.3;
  double r = std::max(w, h) * 0.85;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0.0, Lighter(base, contrast));
  AddStop(p, 0.5, base);
  AddStop(p, 1.0, Darker(base, contrast * 1.1));
  return p;
}

}  // namespace

// t = 0 gives a and t = 1 gives b; t is not clamped.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetRgb(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side: 10 by 4 with r = 3 uses 2. cairo_arc joins the
  // corners with the straight edges.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Only the path is built under the scale; restoring it first keeps later strokes evenly wide.
  // Both radii must be non-zero, as Cairo rejects a singular matrix.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  bool first = true;
  for (auto [x, y] : pts) {
    if (first) {
      cairo_move_to(cr, x, y);
      first = false;
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
  for (int i = 0; i < sides; ++i) {
    double a = rotation + 2 * kPi * i / sides;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotation) {
  for (int i = 0; i < points * 2; ++i) {
    // Even steps are tips and odd ones notches, starting straight up: 5 points give 10 vertices,
    // 36 degrees apart.
    double a = rotation - kPi / 2 + kPi * i / points;
    double r = (i % 2 == 0) ? rOuter : rInner;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

void Shade(cairo_t* cr, Rgb base, double contrast) {
  FillDevice(cr, DiagonalPattern(cr, base, contrast), false);
}
void ShadePreserve(cairo_t* cr, Rgb base, double contrast) {
  FillDevice(cr, DiagonalPattern(cr, base, contrast), true);
}
void Dome(cairo_t* cr, Rgb base, double contrast) {
  FillDevice(cr, DomePattern(cr, base, contrast), false);
}
void DomePreserve(cairo_t* cr, Rgb base, double contrast) {
  FillDevice(cr, DomePattern(cr, base, contrast), true);
}

void VerticalShade(cairo_t* cr, Rgb top, Rgb bottom) {
  double x0, y0, x1, y1;
  DeviceExtents(cr, x0, y0, x1, y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  FillDevice(cr, p, false);
}

// Half the width falls inside the shape. The ink colour, width and round joins and caps stay set
// afterwards.
void InkPreserve(cairo_t* cr, double width) {
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}
void Ink(cairo_t* cr, double width) {
  InkPreserve(cr, width);
  cairo_new_path(cr);
}

// Expects an empty path, since whatever is pending would be filled along with the circle.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0, c, alpha);
  AddStop(p, 0.4, c, alpha * 0.45);
  AddStop(p, 1, c, 0);
  cairo_set_source(cr, p);
  Circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Gleam(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, r * 0.18);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.62, kPi * 1.08, kPi * 1.42);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Hashes both numbers with wrapping unsigned arithmetic and maps the low 16 bits to the range: 0
// becomes -1 and 65535 becomes 1. Jitter(0, 0) is exactly -1.
double Jitter(int seed, int i) {
  unsigned h = static_cast<unsigned>(seed) * 2654435761u ^ static_cast<unsigned>(i) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffff) / 65535.0 * 2 - 1;
}

}  // namespace content::art
