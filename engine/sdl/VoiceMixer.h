#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Pcm.h"

namespace engine {

// The sums behind the sound device: voices of synthesised PCM, resampled for
// pitch and added up. No locking and no SDL: the device wraps every call in
// its lock and calls Mix from its thread.
class VoiceMixer {
 public:
  struct Params {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
  };
  // More one-shots than this drop the oldest; the ear can't tell them apart.
  static constexpr size_t kMaxOneShots = 24;

  explicit VoiceMixer(int outputRate = kPcmRate) : outputRate_(outputRate) {}

  // Restarts the source's own voice with a new clip: whatever it played is
  // cut off. A clip without samples leaves the source silent.
  void Play(uint64_t source, std::shared_ptr<const Pcm> pcm, const Params& params);
  // Ends the source's voice and its one-shots.
  void Stop(uint64_t source);
  void Change(uint64_t source, const Params& params);
  void OneShot(uint64_t source, std::shared_ptr<const Pcm> pcm, const Params& params);
  // Adds every voice into `frames` stereo frames (overwrites `out`). Loud
  // sums are bent under full scale rather than clipped.
  void Mix(int16_t* out, int frames);

  size_t voiceCount() const { return voices_.size(); }
  bool IsPlaying(uint64_t source) const;
  float masterVolume = 1;

 private:
  struct Voice {
    uint64_t source = 0;
    bool oneShot = false;
    std::shared_ptr<const Pcm> pcm;
    double position = 0;  // in clip frames
    Params params;
  };
  double Step(const Params& params) const;

  int outputRate_;
  std::vector<Voice> voices_;
  std::vector<float> sum_;
};

}  // namespace engine
