#pragma once

#include "content/audio/StereoBuffer.h"
#include "engine/audio/Pcm.h"

namespace content::audio {

// Effects peak just under full scale; the music peaks 5 dB lower so it sits
// under the effects when both play.
inline constexpr float kEffectPeakDbfs = -1.0f;
inline constexpr float kMusicPeakDbfs = -6.0f;

// Longest one-shot effect; only the victory and defeat jingles and the music
// are allowed to run longer.
inline constexpr float kMaxEffectSeconds = 0.5f;

engine::Pcm FinishEffect(StereoBuffer& buffer);
engine::Pcm FinishMusic(StereoBuffer& buffer);

}  // namespace content::audio
