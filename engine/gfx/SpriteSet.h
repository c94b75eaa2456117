#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/math/Vec.h"

namespace engine {

// One drawable picture. The pivot is the point that sits on the object's
// position, as a fraction of the image with (0, 0) at the top left.
// `sliceBorder` is the frame width in pixels of a 9-slice picture: corners
// keep their size and the rest stretches.
struct SpriteAsset {
  Bitmap image;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  int sliceBorder = 0;

  // Size in world units when drawn at its own resolution.
  Vec2 worldSize() const {
    return {static_cast<float>(image.width) / pixelsPerUnit,
            static_cast<float>(image.height) / pixelsPerUnit};
  }
};

// Every picture the renderer can draw, by the names SpriteRenderer and Image
// use. Content fills it at start-up and registers it with
// engine.SetService<SpriteSet>(...); entries never move, so the renderer may
// keep pointers to them.
class SpriteSet {
 public:
  // Replaces a sprite of the same name.
  void Add(std::string name, SpriteAsset asset);
  const SpriteAsset* Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  size_t size() const { return sprites_.size(); }
  // Bumped by every Add, so caches of uploaded textures know to look again.
  unsigned version() const { return version_; }

 private:
  std::map<std::string, SpriteAsset, std::less<>> sprites_;
  unsigned version_ = 0;
};

}  // namespace engine
