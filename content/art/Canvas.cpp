/*
 * Gives painters a Cairo surface in world or interface units and turns the drawing into a finished
 * sprite. Painters draw on the main context and, where needed, on the under and over layers, which
 * are created on first use. Finish then grows an ink outline, adds a blurred shadow, stacks the
 * layers and lets ToImage convert premultiplied pixels to straight alpha. Outline and shadow are
 * written into the main surface itself, so Finish is to be called once per canvas.
 */
#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace content::art {

namespace {

// Two box passes per axis of a running-sum blur approximate a Gaussian.
void BlurLine(uint8_t* p, int len, int step, int radius, std::vector<int>& line) {
  // Reads from a copy because p is overwritten as the window slides. Outside the line counts as
  // zero while the divisor stays 2 * radius + 1, so the ends fade: 90, 90, 90 with radius 1
  // becomes 60, 90, 60.
  line.resize(len);
  for (int i = 0; i < len; ++i) line[i] = p[i * step];
  int sum = 0, span = 2 * radius + 1;
  for (int i = 0; i <= radius && i < len; ++i) sum += line[i];
  for (int i = 0; i < len; ++i) {
    p[i * step] = static_cast<uint8_t>(sum / span);
    if (i + radius + 1 < len) sum += line[i + radius + 1];
    if (i - radius >= 0) sum -= line[i - radius];
  }
}

void BlurA8(uint8_t* data, int w, int h, int stride, int radius) {
  if (radius <= 0) return;
  std::vector<int> line;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) BlurLine(data + y * stride, w, 1, radius, line);
    for (int x = 0; x < w; ++x) BlurLine(data + x, h, stride, radius, line);
  }
}

}  // namespace

// Drawing units are world units, with the origin at the pivot and y growing downwards. Sizes round
// to whole pixels, at least 1: 1.4 x 1.6 units at 100 pixels per unit give 140 x 160, and a pivot
// of (0.5, 0.5) puts the origin at (70, 80).
Canvas Canvas::World(double widthUnits, double heightUnits, float pixelsPerUnit, float pivotX,
                     float pivotY) {
  int w = std::max(1, static_cast<int>(std::lround(widthUnits * pixelsPerUnit)));
  int h = std::max(1, static_cast<int>(std::lround(heightUnits * pixelsPerUnit)));
  return Canvas(w, h, pixelsPerUnit, w * pivotX, h * pivotY, pivotX, pivotY, pixelsPerUnit);
}

// Drawing units are reference pixels from the top left; the central pivot is only recorded for the
// sprite. At 150 pixels per unit the scale is 1.5, so a width of 200 becomes 300.
Canvas Canvas::Ui(double widthRef, double heightRef, float pixelsPerUnit) {
  double s = pixelsPerUnit / 100.0;
  int w = std::max(1, static_cast<int>(std::lround(widthRef * s)));
  int h = std::max(1, static_cast<int>(std::lround(heightRef * s)));
  return Canvas(w, h, s, 0, 0, 0.5f, 0.5f, pixelsPerUnit);
}

Canvas::Canvas(int width, int height, double scale, double originX, double originY, float pivotX,
               float pivotY, float pixelsPerUnit)
    : width_(width),
      height_(height),
      scale_(scale),
      originX_(originX),
      originY_(originY),
      pivotX_(pivotX),
      pivotY_(pivotY),
      pixelsPerUnit_(pixelsPerUnit) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  // Translating before scaling keeps the origin in pixels.
  cairo_translate(cr_, originX, originY);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// Leaves nulls behind, so the source's destructor frees nothing.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      underSurface_(std::exchange(other.underSurface_, nullptr)),
      underCr_(std::exchange(other.underCr_, nullptr)),
      overSurface_(std::exchange(other.overSurface_, nullptr)),
      overCr_(std::exchange(other.overCr_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      scale_(other.scale_),
      originX_(other.originX_),
      originY_(other.originY_),
      pivotX_(other.pivotX_),
      pivotY_(other.pivotY_),
      pixelsPerUnit_(other.pixelsPerUnit_) {}

Canvas::~Canvas() {
  for (cairo_t* c : {cr_, underCr_, overCr_}) {
    if (c) cairo_destroy(c);
  }
  for (cairo_surface_t* s : {surface_, underSurface_, overSurface_}) {
    if (s) cairo_surface_destroy(s);
  }
}

// Fills the members passed by reference on the first call. Transform, join and cap must match the
// constructor's, or shapes on the layers would not line up with the body.
cairo_t* Canvas::Layer(cairo_surface_t*& surface, cairo_t*& cr) {
  if (!cr) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr = cairo_create(surface);
    cairo_translate(cr, originX_, originY_);
    cairo_scale(cr, scale_, scale_);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  }
  return cr;
}

cairo_t* Canvas::under() {
  return Layer(underSurface_, underCr_);
}
cairo_t* Canvas::over() {
  return Layer(overSurface_, overCr_);
}

Sprite Canvas::Finish(const Look& look, int sliceBorder) {
  cairo_surface_flush(surface_);
  cairo_surface_t* result = surface_;
  // The extra reference lets the code below release result the same way whether it is the canvas's
  // own surface or a new composite.
  cairo_surface_reference(result);

  double outlinePx = look.outline * scale_;
  if (outlinePx > 0.05) {
    // The outline is the silhouette grown by a disc and filled with ink under
    // the body, so it follows every shape the painter drew.
    uint8_t* data = cairo_image_surface_get_data(result);
    int stride = cairo_image_surface_get_stride(result);
    std::vector<float> alpha(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        uint32_t px;
        std::memcpy(&px, data + y * stride + x * 4, 4);
        alpha[y * width_ + x] = (px >> 24) / 255.0f;
      }
    }
    // Growth reads alpha and writes grown; working in place would spread pixels that had already
    // grown.
    std::vector<float> grown = alpha;
    int reach = static_cast<int>(std::ceil(outlinePx + 0.5));
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        // A disc with a soft edge: for an outline of 2 pixels, offsets up to 1.5 away count fully,
        // 2 counts half, and 2.5 or more not at all.
        float weight =
            std::clamp(static_cast<float>(outlinePx + 0.5 - std::hypot(dx, dy)), 0.0f, 1.0f);
        if (weight <= 0 || (dx == 0 && dy == 0)) continue;
        int x0 = std::max(0, -dx), x1 = std::min(width_, width_ - dx);
        for (int y = std::max(0, -dy); y < std::min(height_, height_ - dy); ++y) {
          const float* src = &alpha[(y + dy) * width_ + dx];
          float* dst = &grown[y * width_];
          for (int x = x0; x < x1; ++x) dst[x] = std::max(dst[x], src[x] * weight);
        }
      }
    }
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // Ink fills only what the body leaves open, as if painted beneath it: full growth over
        // alpha 0.25 gives 0.75.
        float a = alpha[y * width_ + x], ink = grown[y * width_ + x] * (1 - a);
        if (ink <= 0) continue;
        uint32_t px;
        std::memcpy(&px, data + y * stride + x * 4, 4);
        // Pixels are premultiplied, so each channel gains colour times ink. The cap at 255 stops a
        // sum from carrying into the next channel's bits.
        auto add = [ink](uint32_t v, double c) {
          return static_cast<uint32_t>(std::min(255.0, v + c * ink * 255.0 + 0.5));
        };
        const Rgb& o = look.outlineColour;
        px = add(px >> 24, 1.0) << 24 | add((px >> 16) & 0xff, o.r) << 16 |
             add((px >> 8) & 0xff, o.g) << 8 | add(px & 0xff, o.b);
        std::memcpy(data + y * stride + x * 4, &px, 4);
      }
    }
    cairo_surface_mark_dirty(result);
  }

  // Runs after the outline, so the inked shape casts the shadow.
  if (look.shadowAlpha > 0) {
    // The shadow is soft, so it is blurred at half resolution and scaled back up.
    cairo_surface_flush(result);
    uint8_t* data = cairo_image_surface_get_data(result);
    int stride = cairo_image_surface_get_stride(result);
    int dx = static_cast<int>(std::lround(look.shadowX * scale_));
    int dy = static_cast<int>(std::lround(look.shadowY * scale_));
    int sw = width_ / 2 + 2, sh = height_ / 2 + 2;
    std::vector<uint8_t> small(static_cast<size_t>(sw) * sh, 0);
    auto alphaAt = [&](int x, int y) -> int {
      if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
      uint32_t px;
      std::memcpy(&px, data + y * stride + x * 4, 4);
      return static_cast<int>(px >> 24);
    };
    for (int y = 0; y < sh; ++y) {
      for (int x = 0; x < sw; ++x) {
        // Subtracting the offset finds the source pixels whose shadow falls here: with dx = 4,
        // small column 5 averages source columns 6 and 7.
        int sx = 2 * x - dx, sy = 2 * y - dy;
        int sum =
            alphaAt(sx, sy) + alphaAt(sx + 1, sy) + alphaAt(sx, sy + 1) + alphaAt(sx + 1, sy + 1);
        small[y * sw + x] = static_cast<uint8_t>(sum / 4);
      }
    }
    BlurA8(small.data(), sw, sh, sw, static_cast<int>(std::lround(look.shadowBlur * scale_ * 0.3)));
    auto strength = static_cast<int>(look.shadowAlpha * 256);
    for (int y = 0; y < height_; ++y) {
      // Even pixels read one small sample and odd ones average two neighbours: x = 5 uses columns
      // 2 and 3.
      int y0 = y / 2, y1 = std::min(sh - 1, y0 + (y & 1));
      for (int x = 0; x < width_; ++x) {
        int x0 = x / 2, x1 = std::min(sw - 1, x0 + (x & 1));
        int sa = (small[y0 * sw + x0] + small[y0 * sw + x1] + small[y1 * sw + x0] +
                  small[y1 * sw + x1]) /
                 4 * strength / 256;
        if (sa == 0) continue;
        uint32_t px;
        std::memcpy(&px, data + y * stride + x * 4, 4);
        uint32_t a = px >> 24;
        // The shadow lies behind the body, so only the uncovered share gains alpha: sa = 69 over
        // alpha 155 adds 69 * 100 / 255 = 27, and an opaque pixel gains nothing.
        uint32_t add = static_cast<uint32_t>(sa) * (255 - a) / 255;
        px = (px & 0x00ffffffu) | ((a + add) << 24);  // black adds alpha only
        std::memcpy(data + y * stride + x * 4, &px, 4);
      }
    }
    cairo_surface_mark_dirty(result);
  }

  // The extra layers join after the effects, so they get neither outline nor shadow, and the
  // body's shadow falls on the under layer.
  if (underSurface_ || overSurface_) {
    cairo_surface_t* all = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* c = cairo_create(all);
    for (cairo_surface_t* layer : {underSurface_, result, overSurface_}) {
      if (!layer) continue;
      cairo_surface_flush(layer);
      cairo_set_source_surface(c, layer, 0, 0);
      cairo_paint(c);
    }
    cairo_destroy(c);
    cairo_surface_destroy(result);
    result = all;
  }

  Sprite s;
  s.image = ToImage(result);
  cairo_surface_destroy(result);
  s.pivotX = pivotX_;
  s.pivotY = pivotY_;
  s.pixelsPerUnit = pixelsPerUnit_;
  s.sliceBorder = sliceBorder;
  return s;
}

engine::Bitmap ToImage(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  engine::Bitmap img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t px;
      std::memcpy(&px, data + y * stride + x * 4, 4);
      uint32_t a = px >> 24;
      uint8_t* o = img.Pixel(x, y);
      // Zero alpha would divide by zero below; such pixels stay as the new bitmap holds them.
      if (a == 0) continue;
      // Undoes the premultiplication, adding a / 2 to round to nearest: 64 at alpha 128 gives
      // 16384 / 128 = 128. The cap covers a channel that is larger than its alpha.
      auto un = [a](uint32_t c) {
        return static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
      };
      o[0] = un((px >> 16) & 0xff);
      o[1] = un((px >> 8) & 0xff);
      o[2] = un(px & 0xff);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return img;
}

}  // namespace content::art
