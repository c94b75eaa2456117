#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A CPU-side picture: 8-bit RGBA, rows top to bottom, no padding, straight
// (not premultiplied) alpha. Procedural art is painted into these at start-up
// and the renderer uploads them as textures.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  bool empty() const { return width == 0 || height == 0; }
  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

}  // namespace engine
