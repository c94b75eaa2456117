#pragma once

namespace engine {

class AudioSource;
struct AudioClip;

// The sound device behind the sources (the mixer in a window, nothing
// headless), registered with engine.SetService<AudioBackend>(...). The model
// in AudioSource keeps its own state, so a missing backend changes nothing
// the game can observe. A source that ends on its own gets no OnStop; the
// device knows when its sound ran out.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The source (re)starts its clip from the beginning.
  virtual void OnPlay(AudioSource& source) = 0;
  virtual void OnStop(AudioSource& source) = 0;
  // Volume, pitch, mute or loop changed on a playing source.
  virtual void OnChanged(AudioSource& source) = 0;
  // A fire-and-forget sound over whatever the source plays.
  virtual void OnPlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
};

}  // namespace engine
