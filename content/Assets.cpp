#include "content/Assets.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <spdlog/spdlog.h>

#include "content/AssetCache.h"
#include "content/AssetPacking.h"
#include "content/audio/SoundLibrary.h"
#include "engine/core/Concurrency.h"
#include "engine/core/FreedMemory.h"

namespace content {

namespace {

// The seed every shipped sound is synthesised with.
constexpr uint32_t kSoundSeed = 1;

// One clip's samples, made once by whichever thread gets there first.
struct Samples {
  std::once_flag once;
  std::shared_ptr<const engine::Pcm> pcm;
  // Synthesised rather than read back: the background worker whose clip it
  // is puts it in the cache (and only it touches this after call_once).
  bool toKeep = false;
};

uint64_t SoundHash(std::string_view name) {
  return AssetCache::Hash(name, AssetCache::Hash("sound seed " + std::to_string(kSoundSeed)));
}

std::string KeyOf(std::string_view name) {
  return "sound/" + std::string(name);
}

std::shared_ptr<const engine::Pcm> LoadSamples(std::string_view name, const AssetCache& cache) {
  auto bytes = cache.Load(KeyOf(name), SoundHash(name));
  if (!bytes) return nullptr;
  auto samples = packing::UnpackSamples(*bytes);
  if (!samples) return nullptr;
  auto pcm = std::make_shared<engine::Pcm>();
  pcm->samples = std::move(*samples);
  return pcm;
}

void KeepSamples(std::string_view name, const engine::Pcm& pcm, const AssetCache& cache) {
  if (const std::vector<uint8_t> packed = packing::PackSamples(pcm.samples); !packed.empty())
    cache.Store(KeyOf(name), SoundHash(name), packed);
}

struct Cache {
  bool synthesize = false;
  std::shared_ptr<const AssetCache> disk;
  std::map<std::string, engine::AudioClipRef, std::less<>> clips;
  // Filled once with every clip name; the entries never move, so workers and
  // the main thread share them through call_once alone.
  std::map<std::string, Samples, std::less<>> samples;
  std::vector<std::thread> workers;
  std::atomic<int> working{0};

  Cache() {
    for (const std::string& name : SoundLibrary::AllNames()) samples[name];
  }
  ~Cache() {
    for (std::thread& worker : workers) worker.join();
  }

  // Reads or synthesises the clip; packing it for the cache is left to the
  // background worker, so that no one waiting for the clip waits for that.
  std::shared_ptr<const engine::Pcm> Get(Samples& entry, const std::string& name) {
    std::call_once(entry.once, [&] {
      if (disk) entry.pcm = LoadSamples(name, *disk);
      if (entry.pcm) return;
      auto pcm = std::make_shared<engine::Pcm>();
      if (!SoundLibrary::Synthesize(name, kSoundSeed, *pcm)) return;
      entry.pcm = std::move(pcm);
      entry.toKeep = disk != nullptr;
    });
    return entry.pcm;
  }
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

void Assets::SetCache(std::shared_ptr<const AssetCache> cache) {
  TheCache().disk = std::move(cache);
}

float Assets::NominalSeconds(std::string_view name) {
  if (name.starts_with("music/")) return 32.0f;
  if (name == "victory" || name == "defeat") return 2.0f;
  return 0.4f;
}

std::shared_ptr<const engine::Pcm> Assets::MakeSamples(std::string_view name,
                                                       const AssetCache* cache) {
  if (cache) {
    if (auto pcm = LoadSamples(name, *cache)) return pcm;
  }
  auto pcm = std::make_shared<engine::Pcm>();
  if (!SoundLibrary::Synthesize(name, kSoundSeed, *pcm)) return nullptr;
  if (cache) KeepSamples(name, *pcm, *cache);
  return pcm;
}

void Assets::PrepareInBackground() {
  Cache& cache = TheCache();
  // Without threads each clip is made when it is first played.
  if (!engine::kThreadsAvailable || !cache.workers.empty()) return;
  std::vector<std::vector<std::pair<const std::string*, Samples*>>> jobs(1);
  for (auto& [name, entry] : cache.samples) {
    if (name.starts_with("music/"))
      jobs.push_back({{&name, &entry}});
    else
      jobs.front().emplace_back(&name, &entry);
  }
  cache.working = static_cast<int>(jobs.size());
  for (auto& job : jobs) {
    cache.workers.emplace_back([&cache, job] {
      for (auto [name, entry] : job) cache.Get(*entry, *name);
      // Every clip of the job first, then their packing: the title's music
      // is wanted sooner than the cache.
      for (auto [name, entry] : job) {
        if (!entry->toKeep) continue;
        KeepSamples(*name, *entry->pcm, *cache.disk);
        entry->toKeep = false;
      }
      // Synthesis leaves megabytes of freed mixing buffers in the workers'
      // malloc arenas; the last worker gives them back to the system.
      if (--cache.working == 0) engine::ReturnFreedMemory();
    });
  }
}

engine::AudioClipRef Assets::Clip(std::string_view name) {
  Cache& cache = TheCache();
  if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;
  engine::AudioClipRef clip;
  if (cache.synthesize) {
    const auto entry = cache.samples.find(name);
    std::shared_ptr<const engine::Pcm> pcm =
        entry == cache.samples.end() ? nullptr : cache.Get(entry->second, entry->first);
    if (!pcm) {
      spdlog::warn("Assets: no sound named '{}'", name);
      return nullptr;
    }
    clip = engine::AudioClip::FromPcm(std::string(name), std::move(pcm));
  } else {
    clip = std::make_shared<const engine::AudioClip>(
        engine::AudioClip{std::string(name), NominalSeconds(name), nullptr});
  }
  cache.clips.emplace(std::string(name), clip);
  return clip;
}

}  // namespace content
