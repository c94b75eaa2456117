/*
 * Samples the motion of each Animator's current state and folds the results into one pose per
 * target object. Gather rebuilds the whole map, so Find answers from the latest Gather until the
 * next one, and an object no track touches has no entry.
 */
#include "engine/sdl/MotionPoses.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/gfx/MotionSet.h"
#include "engine/loop/Engine.h"

namespace engine {

void MotionPoses::Gather(const Engine& engine, const MotionSet* motions) {
  poses_.clear();
  if (!motions || motions->empty()) return;
  for (Animator* animator : engine.FindObjectsOfType<Animator>()) {
    const Motion* motion = motions->Find(animator->currentState);
    if (!motion) continue;
    const AnimatorState* state = animator->FindState(animator->currentState);
    float t = animator->normalizedTime();
    // Looping wraps, so 2.25 samples at 0.25; otherwise, or with no state found, time past the end
    // holds at 1.
    t = state && state->loop ? t - std::floor(t) : std::min(t, 1.0f);
    for (const MotionTrack& track : motion->tracks) {
      GameObject* target = track.childPath.empty()
                               ? &animator->gameObject()
                               : animator->gameObject().FindChild(track.childPath);
      if (!target) continue;
      // A new entry starts neutral; tracks meeting on one object add slides and rotations but
      // multiply scale and alpha.
      MotionPose& pose = poses_[target];
      const float v = track.Sample(t);
      switch (track.property) {
        case MotionTrack::Property::SlideX:
          pose.slide.x += v;
          break;
        case MotionTrack::Property::SlideY:
          pose.slide.y += v;
          break;
        case MotionTrack::Property::Scale:
          pose.scale *= v;
          break;
        case MotionTrack::Property::Rotation:
          pose.rotation += v;
          break;
        case MotionTrack::Property::Alpha:
          pose.alpha *= v;
          break;
      }
    }
  }
}

}  // namespace engine
