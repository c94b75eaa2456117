/*
 * Compares the leading sprites of each frame with those of the frame before to find how many a
 * kept picture can stand for. Next() updates an age per place in the drawing order, counts the
 * settled run, then checks whether the held picture still matches. It has to run once per drawn
 * frame, since the ages count calls.
 */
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
         dest.h == o.dest.h && Same(tint, o.tint) && degrees == o.degrees && pivot.x == o.pivot.x &&
         pivot.y == o.pivot.y && flipX == o.flipX && flipY == o.flipY;
}

bool StaticLayer::Frame::operator==(const Frame& o) const {
  return width == o.width && height == o.height && Same(background, o.background) &&
         textures == o.textures;
}

StaticLayer::Plan StaticLayer::Next(const std::vector<SpriteDraw>& run, int width, int height,
                                    Color background, uint64_t textures) {
  const Frame frame{width, height, background, textures};
  // How long each sprite has stayed as it is, at its place in the drawing order.
  const bool sameFrame = frame == lastFrame_;
  ages_.resize(run.size(), 0);
  // With settle_ 1 a sprite first seen in frame 1 has age 0, reaches 1 in frame 2 and enters the
  // picture then; frame 3 reuses it.
  for (size_t i = 0; i < run.size(); ++i)
    ages_[i] =
        sameFrame && i < last_.size() && run[i] == last_[i] ? std::min(ages_[i] + 1, settle_) : 0;
  size_t settled = 0;
  while (settled < run.size() && ages_[settled] >= settle_) ++settled;
  last_ = run;
  lastFrame_ = frame;

  const size_t held = held_.size();
  const bool stillTrue = held > 0 && frame == heldFrame_ && held <= run.size() &&
                         std::equal(held_.begin(), held_.end(), run.begin());
  // A picture still true is kept unless more has settled behind its last sprite.
  if (stillTrue && settled <= held) return {held, false};
  // With nothing settled this empties held_, and the plan is to draw every sprite directly.
  held_.assign(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(settled));
  heldFrame_ = frame;
  return {settled, settled > 0};
}

}  // namespace engine
