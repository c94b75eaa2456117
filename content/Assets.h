#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace content {

class AssetCache;

// Hands out the game's sound clips by the names of content/audio's
// SoundLibrary, one shared clip per name. Clips carry samples only once the
// window build asks for them; otherwise a clip has its name and a nominal
// length, which is all the headless game and the tests observe.
//
// A clip is synthesised when it is first asked for, or earlier by
// PrepareInBackground; the two never make one clip twice. With a cache the
// samples of a clip made once are read back on later runs.
class Assets {
 public:
  // Switching drops the clips handed out so far from the cache; objects that
  // hold them keep theirs.
  static void SetSynthesize(bool synthesize);
  static bool synthesize();
  // Where synthesised samples are kept between runs; null for nowhere.
  // Set before the first clip is synthesised.
  static void SetCache(std::shared_ptr<const AssetCache> cache);

  // Starts making every clip on worker threads (each music loop on its own,
  // the effects on one more), so scenes built later find them made.
  static void PrepareInBackground();

  // The same clip for the same name while the mode stays.
  static engine::AudioClipRef Clip(std::string_view name);

  // Seconds a clip lasts when it is not synthesised: music loops, the two
  // jingles, and the short effects.
  static float NominalSeconds(std::string_view name);

  // The samples of one clip, from the cache when it holds them (and stored
  // there when it did not); null for an unknown name.
  static std::shared_ptr<const engine::Pcm> MakeSamples(std::string_view name,
                                                        const AssetCache* cache);
};

}  // namespace content
