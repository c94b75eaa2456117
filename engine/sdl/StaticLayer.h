#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/sdl/DrawOps.h"

struct SDL_Texture;

namespace engine {

// One sprite exactly as the world pass puts it on the screen.
struct SpriteDraw {
  SDL_Texture* texture = nullptr;
  PixelRect dest;
  Color tint;
  float degrees = 0;
  Vec2 pivot;
  bool flipX = false, flipY = false;
  bool operator==(const SpriteDraw& o) const;
};

// Decides which of the world's first sprites come from a picture kept from earlier frames.
//
// The world is drawn back to front, so the sprites at the back (the ground, its decorations,
// the spots) lead the drawing order. The longest leading run of sprites drawn the same for the
// last `settle` frames is drawn once into the kept picture, which then stands for all of them,
// the camera's background with them, in one copy; what follows is drawn over it as before. A
// frame whose kept sprites differ in anything that shows (a sprite added, taken away, shown or
// hidden, moved by the camera or by itself, tinted, turned, a new texture, the screen's size or
// background) draws the picture again at once from what has settled. What moves every frame
// never enters the picture, and what changes now and then (road arrows stepping along, a tower
// turning to aim) stays out of it until it has been still for `settle` frames, so the picture
// is not drawn again for every step.
class StaticLayer {
 public:
  explicit StaticLayer(int settle = 1) : settle_(settle < 1 ? 1 : settle) {}
  struct Plan {
    size_t kept = 0;      // leading sprites the picture stands for (0: draw them all directly)
    bool redraw = false;  // the picture must be drawn again from them first
  };
  // `run`: this frame's leading sprites, in drawing order. `textures` changes whenever a
  // texture the sprites may use was destroyed, so a new one at the same address is not
  // mistaken for it.
  Plan Next(const std::vector<SpriteDraw>& run, int width, int height, Color background,
            uint64_t textures);
  // The picture lost its pixels (the renderer's targets were reset) or could not be made.
  void Drop() { held_.clear(); }
  size_t kept() const { return held_.size(); }

 private:
  struct Frame {
    int width = 0, height = 0;
    Color background;
    uint64_t textures = 0;
    bool operator==(const Frame& o) const;
  };
  int settle_;
  std::vector<SpriteDraw> last_;  // the last frame's run
  std::vector<int> ages_;         // frames each of it has been drawn the same, up to settle_
  Frame lastFrame_;
  std::vector<SpriteDraw> held_;  // what the picture shows
  Frame heldFrame_;
};

}  // namespace engine
