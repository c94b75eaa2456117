/*
 * Stores pictures by name, either given whole or painted by a maker on first request. Find and
 * Pixels look the entry up under the shared map lock, then take that entry's own lock to make what
 * is lacking. A slow maker therefore holds up only callers that need the same entry, while other
 * sprites can be made in parallel.
 */
#include "engine/gfx/SpriteSet.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {

// Drops the pixels but keeps the size, which the renderer still reads to lay
// the texture out.
void FreePixels(Bitmap& image) {
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<uint8_t>().swap(image.rgba);
}

}  // namespace

void SpriteSet::Add(std::string name, SpriteAsset asset) {
  std::unique_lock lock(mapMutex_);
  std::unique_ptr<Entry>& slot = sprites_[std::move(name)];
  if (!slot) slot = std::make_unique<Entry>();
  std::lock_guard entryLock(slot->making);
  slot->asset = std::move(asset);
  // An empty maker marks the sprite as given, which is what stops ReleasePixels from dropping its
  // pixels.
  slot->make = nullptr;
  slot->made = true;
  slot->hasPixels = true;
  slot->revision = ++version_;
}

void SpriteSet::AddMade(std::string name, SpriteMaker make) {
  std::unique_lock lock(mapMutex_);
  std::unique_ptr<Entry>& slot = sprites_[std::move(name)];
  if (!slot) slot = std::make_unique<Entry>();
  std::lock_guard entryLock(slot->making);
  slot->asset = SpriteAsset{};
  slot->make = std::move(make);
  slot->made = false;
  slot->hasPixels = false;
  slot->revision = ++version_;
}

// The entry is used after the map lock is released. That holds because entries are never erased
// and Add refills an existing one in place.
SpriteSet::Entry* SpriteSet::Lookup(std::string_view name) const {
  std::shared_lock lock(mapMutex_);
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

// The maker runs under the entry's lock, so a second thread waits and then finds the asset made. A
// maker must not ask for its own sprite, as the lock is not recursive.
const SpriteAsset* SpriteSet::Make(Entry& entry, bool needPixels) const {
  std::lock_guard lock(entry.making);
  if (entry.made && (entry.hasPixels || !needPixels)) return &entry.asset;
  if (entry.make) {
    entry.asset = entry.make();
    entry.made = true;
    entry.hasPixels = true;
  }
  return &entry.asset;
}

const SpriteAsset* SpriteSet::Find(std::string_view name) const {
  Entry* entry = Lookup(name);
  return entry ? Make(*entry, false) : nullptr;
}

const SpriteAsset* SpriteSet::Pixels(std::string_view name) const {
  Entry* entry = Lookup(name);
  return entry ? Make(*entry, true) : nullptr;
}

bool SpriteSet::ReleasePixels(std::string_view name) const {
  Entry* entry = Lookup(name);
  if (!entry) return false;
  std::lock_guard lock(entry->making);
  if (!entry->make || !entry->hasPixels) return false;
  FreePixels(entry->asset.image);
  entry->hasPixels = false;
  return true;
}

void SpriteSet::Prepare(const std::vector<std::string>& names, unsigned threads) const {
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < names.size(); i = next++) Find(names[i]);
  };
  std::vector<std::thread> helpers;
  // The caller is one of the threads: with 4 threads and 2 names, one helper starts.
  for (unsigned t = 1; t < threads && t < names.size(); ++t) helpers.emplace_back(work);
  work();
  // The helpers use this call's locals by reference, so they must finish before it returns.
  for (std::thread& helper : helpers) helper.join();
}

std::vector<std::string> SpriteSet::Names() const {
  std::shared_lock lock(mapMutex_);
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& entry : sprites_) names.push_back(entry.first);
  return names;
}

size_t SpriteSet::size() const {
  std::shared_lock lock(mapMutex_);
  return sprites_.size();
}

bool SpriteSet::IsMade(std::string_view name) const {
  Entry* entry = Lookup(name);
  if (!entry) return false;
  std::lock_guard lock(entry->making);
  return entry->made;
}

size_t SpriteSet::PixelBytes() const {
  std::shared_lock lock(mapMutex_);
  size_t bytes = 0;
  for (const auto& [name, entry] : sprites_) {
    std::lock_guard entryLock(entry->making);
    bytes += entry->asset.image.rgba.size();
  }
  return bytes;
}

// Numbers come from the set's one counter: adding A, B, then A again leaves A at 3 and B at 2.
// Remaking released pixels does not change them.
unsigned SpriteSet::Revision(std::string_view name) const {
  Entry* entry = Lookup(name);
  return entry ? entry->revision : 0;
}

}  // namespace engine
