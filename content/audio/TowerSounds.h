#pragma once

#include "content/audio/Rng.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

// Tower kinds that shoot projectiles, each with two shot variants:
//   1 machine tower: gatling rattle   3 laser: zap
//   5 reaper: whoosh and crack        7 canon: boom
//   8 tobber: rocket                  10 mission: missile launch
inline constexpr int kShootingTowerKinds[] = {1, 3, 5, 7, 8, 10};
inline constexpr int kShotVariants = 2;
// Aura towers, one pulse each: 2 ice, 4 voltage, 6 toxic, 9 tesla.
inline constexpr int kPulseTowerKinds[] = {2, 4, 6, 9};

engine::Pcm SynthShot(int kind, int variant, Rng& rng);
// The electric tower's bolt.
engine::Pcm SynthElectricShot(Rng& rng);
engine::Pcm SynthPulse(int kind, Rng& rng);

}  // namespace content::audio
