#include "content/audio/Mastering.h"

namespace content::audio {
namespace {

// Short enough to keep a click's attack, long enough that no clip starts or
// stops on a step.
constexpr float kFadeInSeconds = 0.0015f;
constexpr float kFadeOutSeconds = 0.01f;

}  // namespace

engine::Pcm FinishEffect(StereoBuffer& buffer) {
  buffer.FadeEdges(kFadeInSeconds, kFadeOutSeconds);
  buffer.NormalisePeak(kEffectPeakDbfs);
  return buffer.ToPcm();
}

// No fades: the loop's end runs straight into its start.
engine::Pcm FinishMusic(StereoBuffer& buffer) {
  buffer.NormalisePeak(kMusicPeakDbfs);
  return buffer.ToPcm();
}

}  // namespace content::audio
