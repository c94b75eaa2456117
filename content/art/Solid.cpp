/*
 * Builds shaded solids and ground effects from plain cairo paths for the other painters. A solid
 * is painted walls first and top face last, with (cx, cy) as the centre of its base and the top
 * lifted by `height` towards smaller y. Circles become ellipses through kTilt, either by scaling
 * the matrix or by multiplying the y radius. Light comes from the left throughout the walls.
 */
#include "content/art/Solid.h"

#include <cmath>

namespace content::art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Goes down the left side, along the front of the base, up the right side and back along the front
// of the top rim. The region therefore leaves out the top face, which Cylinder adds.
void WallPath(cairo_t* cr, double cx, double cy, double rx, double height) {
  double ry = rx * kTilt;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy - height);
  cairo_line_to(cr, cx - rx, cy);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale applies to the arc alone and is undone before stroking, so the pen is not distorted.
  // A zero rx gives cairo a matrix it cannot invert and puts the context in an error state.
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, cy - height);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - height);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void HorizontalShadeFill(cairo_t* cr, Rgb wall) {
  double x0, y0, x1, y1;
  cairo_save(cr);
  // The path is kept in device space, so with the identity matrix its extents and the gradient
  // share pixel coordinates and the shading spans the wall at any scale. The path survives for the
  // caller's stroke; the restore brings back matrix and source.
  cairo_identity_matrix(cr);
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  Rgb l = Lighter(wall, 0.28), d = Darker(wall, 0.42);
  cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, wall.r, wall.g, wall.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}
}  // namespace

void Prism(cairo_t* cr, double cx, double cy, int sides, double rx, double height, double rotation,
           Rgb wall, Rgb top) {
  double ry = rx * kTilt;
  // An index equal to `sides` wraps round to corner 0 through the angle, so the last face closes
  // without a special case.
  auto vx = [&](int i) { return cx + rx * std::cos(rotation + 2 * kPi * i / sides); };
  auto vy = [&](int i) { return cy + ry * std::sin(rotation + 2 * kPi * i / sides); };
  for (int i = 0; i < sides; ++i) {
    double mid = rotation + 2 * kPi * (i + 0.5) / sides;
    // For 8 sides and a rotation of pi/8 the face middles are 45, 90, 135, 180 degrees and so on.
    // The first three are drawn; 180 is seen edge-on and is skipped like the rear ones.
    if (std::sin(mid) <= 0.02) continue;  // faces turned away from the camera
    double light = -std::cos(mid);        // the left faces catch the light
    // At 135 degrees light is 0.71 and the wall is lightened by 0.18; at 45 degrees it is -0.71
    // and the wall is darkened by 0.27.
    Rgb c = light > 0 ? Lighter(wall, 0.25 * light) : Darker(wall, -0.38 * light);
    c = Darker(c, 0.12);
    cairo_new_path(cr);
    cairo_move_to(cr, vx(i), vy(i));
    cairo_line_to(cr, vx(i + 1), vy(i + 1));
    cairo_line_to(cr, vx(i + 1), vy(i + 1) - height);
    cairo_line_to(cr, vx(i), vy(i) - height);
    cairo_close_path(cr);
    SetRgb(cr, c);
    cairo_fill_preserve(cr);
    SetRgb(cr, kInk, 0.35);
    cairo_set_line_width(cr, 0.01);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  for (int i = 0; i < sides; ++i) {
    if (i == 0) {
      cairo_move_to(cr, vx(i), vy(i) - height);
    } else {
      cairo_line_to(cr, vx(i), vy(i) - height);
    }
  }
  cairo_close_path(cr);
  ShadePreserve(cr, top, 0.22);
  SetRgb(cr, kInk, 0.45);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
}

void CylinderWall(cairo_t* cr, double cx, double cy, double rx, double height, Rgb wall) {
  WallPath(cr, cx, cy, rx, height);
  HorizontalShadeFill(cr, wall);
  SetRgb(cr, kInk, 0.4);
  cairo_set_line_width(cr, 0.01);
  cairo_stroke(cr);
}

void Cylinder(cairo_t* cr, double cx, double cy, double rx, double height, Rgb wall, Rgb top) {
  CylinderWall(cr, cx, cy, rx, height, wall);
  Ellipse(cr, cx, cy - height, rx, rx * kTilt);
  ShadePreserve(cr, top, 0.22);
  SetRgb(cr, kInk, 0.45);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, kTilt);
  // Inside half the radius the gradient keeps its first colour, so the shadow is even there and
  // fades out towards rx. Pattern and circle are both squashed by the matrix.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, rx * 0.5, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, rx);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void GroundAura(cairo_t* cr, double cx, double cy, double rx, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, kTilt);
  // Clear up to 0.55rx, strongest at 0.55 + 0.75 * 0.45 = 0.89rx and clear again at rx, which
  // leaves the middle of the ring open.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, rx * 0.55, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.75, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  Circle(cr, 0, 0, rx);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace content::art
