/*
 * Serves clips from one cache for the whole process, which also holds the mode and the synthesised
 * library. A hit returns the stored clip; a miss builds one in the current mode and stores it.
 */
#include "content/Assets.h"

#include <map>
#include <memory>
#include <string>

#include <spdlog/spdlog.h>

#include "content/audio/SoundLibrary.h"

namespace content {

namespace {

struct Cache {
  bool synthesize = false;
  std::unique_ptr<SoundLibrary> library;
  // The transparent comparison lets a string_view be looked up without making a string first.
  std::map<std::string, engine::AudioClipRef, std::less<>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

void Assets::SetSynthesize(bool synthesize) {
  Cache& cache = TheCache();
  if (cache.synthesize == synthesize) return;
  cache.synthesize = synthesize;
  // Clips of the old mode must not be served in the new one. The library is kept, so switching
  // back does not synthesise again.
  cache.clips.clear();
}

bool Assets::synthesize() {
  return TheCache().synthesize;
}

float Assets::NominalSeconds(std::string_view name) {
  if (name.starts_with("music/")) return 32.0f;
  if (name == "victory" || name == "defeat") return 2.0f;
  return 0.4f;
}

engine::AudioClipRef Assets::Clip(std::string_view name) {
  Cache& cache = TheCache();
  if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;
  engine::AudioClipRef clip;
  if (cache.synthesize) {
    if (!cache.library)
      cache.library = std::make_unique<SoundLibrary>(SoundLibrary::SynthesizeAll());
    const engine::Pcm* pcm = cache.library->Find(name);
    // An unknown name is not cached, so each request warns again and callers get null. Without
    // synthesis any name yields a clip.
    if (!pcm) {
      spdlog::warn("Assets: no sound named '{}'", name);
      return nullptr;
    }
    clip = engine::AudioClip::FromPcm(std::string(name), std::make_shared<const engine::Pcm>(*pcm));
  } else {
    clip = std::make_shared<const engine::AudioClip>(
        engine::AudioClip{std::string(name), NominalSeconds(name), nullptr});
  }
  cache.clips.emplace(std::string(name), clip);
  return clip;
}

}  // namespace content
