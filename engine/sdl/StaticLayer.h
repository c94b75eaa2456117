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
// the spots) lead the drawing order. The longest leading run of sprites drawn the same in this
// frame as in the last one is drawn once into the kept picture, which then stands for all of
// them, the camera's background with them, in one copy; what follows is drawn over it as
// before. A frame whose leading sprites differ in anything that shows (a sprite added, taken
// away, shown or hidden, moved by the camera or by itself, tinted, turned, a new texture, the
// screen's size or background) is drawn afresh from what stayed the same; what moves every
// frame never enters the picture, so it is not redrawn every frame.
class StaticLayer {
 public:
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
  std::vector<SpriteDraw> last_;  // the last frame's run
  Frame lastFrame_;
  std::vector<SpriteDraw> held_;  // what the picture shows
  Frame heldFrame_;
};

}  // namespace engine
