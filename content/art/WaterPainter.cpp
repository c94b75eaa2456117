/*
 * Paints a map's water in two passes: PaintWaterBeds lays down streams and marshes, and
 * PaintCrossings later puts a bridge, ford or ruin wherever a road meets them. The caller paints
 * its roads between the two, so that they run over the water and under the crossings, and hands
 * both passes the same look. Courses, roads and half widths are in pixels, while sizes in world
 * units are multiplied by ppu. The random numbers come from one shared generator, so an extra draw
 * anywhere changes what is painted after it.
 */
#include <algorithm>
#include <cmath>

#include "content/art/Battlefield.h"
#include "content/art/LandPainters.h"

namespace content::ground {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Zero for parallel vectors, otherwise the product of the lengths and the sine between them. The
// first factor is widened so that the products are formed in double.
double Cross(engine::Vec2 a, engine::Vec2 b) {
  return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
}

void StrokeCourse(cairo_t* cr, const WaterPx& w, double width, Rgb c, double alpha) {
  const auto& p = w.course;
  // Also keeps p[0] from being read on an empty course.
  if (p.size() < 2) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
  art::SetRgb(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The whole course is one stroke, so a translucent colour doesn't darken where segments join.
  cairo_stroke(cr);
}

// Points every `stepUnits` along a course, with the direction there.
template <typename Fn>
void AlongCourse(const Field& f, const WaterPx& w, double stepUnits, Fn&& fn) {
  // Has to be above zero, or the loop over `d` would not end.
  const double step = stepUnits * f.ppu;
  // Distance into the next segment at which the next point is due, so the spacing runs on evenly
  // round bends.
  double carry = 0;
  for (size_t i = 0; i + 1 < w.course.size(); ++i) {
    const engine::Vec2 a = w.course[i], b = w.course[i + 1];
    const double len = (b - a).Length();
    // A repeated point has no direction and would divide by zero.
    if (len <= 0) continue;
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    for (double d = carry; d < len; d += step) fn(a.x + ux * d, a.y + uy * d, ux, uy);
    // With a step of 10 and a segment of 25, points fall at 0, 10 and 20; fmod(-25, 10) is -5, and
    // adding the step gives 5, so the next point is 5 into the following segment. A segment
    // shorter than `carry` gets no point and just uses up its length.
    carry = std::fmod(carry - len, step);
    if (carry < 0) carry += step;
  }
}

void PaintStream(cairo_t* cr, const Field& f, Random& rng, const WaterPx& w,
                 const WaterLook& look) {
  const double width = 2 * w.halfWidth;
  // Five strokes from wide to narrow, each leaving a margin of the one before it: the dark edge
  // shows 0.05 units beyond the bank, and the bank 0.11 beyond the water.
  StrokeCourse(cr, w, width + 0.32 * f.ppu, art::Darker(look.bank, 0.25), 0.5);
  StrokeCourse(cr, w, width + 0.22 * f.ppu, look.bank, 1);
  StrokeCourse(cr, w, width, look.shallow, 1);
  StrokeCourse(cr, w, width * 0.62, look.deep, 0.85);
  StrokeCourse(cr, w, width * 0.25, art::Darker(look.deep, 0.15), 0.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  AlongCourse(f, w, 0.45, [&](double x, double y, double ux, double uy) {
    const double across = rng.Uniform(-0.7, 0.7) * w.halfWidth,
                 len = rng.Uniform(0.12, 0.3) * f.ppu;
    // (-uy, ux) is the flow turned by a right angle, so `across` moves the mark sideways, at most
    // 0.7 of the half width, which keeps its middle off the banks.
    const double cx = x - uy * across, cy = y + ux * across;
    if (look.frozen) {
      // Cracks in the ice, and the snow blown onto it.
      cairo_move_to(cr, cx, cy);
      for (int k = 0; k < 3; ++k)
        cairo_rel_line_to(cr, rng.Uniform(-0.18, 0.18) * f.ppu, rng.Uniform(-0.18, 0.18) * f.ppu);
      art::SetRgb(cr, look.glint, 0.7);
      cairo_set_line_width(cr, 0.018 * f.ppu);
      cairo_stroke(cr);
      if (rng.OneIn(3)) {
        art::Ellipse(cr, cx, cy, rng.Uniform(0.08, 0.2) * f.ppu, rng.Uniform(0.04, 0.08) * f.ppu);
        art::SetRgb(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
      }
      // Leaves the callback for this point; open water gets a glint along the flow instead.
      return;
    }
    cairo_move_to(cr, cx - ux * len / 2, cy - uy * len / 2);
    cairo_line_to(cr, cx + ux * len / 2, cy + uy * len / 2);
    art::SetRgb(cr, look.glint, 0.55);
    cairo_set_line_width(cr, 0.03 * f.ppu);
    cairo_stroke(cr);
  });
}

// A marsh: pools strung along the course, ringed with mud, lily pads on them.
void PaintMarsh(cairo_t* cr, const Field& f, Random& rng, const WaterPx& w, const WaterLook& look) {
  struct Pool {
    double x, y, rx, ry;
  };
  // Collected before anything is painted, because each layer has to cover all pools before the
  // next begins; pool by pool, the mud of one would hide the water of its neighbour.
  std::vector<Pool> pools;
  AlongCourse(f, w, 0.32, [&](double x, double y, double ux, double uy) {
    const double across = rng.Uniform(-0.35, 0.35) * w.halfWidth;
    pools.push_back({x - uy * across, y + ux * across, w.halfWidth * rng.Uniform(0.4, 0.7),
                     w.halfWidth * rng.Uniform(0.35, 0.6)});
    // Small pools beside the main channel, still within the marsh's width.
    if (rng.OneIn(2)) {
      const double side = (rng.OneIn(2) ? 1 : -1) * rng.Uniform(0.6, 0.8) * w.halfWidth;
      const double r = w.halfWidth * rng.Uniform(0.12, 0.22);
      pools.push_back({x - uy * side, y + ux * side, r, r * 0.75});
    }
  });
  const auto fill = [&](double grow, Rgb c, double alpha) {
    for (const Pool& p : pools) art::Ellipse(cr, p.x, p.y, p.rx + grow, p.ry + grow);
    // All pools form one path, and this rule fills their union: overlaps get the translucent
    // colour once and are not left as holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    art::SetRgb(cr, c, alpha);
    cairo_fill(cr);
  };
  fill(0.2 * f.ppu, art::Darker(look.bank, 0.2), 0.5);
  fill(0.12 * f.ppu, look.bank, 1);
  fill(0, look.shallow, 1);
  fill(-0.3 * w.halfWidth, look.deep, 0.7);
  for (const Pool& p : pools) {
    if (!rng.OneIn(2)) continue;
    const double r = rng.Uniform(0.06, 0.11) * f.ppu, a = rng.Uniform(0, 2 * kPi);
    const double x = p.x + rng.Uniform(-0.5, 0.5) * p.rx, y = p.y + rng.Uniform(-0.5, 0.5) * p.ry;
    cairo_move_to(cr, x, y);
    // The arc leaves out 0.6 radians, about 34 degrees. As the path starts at the centre and
    // closes there, the gap becomes the notch of the leaf.
    cairo_arc(cr, x, y, r, a + 0.5, a + 2 * kPi - 0.1);
    cairo_close_path(cr);
    art::SetRgb(cr, art::Hex(0x4f9a3a));
    cairo_fill_preserve(cr);
    art::SetRgb(cr, art::Hex(0x2f6a2a), 0.8);
    cairo_set_line_width(cr, 0.012 * f.ppu);
    cairo_stroke(cr);
    if (rng.OneIn(3)) {
      art::Circle(cr, x, y, r * 0.35);
      art::SetRgb(cr, rng.OneIn(2) ? art::Hex(0xfff4fa) : art::Hex(0xff9ac8));
      cairo_fill(cr);
    }
  }
}

struct Crossing {
  engine::Vec2 at;
  double angle;  // of the road, in the picture
  double span;   // pixels of water along the road
  // Points into the field's own list, so a crossing mustn't outlive the Field it was found in.
  const WaterPx* water;
};

// Tests every road segment against every water segment and returns the meeting points in pixels.
// Of several close together the first found is kept, with its angle and span.
std::vector<Crossing> FindCrossings(const Field& f) {
  std::vector<Crossing> found;
  for (const WaterPx& w : f.water) {
    for (const auto& road : f.roads) {
      for (size_t i = 0; i + 1 < road.size(); ++i) {
        const engine::Vec2 a = road[i], r = road[i + 1] - road[i];
        for (size_t j = 0; j + 1 < w.course.size(); ++j) {
          const engine::Vec2 c = w.course[j], s = w.course[j + 1] - w.course[j];
          const double denom = Cross(r, s);
          // Parallel segments, and those without length, have no single meeting point and would
          // divide by almost nothing.
          if (std::abs(denom) < 1e-9) continue;
          // Solves a + r * t = c + s * u. With a = (0, 0), r = (10, 0), c = (4, -5) and s = (0,
          // 10), denom is 100, t = 40 / 100 = 0.4 and u = 50 / 100 = 0.5, so they meet at (4, 0).
          const double t = Cross(c - a, s) / denom, u = Cross(c - a, r) / denom;
          // Both ends count as hits, so a crossing right on a bend isn't lost; it turns up for
          // both segments there, and the distance test below drops the second.
          if (t < 0 || t > 1 || u < 0 || u > 1) continue;
          const engine::Vec2 at = a + r * static_cast<float>(t);
          // Roads that share a leg cross there once.
          const bool seen = std::any_of(found.begin(), found.end(), [&](const Crossing& o) {
            return (o.at - at).Length() < 0.3 * f.ppu;
          });
          if (seen) continue;
          const double sine = std::abs(Cross(r, s)) / (r.Length() * s.Length());
          // A slanting road stays over the water for longer. With a half width of 20 the span is
          // 40 at a right angle and 80 at 30 degrees; the floor of 0.35 stops it at about 114 when
          // the two run almost alongside.
          found.push_back({at, std::atan2(r.y, r.x), 2 * w.halfWidth / std::max(sine, 0.35), &w});
        }
      }
    }
  }
  return found;
}

void Planks(cairo_t* cr, double x0, double x1, double half, double step, Rgb wood, Random& rng) {
  for (double x = x0; x < x1; x += step) {
    // The last plank is cut to what is left: a length of 1 with a step of 0.4 gives 0.4, 0.4 and
    // 0.2.
    cairo_rectangle(cr, x, -half, std::min(step, x1 - x), 2 * half);
    art::SetRgb(cr, art::Mix(wood, art::Darker(wood, 0.3), rng.Uniform(0, 0.6)));
    cairo_fill_preserve(cr);
    art::SetRgb(cr, art::Darker(wood, 0.55), 0.8);
    cairo_set_line_width(cr, step * 0.12);
    cairo_stroke(cr);
  }
}

// Works in the frame PaintCrossings sets up: the origin at the crossing, x along the road, y
// across it. `half` is half the length, and `width` likewise reaches from the middle to one side.
// The shadow goes first, then the deck, then rails and posts.
void Bridge(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look, double half,
            double width, bool marsh) {
  const double u = f.ppu;
  const Rgb wood = marsh ? art::Lighter(look.wood, 0.2) : look.wood;
  cairo_rectangle(cr, -half + 0.06 * u, -width + 0.1 * u, 2 * half, 2 * width);
  art::SetRgb(cr, {0, 0, 0}, 0.3);
  cairo_fill(cr);
  Planks(cr, -half, half, width, 0.16 * u, wood, rng);
  const Rgb rail = art::Darker(wood, 0.45);
  for (double side : {-1.0, 1.0}) {
    if (!marsh) {
      cairo_move_to(cr, -half, side * width);
      cairo_line_to(cr, half, side * width);
      art::SetRgb(cr, rail);
      cairo_set_line_width(cr, 0.08 * u);
      cairo_stroke(cr);
    }
    // The extra pixel lets in a post that rounding puts slightly past the far end.
    for (double x = -half; x <= half + 1; x += 0.45 * u) {
      if (marsh) {
        art::Circle(cr, x, side * (width + 0.04 * u), 0.05 * u);
      } else {
        cairo_rectangle(cr, x - 0.06 * u, side * width - 0.06 * u, 0.12 * u, 0.12 * u);
      }
      art::SetRgb(cr, art::Darker(rail, 0.2));
      cairo_fill(cr);
    }
  }
}

void Ford(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look, double half,
          double width) {
  const double u = f.ppu;
  // Shallow enough to see the road under it, deep enough to see it at once.
  cairo_rectangle(cr, -half, -width - 0.03 * u, 2 * half, 2 * width + 0.06 * u);
  // Partly transparent, so it depends on the road having been painted already.
  art::SetRgb(cr, art::Mix(look.shallow, look.deep, 0.3), 0.7);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x = -half + 0.12 * u; x < half; x += 0.22 * u) {
    const double y = rng.Uniform(-0.8, 0.2) * width;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.Uniform(-0.03, 0.03) * u, y + rng.Uniform(0.15, 0.35) * u);
    art::SetRgb(cr, look.glint, 0.6);
    cairo_set_line_width(cr, 0.03 * u);
    cairo_stroke(cr);
  }
  // Stepping stones along both edges of the road.
  for (double side : {-1.0, 1.0})
    for (double x = -half + 0.1 * u; x < half - 0.05 * u; x += 0.3 * u)
      Pebble(cr, x, side * (width - 0.14 * u), 0.12 * u, 0.08 * u, art::Hex(0xb4ada0));
}

// An old stone bridge, its middle fallen in: the water shows through the gap
// between its broken ends, and three planks are laid over it.
void Broken(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look, double half,
            double width) {
  // Half the width of the hole: at most 0.32 units, and on a short bridge 0.32 of its half length,
  // so most of each end remains standing.
  const double u = f.ppu, gap = std::min(half * 0.32, 0.32 * u);
  const Rgb stone = art::Hex(0x9a968c), parapet = art::Hex(0xbab4a6);
  cairo_rectangle(cr, -half + 0.06 * u, -width + 0.1 * u, 2 * half, 2 * width);
  art::SetRgb(cr, {0, 0, 0}, 0.3);
  cairo_fill(cr);
  cairo_rectangle(cr, -gap - 0.05 * u, -width, 2 * gap + 0.1 * u, 2 * width);
  art::SetRgb(cr, look.shallow);
  cairo_fill(cr);
  cairo_rectangle(cr, -gap - 0.05 * u, -width * 0.7, 2 * gap + 0.1 * u, 1.4 * width);
  art::SetRgb(cr, look.deep, 0.85);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    // Each half from the bank to its broken, jagged end.
    const double outer = side * half, inner = side * gap;
    cairo_move_to(cr, outer, -width);
    for (int k = 0; k <= 6; ++k) {
      const double y = -width + k * width / 3;
      // Seven points from one side to the other, `width` / 3 apart. Each offset is multiplied by
      // `side` and so points away from the gap: the teeth bite into the stone, by up to 0.13
      // units, and never narrow the hole.
      cairo_line_to(cr, inner + side * (k % 2 ? 0.08 : 0.0) * u + side * rng.Uniform(0, 0.05) * u,
                    y);
    }
    cairo_line_to(cr, outer, width);
    cairo_close_path(cr);
    art::SetRgb(cr, stone);
    cairo_fill_preserve(cr);
    art::SetRgb(cr, art::Darker(stone, 0.5), 0.9);
    cairo_set_line_width(cr, 0.02 * u);
    cairo_stroke(cr);
    // On the left half `outer` is the smaller value and on the right half `inner`, so the bounds
    // are sorted before stepping.
    for (double x = std::min(outer, inner); x < std::max(outer, inner) - 0.1 * u; x += 0.22 * u)
      for (double y = -width; y < width - 0.05 * u; y += 0.2 * u) {
        cairo_rectangle(cr, x, y, 0.22 * u, 0.2 * u);
        art::SetRgb(cr, art::Darker(stone, 0.35), 0.5);
        cairo_set_line_width(cr, 0.014 * u);
        cairo_stroke(cr);
      }
    for (double edge : {-1.0, 1.0}) {
      const double from = outer, to = inner + side * 0.12 * u;
      // The parapet stops 0.12 units short of the gap; min and abs give a positive width on both
      // halves.
      cairo_rectangle(cr, std::min(from, to), edge * width - 0.07 * u, std::abs(to - from),
                      0.14 * u);
      art::SetRgb(cr, parapet);
      cairo_fill_preserve(cr);
      art::SetRgb(cr, art::Darker(stone, 0.5), 0.8);
      cairo_set_line_width(cr, 0.015 * u);
      cairo_stroke(cr);
    }
  }
  // Fallen stones in the water beside the gap.
  for (int i = 0; i < 4; ++i)
    Pebble(cr, rng.Uniform(-gap, gap),
           (rng.OneIn(2) ? 1 : -1) * (width + rng.Uniform(0.1, 0.3) * u),
           rng.Uniform(0.07, 0.12) * u, rng.Uniform(0.05, 0.08) * u, stone);
  const Rgb wood = art::Darker(look.wood, 0.1);
  for (double y : {-0.55, 0.0, 0.55}) {
    // Saved for each plank, as the shifts and small turns would otherwise add up from one to the
    // next.
    cairo_save(cr);
    cairo_translate(cr, 0, y * width);
    cairo_rotate(cr, rng.Uniform(-0.06, 0.06));
    // The plank reaches 0.2 units past the gap on both sides, more than the 0.13 the broken edge
    // can draw back, so its ends rest on stone.
    cairo_rectangle(cr, -gap - 0.2 * u, -width * 0.2, 2 * gap + 0.4 * u, width * 0.4);
    art::SetRgb(cr, art::Mix(wood, art::Darker(wood, 0.3), rng.Uniform(0, 0.6)));
    cairo_fill_preserve(cr);
    art::SetRgb(cr, art::Darker(wood, 0.6));
    cairo_set_line_width(cr, 0.02 * u);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace

// Anything that isn't a marsh is painted as a stream. Where two waters overlap, the later one in
// the list lies on top.
void PaintWaterBeds(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look) {
  for (const WaterPx& w : f.water) {
    if (w.kind == Water::Kind::Marsh) {
      PaintMarsh(cr, f, rng, w, look);
    } else {
      PaintStream(cr, f, rng, w, look);
    }
  }
}

void PaintCrossings(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look) {
  // Half the drawn road plus a small margin, so a crossing covers the road's edges.
  const double width = (kRoadDrawnWidth / 2 + 0.04) * f.ppu;
  for (const Crossing& c : FindCrossings(f)) {
    cairo_save(cr);
    // Moves the origin to the crossing and turns x along the road, which lets the painters work as
    // if the road ran level; the restore at the end undoes it before the next crossing.
    cairo_translate(cr, c.at.x, c.at.y);
    cairo_rotate(cr, c.angle);
    // Adds 0.3 units of bank at either end. A ford adds 0.08 instead, to stay close to the water,
    // and the broken bridge 0.25 more.
    const double half = c.span / 2 + 0.3 * f.ppu;
    switch (c.water->crossing) {
      case Water::Crossing::Bridge:
        // A marsh's boardwalk spans only its deep channel; the road runs on
        // over the mud at either end.
        if (c.water->kind == Water::Kind::Marsh) {
          Bridge(cr, f, rng, look, c.span * 0.3 + 0.15 * f.ppu, width * 0.92, true);
        } else {
          Bridge(cr, f, rng, look, half, width, false);
        }
        break;
      case Water::Crossing::Ford:
        Ford(cr, f, rng, look, c.span / 2 + 0.08 * f.ppu, width);
        break;
      case Water::Crossing::Broken:
        Broken(cr, f, rng, look, half + 0.25 * f.ppu, width);
        break;
    }
    cairo_restore(cr);
  }
}

}  // namespace content::ground
