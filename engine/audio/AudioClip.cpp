/*
 * Builds shared clips from samples and shows clip references by name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/inspect/Inspector.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name,
                                                    std::shared_ptr<const Pcm> pcm) {
  // Without samples the length is 0, which a non-looping source counts as finished at once.
  const float length = pcm ? pcm->seconds() : 0;
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length, std::move(pcm)});
}

void InspectValue(Inspector& in, std::string_view name, AudioClipRef& clip) {
  in.ReadOnly(name, clip ? clip->name : std::string());
}

}  // namespace engine
