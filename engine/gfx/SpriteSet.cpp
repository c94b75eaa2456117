/*
 * Keeps sprites in a map ordered by name and counts every addition.
 */
#include "engine/gfx/SpriteSet.h"

namespace engine {

void SpriteSet::Add(std::string name, SpriteAsset asset) {
  // Replacing assigns into the existing entry, so pointers from Find stay valid but show the new
  // sprite.
  sprites_.insert_or_assign(std::move(name), std::move(asset));
  ++version_;
}

const SpriteAsset* SpriteSet::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteSet::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& entry : sprites_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
