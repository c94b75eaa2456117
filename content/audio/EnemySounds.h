#pragma once

#include "content/audio/Rng.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

inline constexpr int kEnemyKinds = 9;
inline constexpr int kDeathVariants = 3;

// Death sound `variant` (0..2) of enemy `kind` (1..9). Each kind has its own
// character so a kill is recognisable by ear; the variants of one kind differ
// in pitch and detail so repeated kills don't sound like a loop.
//   1 scout: small squeak          2 runner: yelp
//   3 armoured: metal clank        4 beast: growl
//   5 flyer: pop and flutter       6 brute: grunt
//   7 mystic: magical shimmer      8 golem: heavy thud and crumble
//   9 splitter: wet splat
engine::Pcm SynthDeath(int kind, int variant, Rng& rng);

}  // namespace content::audio
