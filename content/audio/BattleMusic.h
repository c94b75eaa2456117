#pragma once

#include "content/audio/Rng.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

// Driving loop for the battle: A minor, four-on-the-floor, 20 bars.
inline constexpr int kBattleMusicBpm = 140;
inline constexpr int kBattleMusicBeats = 80;

engine::Pcm SynthBattleMusic(Rng& rng);

}  // namespace content::audio
