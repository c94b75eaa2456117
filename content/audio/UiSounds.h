#pragma once

#include "content/audio/Rng.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

// Menu and building feedback: short, bright, mostly pitched.
engine::Pcm SynthClick(Rng& rng);
engine::Pcm SynthScrollClick(Rng& rng);
engine::Pcm SynthCoinTaken(Rng& rng);
engine::Pcm SynthSell(Rng& rng);
engine::Pcm SynthUpgrade(Rng& rng);
engine::Pcm SynthBuild(Rng& rng);
engine::Pcm SynthRefused(Rng& rng);
engine::Pcm SynthCameraShutter(Rng& rng);
engine::Pcm SynthTowerPull(Rng& rng);

}  // namespace content::audio
