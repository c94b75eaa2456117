#pragma once

#include "content/audio/Rng.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

// Calm, cheerful loop for the menus and the level map: C major, 16 bars.
inline constexpr int kMapMusicBpm = 105;
inline constexpr int kMapMusicBeats = 64;

engine::Pcm SynthMapMusic(Rng& rng);

}  // namespace content::audio
