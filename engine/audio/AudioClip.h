#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Pcm.h"

namespace engine {

class Inspector;

// A sound the game can play. Clips are made once at start-up and shared.
struct AudioClip {
  std::string name;
  float lengthSeconds = 0;
  std::shared_ptr<const Pcm> pcm;  // null for a clip that exists only by name (tests, null device)

  static std::shared_ptr<const AudioClip> FromPcm(std::string name, std::shared_ptr<const Pcm> pcm);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Clip fields show their clip's name and cannot be written through the inspector.
void InspectValue(Inspector& in, std::string_view name, AudioClipRef& clip);

}  // namespace engine
