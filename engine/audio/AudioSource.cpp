/*
 * Works out whether a source is sounding, and how far into its clip it is, from the unscaled clock
 * and not by asking the audio backend. Play stores a base position, time and pitch, and the
 * position is derived from these on demand. While the main clip plays, Update reports changed
 * settings to the backend and notices the end. One-shots are tracked apart, by a single end time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioBackend.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {
double Rate(float pitch) {
  return std::fabs(static_cast<double>(pitch));
}

// At pitch 2 a 3 second clip takes 1.5 seconds. At pitch 0 it never ends, hence infinity.
double RealSecondsFor(float clipSeconds, float pitch) {
  const double rate = Rate(pitch);
  return rate > 0 ? clipSeconds / rate : std::numeric_limits<double>::infinity();
}
}  // namespace

AudioBackend* AudioSource::backend() const {
  return engine().service<AudioBackend>();
}

double AudioSource::now() const {
  return time().unscaledTime;
}

float AudioSource::clipLength() const {
  return playingClip_ ? playingClip_->lengthSeconds : 0;
}

double AudioSource::Position() const {
  return basePosition_ + (now() - baseRealtime_) * Rate(basePitch_);
}

// Restarts the position count at the current rate, so a pitch change only
// affects what is still to be played.
void AudioSource::Rebase() {
  basePosition_ = Position();
  baseRealtime_ = now();
  basePitch_ = pitch;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  if (!clip) return Stop();
  playing_ = true;
  SetUpdating(true);
  playingClip_ = clip;
  basePosition_ = 0;
  baseRealtime_ = now();
  basePitch_ = pitch;
  // Counts as already reported, so Update sends OnChanged only for settings altered after this
  // call.
  notified_ = settings();
  ++playCount;
  if (AudioBackend* b = backend()) b->OnPlay(*this);
}

void AudioSource::Stop() {
  // Must be read before the fields below are cleared, or OnStop would never be sent. One-shots
  // alone count as playing here.
  const bool wasPlaying = isPlaying();
  playing_ = false;
  SetUpdating(false);
  oneShotsEndAt_ = 0;
  if (wasPlaying)
    if (AudioBackend* b = backend()) b->OnStop(*this);
}

void AudioSource::PlayOneShot(AudioClipRef oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  ++oneShotCount;
  // Overlapping one-shots share the latest end, fixed at the pitch of this moment.
  oneShotsEndAt_ = std::max(oneShotsEndAt_, now() + RealSecondsFor(oneShot->lengthSeconds, pitch));
  if (AudioBackend* b = backend()) b->OnPlayOneShot(*this, *oneShot, volumeScale);
}

bool AudioSource::isPlaying() const {
  // Looping switched off since the last update still finishes its pass.
  const bool main = playing_ && (loop || notified_.loop || Position() < clipLength());
  return main || now() < oneShotsEndAt_;
}

float AudioSource::playbackTime() const {
  if (!playing_) return 0;
  const double position = Position();
  const float length = clipLength();
  if (length <= 0) return 0;
  return static_cast<float>(loop ? std::fmod(position, length)
                                 : std::min<double>(position, length));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  if (!playing_) return;
  const Settings current = settings();
  if (current.pitch != basePitch_) Rebase();
  if (notified_.loop && !current.loop && clipLength() > 0) {
    // Looping switched off: the pass in progress is the last one.
    Rebase();
    // The position counts all passes, so without this the end check below would stop the source at
    // once. At 7 seconds into a 2 second clip it becomes 1, leaving 1 second of clip.
    basePosition_ = std::fmod(basePosition_, clipLength());
  }
  if (!loop && Position() >= clipLength()) {
    // A clip that runs out sends no OnStop, and one-shots keep sounding.
    playing_ = false;
    SetUpdating(false);
    return;
  }
  if (current == notified_) return;
  notified_ = current;
  if (AudioBackend* b = backend()) b->OnChanged(*this);
}

void AudioSource::Inspect(Inspector& in) {
  in("clip", clip);
  in("pitch", pitch);
  in("volume", volume);
  in("loop", loop);
  in("mute", mute);
  in("playOnAwake", playOnAwake);
  in.ReadOnly("isPlaying", isPlaying());
  in.ReadOnly("playCount", playCount);
}

}  // namespace engine
