#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/VoiceMixer.h"

namespace engine {

// The sound device: SDL audio with our own mixing callback, registered as the
// engine's AudioBackend. Open returns null when there is no device (no sound
// card, no server); the game then simply plays silently.
class SdlMixer : public AudioBackend {
 public:
  static std::unique_ptr<SdlMixer> Open();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  void OnPlay(AudioSource& source) override;
  void OnStop(AudioSource& source) override;
  void OnChanged(AudioSource& source) override;
  void OnPlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) override;

  void SetMasterVolume(float volume);
  size_t voiceCount() const;
  int outputRate() const { return outputRate_; }

 private:
  SdlMixer(uint32_t device, int outputRate);
  static void Callback(void* self, uint8_t* stream, int bytes);
  static VoiceMixer::Params ParamsOf(const AudioSource& source);

  uint32_t device_;
  int outputRate_;
  VoiceMixer mixer_;
};

}  // namespace engine
