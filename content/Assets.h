#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace content {

// Hands out the game's sound clips by the names of content/audio's
// SoundLibrary, one shared clip per name. Synthesising every sound takes a
// while, so clips carry samples only once the window build asks for them;
// otherwise a clip has its name and a nominal length, which is all the
// headless game and the tests observe.
class Assets {
 public:
  // Switching drops the clips handed out so far from the cache; objects that
  // hold them keep theirs.
  static void SetSynthesize(bool synthesize);
  static bool synthesize();

  // The same clip for the same name while the mode stays.
  static engine::AudioClipRef Clip(std::string_view name);

  // Seconds a clip lasts when it is not synthesised: music loops, the two
  // jingles, and the short effects.
  static float NominalSeconds(std::string_view name);
};

}  // namespace content
