/*
 * Draws the sprites whose names match a prefix list onto one sheet for viewing by eye. The name
 * list is settled first, since its length fixes the sheet's height before the surface is created.
 * Background, cell frames, sprites and labels then go onto a single Cairo context in that order,
 * and ToSurface turns each non-empty image into the form Cairo draws. The result is saved as PNG,
 * and the return value reports whether that write succeeded.
 */
#include "content/art/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace content {

namespace {

// A premultiplied copy of the sprite that Cairo can draw.
cairo_surface_t* ToSurface(const engine::Bitmap& img) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.Pixel(x, y);
      uint32_t a = p[3];
      // Adding 127 rounds to nearest: c = 200 with a = 128 gives 25727 / 255 = 100. Cairo expects
      // colour already multiplied by alpha.
      auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
      // ARGB32 is a native-endian 32-bit word, so the pixel is packed by shifts and not byte by
      // byte.
      uint32_t px = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
      std::memcpy(data + y * stride + x * 4, &px, 4);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace

bool WriteContactSheet(const ArtLibrary& art, const std::string& path, std::string_view prefixes,
                       int cellPx, int columns) {
  std::vector<std::string> names;
  std::vector<std::string_view> wanted;
  // The <= lets an empty list still yield one empty prefix, which every name starts with. "a,b"
  // gives "a", then "b" from at = 2, and stops at 4.
  for (size_t at = 0; at <= prefixes.size();) {
    size_t comma = std::min(prefixes.find(',', at), prefixes.size());
    wanted.push_back(prefixes.substr(at, comma - at));
    at = comma + 1;
  }
  for (const std::string& n : art.Names()) {
    if (std::any_of(wanted.begin(), wanted.end(), [&](auto p) { return n.starts_with(p); })) {
      names.push_back(n);
    }
  }
  const int label = 14;
  // Rounds up: 25 names in 12 columns need (25 + 11) / 12 = 3 rows. With no names one row remains,
  // so the sheet keeps a height. `columns` must be positive.
  int rows = std::max<int>(1, (static_cast<int>(names.size()) + columns - 1) / columns);
  int w = columns * cellPx, h = rows * (cellPx + label);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.36, 0.6, 0.3);
  cairo_paint(cr);
  for (int y = 0; y < h; y += 16) {
    for (int x = (y / 16) % 2 * 16; x < w; x += 32) {
      cairo_rectangle(cr, x, y, 16, 16);
    }
  }
  cairo_set_source_rgb(cr, 0.4, 0.64, 0.33);
  cairo_fill(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  for (size_t i = 0; i < names.size(); ++i) {
    const Sprite* sp = art.Find(names[i]);
    int cx = static_cast<int>(i % columns) * cellPx;
    int cy = static_cast<int>(i / columns) * (cellPx + label);
    cairo_rectangle(cr, cx + 0.5, cy + 0.5, cellPx - 1, cellPx + label - 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (!sp->image.empty()) {
      cairo_surface_t* s = ToSurface(sp->image);
      // Never enlarges; a 288 pixel side in a 150 pixel cell gives 144 / 288 = 0.5.
      double k = std::min(1.0, (cellPx - 6.0) / std::max(sp->image.width, sp->image.height));
      cairo_save(cr);
      cairo_translate(cr, cx + (cellPx - sp->image.width * k) / 2,
                      cy + (cellPx - sp->image.height * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(s);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, cx + 3, cy + cellPx + label - 3);
    cairo_show_text(cr, names[i].c_str());
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace content
