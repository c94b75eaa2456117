#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/math/Vec.h"

namespace engine {

// One drawable picture. The pivot is the point that sits on the object's
// position, as a fraction of the image with (0, 0) at the top left.
// `sliceBorder` is the frame width in pixels of a 9-slice picture: corners
// keep their size and the rest stretches. `frameInset` is how far in from the
// picture's edge its drawn frame ends (0: no frame): what is written on a
// framed picture stays inside that.
struct SpriteAsset {
  Bitmap image;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  int sliceBorder = 0;
  int frameInset = 0;

  // Size in world units when drawn at its own resolution.
  Vec2 worldSize() const {
    return {static_cast<float>(image.width) / pixelsPerUnit,
            static_cast<float>(image.height) / pixelsPerUnit};
  }
};

// Makes a sprite's picture when it is first needed. Called at most once at a
// time per sprite, from whichever thread asks first; a maker must give the
// same picture every time, because a sprite whose pixels were released is
// made again when they are needed again.
using SpriteMaker = std::function<SpriteAsset()>;

// Every picture the renderer can draw, by the names SpriteRenderer and Image
// use. Content fills it at start-up and registers it with
// engine.SetService<SpriteSet>(...); entries never move, so the renderer may
// keep pointers to them.
//
// A sprite is either given whole (Add) or made on first use (AddMade), so
// pictures nothing shows are never painted. Once a made sprite is uploaded
// the renderer may release its pixels: its size and pivot stay, and the
// pixels come back from the maker if they are asked for again.
// Find and Pixels may be called from any thread; Add, AddMade and
// ReleasePixels from one (the thread that owns the set).
class SpriteSet {
 public:
  SpriteSet() = default;
  SpriteSet(const SpriteSet&) = delete;
  SpriteSet& operator=(const SpriteSet&) = delete;

  // Replaces a sprite of the same name.
  void Add(std::string name, SpriteAsset asset);
  void AddMade(std::string name, SpriteMaker make);

  // nullptr when no sprite has that name. A made sprite is made here on first
  // use; its image keeps its size but may hold no pixels (see Pixels).
  const SpriteAsset* Find(std::string_view name) const;
  // Like Find, but the image's pixels are there (made again if released).
  const SpriteAsset* Pixels(std::string_view name) const;
  // Drops the pixels of a made sprite (keeping its size); given sprites keep
  // theirs, since nothing could bring them back. True when pixels were dropped.
  bool ReleasePixels(std::string_view name) const;
  // Makes these sprites now if they are not made yet, on `threads` threads
  // (this one among them), so a scene about to be drawn finds its pictures
  // made. Unknown names are skipped.
  void Prepare(const std::vector<std::string>& names, unsigned threads = 1) const;

  std::vector<std::string> Names() const;
  size_t size() const;
  // True when the sprite is given or already made (its pixels may be released).
  bool IsMade(std::string_view name) const;
  // Bytes of pixels held on the CPU side now.
  size_t PixelBytes() const;
  // Bumped by every Add and AddMade.
  unsigned version() const { return version_; }
  // Bumped when this name's sprite is replaced, so a cache of uploaded
  // textures knows which of its textures are stale. 0 for unknown names.
  unsigned Revision(std::string_view name) const;

 private:
  struct Entry {
    SpriteAsset asset;
    SpriteMaker make;  // empty for given sprites
    unsigned revision = 0;
    bool made = false;  // asset's size and pivot are known
    bool hasPixels = false;
    std::mutex making;  // held while the maker runs
  };
  Entry* Lookup(std::string_view name) const;
  const SpriteAsset* Make(Entry& entry, bool needPixels) const;

  mutable std::shared_mutex mapMutex_;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> sprites_;
  unsigned version_ = 0;
};

}  // namespace engine
