/*
 * Feeds a VoiceMixer's output to an SDL audio device. AudioSource events come in through the On...
 * methods, which change voices keyed by the source's packed id, while SDL calls Callback on its
 * own thread to pull samples from the same mixer_. The device lock keeps the two apart, so new
 * code touching mixer_ after Open needs it too.
 */
#include "engine/sdl/SdlMixer.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

// Holds the device lock for one call, so the callback never sees a voice list
// half changed.
class DeviceLock {
 public:
  explicit DeviceLock(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  uint32_t device_;
};

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("no sound: {}", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = kPcmRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for clicks to feel instant
  want.callback = &SdlMixer::Callback;
  // Made before the device because the callback needs its address; device 0 marks it as not yet
  // open.
  std::unique_ptr<SdlMixer> mixer(new SdlMixer(0, kPcmRate));
  want.userdata = mixer.get();
  SDL_AudioSpec have{};
  // Only the rate may differ; SDL converts anything else for us.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    spdlog::warn("no sound device: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mixer->device_ = device;
  mixer->outputRate_ = have.freq;
  // The device starts paused, so the mixer can be swapped for one at the real rate without the
  // lock; unpausing must come last.
  mixer->mixer_ = VoiceMixer(have.freq);
  spdlog::info("sound on {} at {} Hz", SDL_GetCurrentAudioDriver(), have.freq);
  SDL_PauseAudioDevice(device, 0);
  return mixer;
}

SdlMixer::SdlMixer(uint32_t device, int outputRate)
    : device_(device), outputRate_(outputRate), mixer_(outputRate) {}

SdlMixer::~SdlMixer() {
  // Closing the device ends the callback before mixer_ is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Callback(void* self, uint8_t* stream, int bytes) {
  // Two 16-bit channels make 4 bytes a frame, so 4096 bytes ask for 1024 frames. SDL already holds
  // the device lock here.
  static_cast<SdlMixer*>(self)->mixer_.Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

VoiceMixer::Params SdlMixer::ParamsOf(const AudioSource& source) {
  return {source.volume, source.pitch, source.loop, source.mute};
}

void SdlMixer::OnPlay(AudioSource& source) {
  const AudioClipRef& clip = source.playingClip();
  DeviceLock lock(device_);
  mixer_.Play(source.id().Packed(), clip ? clip->pcm : nullptr, ParamsOf(source));
}

void SdlMixer::OnStop(AudioSource& source) {
  DeviceLock lock(device_);
  mixer_.Stop(source.id().Packed());
}

void SdlMixer::OnChanged(AudioSource& source) {
  DeviceLock lock(device_);
  mixer_.Change(source.id().Packed(), ParamsOf(source));
}

void SdlMixer::OnPlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
  VoiceMixer::Params params = ParamsOf(source);
  // Scales a copy, so the source keeps its own volume: 0.8 at a scale of 0.5 is passed on as 0.4.
  params.volume *= volumeScale;
  DeviceLock lock(device_);
  mixer_.OneShot(source.id().Packed(), clip.pcm, params);
}

void SdlMixer::SetMasterVolume(float volume) {
  DeviceLock lock(device_);
  mixer_.masterVolume = volume;
}

size_t SdlMixer::voiceCount() const {
  DeviceLock lock(device_);
  return mixer_.voiceCount();
}

}  // namespace engine
