#include "engine/sdl/StaticLayer.h"

#include <algorithm>

namespace engine {

namespace {
bool Same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

bool SpriteDraw::operator==(const SpriteDraw& o) const {
  return texture == o.texture && dest.x == o.dest.x && dest.y == o.dest.y && dest.w == o.dest.w &&
         dest.h == o.dest.h && Same(tint, o.tint) && degrees == o.degrees &&
         pivot.x == o.pivot.x && pivot.y == o.pivot.y && flipX == o.flipX && flipY == o.flipY;
}

bool StaticLayer::Frame::operator==(const Frame& o) const {
  return width == o.width && height == o.height && Same(background, o.background) &&
         textures == o.textures;
}

StaticLayer::Plan StaticLayer::Next(const std::vector<SpriteDraw>& run, int width, int height,
                                    Color background, uint64_t textures) {
  const Frame frame{width, height, background, textures};
  // The sprites that stayed as they were since the last frame.
  size_t stable = 0;
  if (frame == lastFrame_) {
    const size_t n = std::min(run.size(), last_.size());
    while (stable < n && run[stable] == last_[stable]) ++stable;
  }
  last_ = run;
  lastFrame_ = frame;

  const size_t held = held_.size();
  const bool stillTrue = held > 0 && frame == heldFrame_ && held <= run.size() &&
                         std::equal(held_.begin(), held_.end(), run.begin());
  // A picture still true is kept unless more has settled behind its last sprite.
  if (stillTrue && stable <= held) return {held, false};
  held_.assign(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(stable));
  heldFrame_ = frame;
  return {stable, stable > 0};
}

}  // namespace engine
