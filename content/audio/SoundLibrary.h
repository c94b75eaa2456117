#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Pcm.h"

namespace content {

// Every sound of the game, synthesised at start-up (nothing is loaded from
// disk). Clip names:
//
//   Interface and events (one clip each):
//     "click", "scroll_click", "coin_taken", "sell", "upgrade", "build",
//     "gate_close", "gate_open", "refused", "camera_shutter", "victory",
//     "defeat", "wave_warning", "tower_pull", "bomb_strike", "base_reached"
//   Enemy deaths, three variants per kind, N = 1..9, i = 0..2:
//     "death/N/i" (1 scout squeak, 2 runner yelp, 3 armoured clank,
//     4 beast growl, 5 flyer pop, 6 brute grunt, 7 mystic shimmer,
//     8 golem thud, 9 splitter splat)
//   Tower shots, two variants per shooting kind K, i = 0..1:
//     "shot/K/i" for K = 1 gatling, 3 laser, 5 reaper, 7 canon, 8 rocket,
//     10 missile; plus "shot/electric" for the electric tower's bolt
//   Aura tower pulses: "pulse/2" ice, "pulse/4" voltage, "pulse/6" toxic,
//     "pulse/9" tesla
//   Music loops: "music/map", "music/battle"
//
// Effects are at most 0.5 s (the victory and defeat jingles about 2 s) and
// peak at -1 dBFS; the music loops peak at -6 dBFS and are an exact number of
// beats long, so a player that wraps from the last frame to the first plays
// them seamlessly.
class SoundLibrary {
 public:
  // The same seed always gives the same samples.
  static SoundLibrary SynthesizeAll(uint32_t seed = 1);
  // One clip alone, the same samples as SynthesizeAll gives it (each clip
  // draws from a generator of its own); false for an unknown name.
  static bool Synthesize(std::string_view name, uint32_t seed, engine::Pcm& out);
  // Every clip name, sorted, without synthesising anything.
  static std::vector<std::string> AllNames();

  const engine::Pcm* Find(std::string_view name) const;  // nullptr if unknown
  std::vector<std::string> Names() const;                // sorted

 private:
  std::map<std::string, engine::Pcm, std::less<>> clips_;
};

}  // namespace content
