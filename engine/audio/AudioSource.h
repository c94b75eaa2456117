#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioBackend;

// A sound emitter. The model keeps time on unscaled (real) time, as sound
// keeps playing over a paused battle: a source plays for the clip's length
// divided by its pitch, or until stopped when looping. Changing `clip` does
// not touch what is playing; the next Play takes the new clip.
class AudioSource : public Component {
  VH_COMPONENT(AudioSource)
 public:
  AudioSource() { SetUpdating(false); }
  AudioClipRef clip;
  float pitch = 1;
  float volume = 1;
  bool loop = false;
  bool mute = false;        // a muted source still plays, silently
  bool playOnAwake = true;  // plays its clip whenever it becomes enabled
  int32_t playCount = 0;    // Plays that started a clip
  int32_t oneShotCount = 0;

  // Restarts the source with its current clip from the start (stops it when
  // it has no clip). A disabled source does not play.
  void Play();
  void Stop();
  // Plays a clip over the source's own sound; Stop ends it too.
  void PlayOneShot(AudioClipRef oneShot, float volumeScale = 1);
  bool isPlaying() const;
  // Seconds into the playing clip, wrapped when looping.
  float playbackTime() const;
  const AudioClipRef& playingClip() const { return playingClip_; }

  void Inspect(Inspector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Settings {
    float volume, pitch;
    bool loop, mute;
    bool operator==(const Settings&) const = default;
  };
  Settings settings() const { return {volume, pitch, loop, mute}; }
  double now() const;
  double Position() const;  // seconds of clip played since Play, not wrapped
  void Rebase();
  float clipLength() const;
  AudioBackend* backend() const;

  bool playing_ = false;  // while it is, the source is updated (SetUpdating)
  AudioClipRef playingClip_;
  double basePosition_ = 0;
  double baseRealtime_ = 0;
  float basePitch_ = 1;
  double oneShotsEndAt_ = 0;
  Settings notified_{};
};

}  // namespace engine
