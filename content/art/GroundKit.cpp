/*
 * Turns a level's plan into a pixel-space Field and supplies the noise, road, crown, pebble and
 * tuft strokes the land painters draw with. MakeField comes first, since the distance queries and
 * painters work on its pixel roads and water. Lengths named in units are scaled by ppu, while
 * Crown, Pebble and Tuft take plain pixels. Painters share one Random, so adding, removing or
 * reordering a draw changes everything painted after it for the same seed.
 */
#include "content/art/GroundKit.h"

#include <algorithm>
#include <cstring>

#include "content/art/Battlefield.h"

namespace content::ground {

// The two spare columns and rows give At a right and lower neighbour to read. v_ is sized from w_
// and h_, so those members must stay declared before it.
ValueNoise::ValueNoise(int w, int h, Random& rng) : w_(w + 2), h_(h + 2), v_(w_ * h_) {
  for (float& x : v_) x = static_cast<float>(rng.Uniform(0, 1));
}

float ValueNoise::At(double x, double y) const {
  // Stopping at w_ - 2 keeps ix + 1 inside the lattice. Points beyond the lattice take the value
  // at its border.
  int ix = std::clamp(static_cast<int>(x), 0, w_ - 2),
      iy = std::clamp(static_cast<int>(y), 0, h_ - 2);
  double fx = std::clamp(x - ix, 0.0, 1.0), fy = std::clamp(y - iy, 0.0, 1.0);
  // Easing flattens the slope at lattice points, so cells join without creases: 0.25 becomes
  // 0.0625 * 2.5 = 0.156.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto v = [&](int a, int b) { return v_[b * w_ + a]; };
  double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
  double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
  return static_cast<float>(top + (bottom - top) * fy);
}

namespace {

double SegmentDistance(double x, double y, engine::Vec2 a, engine::Vec2 b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // Clamping t measures to the nearer end when the foot of the perpendicular falls outside the
  // segment. Two equal points would divide by zero, so they count as one point.
  double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

double PolylineDistance(double x, double y, const std::vector<engine::Vec2>& p) {
  // An empty line keeps this huge distance, so a field without roads or water passes every Clear
  // test.
  double best = 1e18;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    best = std::min(best, SegmentDistance(x, y, p[i], p[i + 1]));
  if (p.size() == 1) best = std::hypot(x - p[0].x, y - p[0].y);
  return best;
}

// A course through its points with rounded bends (Catmull-Rom), so water
// winds instead of turning at corners.
std::vector<engine::Vec2> Smooth(const std::vector<engine::Vec2>& p) {
  if (p.size() < 3) return p;
  std::vector<engine::Vec2> out;
  constexpr int kSteps = 8;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // The curve needs a neighbour on both sides, so the first and last points stand in for their
    // own missing ones.
    const engine::Vec2 p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1],
                       p3 = p[std::min(i + 2, p.size() - 1)];
    // Step 0 lands exactly on p1, and t = 1 is left to the next segment, so no point is doubled.
    // Three points give 2 * 8 + 1 = 17, the last one pushed after the loop.
    for (int s = 0; s < kSteps; ++s) {
      const float t = static_cast<float>(s) / kSteps, t2 = t * t, t3 = t2 * t;
      out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                     (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                    0.5f);
    }
  }
  out.push_back(p.back());
  return out;
}

}  // namespace

double Field::DistanceToRoad(double x, double y) const {
  double best = 1e18;
  for (const auto& p : roads) best = std::min(best, PolylineDistance(x, y, p));
  return best;
}

double Field::DistanceToWater(double x, double y) const {
  double best = 1e18;
  // The half width is subtracted per stretch before taking the minimum, so a wide river can be
  // nearer than a brook whose middle is closer.
  for (const WaterPx& stretch : water)
    best = std::min(best, PolylineDistance(x, y, stretch.course) - stretch.halfWidth);
  return best;
}

Field MakeField(int widthPx, int heightPx, float pixelsPerUnit, const GroundPlan& plan,
                uint32_t seed) {
  Field f{widthPx, heightPx, pixelsPerUnit, seed, {}, {}, plan.framed};
  // World origin goes to the picture's centre and y flips: at 100 pixels per unit on 800x600, (1,
  // 2) becomes (500, 100).
  const auto toPx = [&](engine::Vec2 v) {
    return engine::Vec2{static_cast<float>(widthPx / 2.0 + v.x * pixelsPerUnit),
                        static_cast<float>(heightPx / 2.0 - v.y * pixelsPerUnit)};
  };
  for (const auto& road : plan.roads) {
    std::vector<engine::Vec2> px;
    for (engine::Vec2 v : road) px.push_back(toPx(v));
    f.roads.push_back(std::move(px));
  }
  for (const Water& w : plan.water) {
    WaterPx px{{}, w.width / 2.0 * pixelsPerUnit, w.kind, w.crossing};
    for (engine::Vec2 v : Smooth(w.course)) px.course.push_back(toPx(v));
    f.water.push_back(std::move(px));
  }
  return f;
}

void PaintNoise(cairo_t* cr, const Field& f, Random& rng, const NoiseLook& look) {
  const double cell = f.ppu * 0.125;
  // The spare cells cover the half-cell shift below and give the filter neighbours at the far
  // edges. With 10-pixel cells, an 800-pixel width takes 82.
  int gw = static_cast<int>(std::ceil(f.w / cell)) + 2,
      gh = static_cast<int>(std::ceil(f.h / cell)) + 2;
  const double broad = look.broadUnits / 0.125, fine = look.fineUnits / 0.125;  // in grid cells
  ValueNoise big(static_cast<int>(gw / broad) + 2, static_cast<int>(gh / broad) + 2, rng);
  ValueNoise small(static_cast<int>(gw / fine) + 2, static_cast<int>(gh / fine) + 2, rng);
  cairo_surface_t* grid = cairo_image_surface_create(CAIRO_FORMAT_RGB24, gw, gh);
  uint8_t* data = cairo_image_surface_get_data(grid);
  int stride = cairo_image_surface_get_stride(grid);
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      double n = (1 - look.fineWeight) * big.At(x / broad, y / broad) +
                 look.fineWeight * small.At(x / fine, y / fine);
      // Blended noise bunches around the middle, so 0.2 to 0.8 is stretched over the full range
      // from dark to light.
      Rgb c = art::Mix(look.dark, look.light, std::clamp((n - 0.2) / 0.6, 0.0, 1.0));
      // Patches reread the broad lattice at an offset, which takes no further random draws. With
      // the default look, 0.92 mixes in (0.92 - 0.72) * 1.5 = 30% of the patch colour.
      double d = big.At(x / broad + 7.3, y / broad + 3.1);
      if (d > look.patchFrom)
        c = art::Mix(c, look.patch, std::min(1.0, (d - look.patchFrom) * look.patchStrength));
      // Cairo's RGB24 pixel is a native-endian 32-bit word, so packing it as an integer suits
      // either byte order.
      uint32_t px = 0xff000000u | static_cast<uint32_t>(c.r * 255) << 16 |
                    static_cast<uint32_t>(c.g * 255) << 8 | static_cast<uint32_t>(c.b * 255);
      std::memcpy(data + y * stride + x * 4, &px, 4);
    }
  }
  // Cairo must be told that the pixels were written behind its back before it draws from them.
  cairo_surface_mark_dirty(grid);
  cairo_save(cr);
  cairo_scale(cr, cell, cell);
  // Half a cell back puts the first sample's centre on the picture's corner, so the filter doesn't
  // fade the top and left edges into nothing.
  cairo_set_source_surface(cr, grid, -0.5, -0.5);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(grid);
}

// All roads form one path and are stroked once, so a translucent colour doesn't darken where they
// cross.
void StrokeRoads(cairo_t* cr, const Field& f, double widthUnits, Rgb c, double alpha) {
  for (const auto& p : f.roads) {
    if (p.empty()) continue;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
    // A lone point becomes a tiny line, which the round caps turn into a dot.
    if (p.size() == 1) cairo_line_to(cr, p[0].x + 0.01, p[0].y);
  }
  art::SetRgb(cr, c, alpha);
  cairo_set_line_width(cr, widthUnits * f.ppu);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void PaintRoadBed(cairo_t* cr, const Field& f, const RoadLook& look) {
  // The three strokes overlap towards the road, so the shadow deepens inwards: at alpha 0.16, from
  // 0.16 at the rim to about 0.41.
  for (double extra : {0.36, 0.26, 0.18})
    StrokeRoads(cr, f, kRoadWidth + extra, look.shade, look.shadeAlpha);
  StrokeRoads(cr, f, kRoadDrawnWidth, look.border, 1.0);
  StrokeRoads(cr, f, kRoadWidth - 0.06, look.surface, 1.0);
  StrokeRoads(cr, f, kRoadWidth * 0.55, look.worn, look.wornAlpha);
}

void Crown(cairo_t* cr, double x, double y, double r, Rgb leaf, Random& rng) {
  // Flat tones only: a gradient per crown would cost more than the rest of
  // the ground together.
  constexpr double kTau = 6.283185307179586;
  // The shadow reaches furthest, 1.3 r to the right. A crown painted into a Fringe stamp must fit
  // its half size of 1.9 times the clump's: a radius of 1.35 times reaches 1.755.
  art::Ellipse(cr, x + r * 0.25, y + r * 0.35, r * 1.05, r * 0.8);
  art::SetRgb(cr, {0, 0, 0}, 0.25);
  cairo_fill(cr);
  const double turn = rng.Uniform(0, kTau);
  // The balls are drawn from rng once and reused, so outline, dark leaf and lit leaf line up.
  double balls[5][3];
  for (int i = 0; i < 5; ++i) {
    const double a = turn + i * kTau / 5;
    balls[i][0] = x + r * 0.45 * std::cos(a);
    balls[i][1] = y + r * 0.4 * std::sin(a);
    balls[i][2] = r * rng.Uniform(0.48, 0.6);
  }
  const auto path = [&](double dx, double dy, double grow) {
    cairo_new_path(cr);
    for (const auto& b : balls) {
      // Without a new sub-path, cairo would join each circle to the next with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, b[0] + dx, b[1] + dy, b[2] * grow, 0, kTau);
    }
  };
  path(0, 0, 1.06);
  art::SetRgb(cr, art::kInk, 0.55);
  cairo_fill(cr);
  path(0, 0, 1);
  art::SetRgb(cr, art::Darker(leaf, 0.25));
  cairo_fill(cr);
  // Shrunk and shifted up and left, the lit layer leaves the darker one showing at the lower
  // right.
  path(-r * 0.08, -r * 0.1, 0.82);
  art::SetRgb(cr, leaf);
  cairo_fill(cr);
  art::Circle(cr, x - r * 0.3, y - r * 0.3, r * 0.22);
  art::SetRgb(cr, art::Lighter(leaf, 0.35), 0.55);
  cairo_fill(cr);
}

void StrewRoads(cairo_t* cr, const Field& f, Random& rng, const Strewn& look) {
  const double r = f.ppu * look.gritRadius;
  AlongRoads(f, rng, look.gritPerUnit, look.gritHalf, [&](double x, double y) {
    art::Circle(cr, x, y, r * rng.Uniform(0.5, look.gritGrow));
    art::SetRgb(cr, rng.OneIn(2) ? look.gritLight : look.gritDark, look.gritAlpha);
    cairo_fill(cr);
  });
  // Pebbles come after the grit so that they lie on top of it.
  AlongRoads(f, rng, look.stonesPerUnit, look.stoneHalf, [&](double x, double y) {
    const double rx = f.ppu * rng.Uniform(0.03, look.stoneMax), ry = rx * rng.Uniform(0.6, 0.85);
    Pebble(cr, x, y, rx, ry, art::Mix(look.stoneA, look.stoneB, rng.Uniform(0, 1)));
  });
}

// Shadow and gleam scale with alpha too, so a faint pebble fades as a whole.
void Pebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb stone, double alpha) {
  art::Ellipse(cr, x + rx * 0.25, y + ry * 0.35, rx, ry);
  art::SetRgb(cr, art::Darker(stone, 0.55), 0.5 * alpha);
  cairo_fill(cr);
  art::Ellipse(cr, x, y, rx, ry);
  art::SetRgb(cr, stone, alpha);
  cairo_fill(cr);
  art::Ellipse(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.25);
  art::SetRgb(cr, {1, 1, 1}, 0.5 * alpha);
  cairo_fill(cr);
}

void Tuft(cairo_t* cr, double x, double y, double size, Rgb c, double alpha, double widthPx) {
  for (int b = -1; b <= 1; ++b) {
    cairo_move_to(cr, x + b * size * 0.25, y);
    // For size 10 the middle blade rises 11 pixels straight up, and the outer ones end 8 up and 6
    // to the side.
    cairo_line_to(cr, x + b * size * 0.6, y - size * (b == 0 ? 1.1 : 0.8));
  }
  art::SetRgb(cr, c, alpha);
  cairo_set_line_width(cr, widthPx);
  cairo_stroke(cr);
}

}  // namespace content::ground
