/*
 * Mixes the clips of many sources into one block of stereo 16-bit samples. Each voice carries a
 * clip and a fractional read position, which Mix moves on from block to block, while Play, Stop,
 * Change and OneShot add, drop or retune voices in between. New voices go to the end of the list,
 * so its order is their age. Loudness is bent once, on the finished sum.
 */
#include "engine/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Soft knee above 0.8 of full scale: a pile of effects thickens instead of
// cracking.
float Limit(float x) {
  // 1.2 is 0.4 past the knee, twice the room, so it becomes 0.8 + 0.2 * tanh(2), about 0.993.
  constexpr float kKnee = 0.8f, kRoom = 1.0f - kKnee;
  const float m = std::fabs(x);
  if (m <= kKnee) return x;
  const float bent = kKnee + kRoom * std::tanh((m - kKnee) / kRoom);
  return x < 0 ? -bent : bent;
}

}  // namespace

// Clip frames per output frame. The pitch loses its sign, so -1 sounds like 1, and 0 holds the
// voice in place.
double VoiceMixer::Step(const Params& params) const {
  return std::fabs(static_cast<double>(params.pitch)) * kPcmRate / outputRate_;
}

void VoiceMixer::Play(uint64_t source, std::shared_ptr<const Pcm> pcm, const Params& params) {
  // Erased before the clip is looked at, so an empty clip still ends the old voice.
  std::erase_if(voices_, [source](const Voice& v) { return v.source == source && !v.oneShot; });
  if (!pcm || pcm->frames() == 0) return;
  voices_.push_back({source, false, std::move(pcm), 0, params});
}

void VoiceMixer::Stop(uint64_t source) {
  std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

void VoiceMixer::Change(uint64_t source, const Params& params) {
  for (Voice& v : voices_) {
    if (v.source != source) continue;
    if (v.oneShot) {
      // One-shots keep their own volume scale but follow pitch and mute.
      v.params.pitch = params.pitch;
      v.params.mute = params.mute;
    } else {
      v.params = params;
    }
  }
}

void VoiceMixer::OneShot(uint64_t source, std::shared_ptr<const Pcm> pcm, const Params& params) {
  if (!pcm || pcm->frames() == 0) return;
  const size_t shots = static_cast<size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; }));
  if (shots >= kMaxOneShots) {
    // Voices are appended, so the first one-shot found is the oldest, whichever source it belongs
    // to.
    auto oldest =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    voices_.erase(oldest);
  }
  Params p = params;
  p.loop = false;
  voices_.push_back({source, true, std::move(pcm), 0, p});
}

bool VoiceMixer::IsPlaying(uint64_t source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [source](const Voice& v) { return v.source == source; });
}

void VoiceMixer::Mix(int16_t* out, int frames) {
  sum_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (Voice& v : voices_) {
    const std::vector<int16_t>& s = v.pcm->samples;
    const int length = v.pcm->frames();
    const double step = Step(v.params);
    // Brings samples to -1..1. A muted voice still advances, so unmuting finds it further on.
    const float gain = v.params.mute ? 0.0f : v.params.volume * masterVolume / 32768.0f;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= length) {
        if (!v.params.loop) break;
        // Keeps the fraction past the end: 100.5 in a clip of 100 frames goes on at 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      const int a = static_cast<int>(v.position);
      // The frame after the last of a loop is its first, so the seam is smooth.
      const int b = a + 1 < length ? a + 1 : (v.params.loop ? 0 : a);
      const float t = static_cast<float>(v.position - a);
      sum_[i * 2] += gain * (s[a * 2] + (s[b * 2] - s[a * 2]) * t);
      sum_[i * 2 + 1] += gain * (s[a * 2 + 1] + (s[b * 2 + 1] - s[a * 2 + 1]) * t);
      v.position += step;
    }
  }
  std::erase_if(voices_,
                [](const Voice& v) { return !v.params.loop && v.position >= v.pcm->frames(); });
  for (size_t i = 0; i < sum_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(Limit(sum_[i]), -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
