#pragma once

#include "content/audio/Rng.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

// Moments of the game: transitions, wave warning, strikes, end jingles.
engine::Pcm SynthGateClose(Rng& rng);
engine::Pcm SynthGateOpen(Rng& rng);
engine::Pcm SynthWaveWarning(Rng& rng);
engine::Pcm SynthBombStrike(Rng& rng);
engine::Pcm SynthBaseReached(Rng& rng);
engine::Pcm SynthVictory(Rng& rng);
engine::Pcm SynthDefeat(Rng& rng);

}  // namespace content::audio
