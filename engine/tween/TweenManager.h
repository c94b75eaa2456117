#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Easing.h"

namespace engine {

// One running tween. Configure it right after creating it:
//   tweens.MoveAnchored(panel, {0, 0}, 1.5f).SetEase(Ease::OutBack).OnComplete(...);
class Tween {
 public:
  enum class Property { AnchoredPosition, Scale };

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
  }
  // Runs on unscaled time, so it still plays while the game is paused.
  Tween& SetIgnoreTimeScale(bool ignore = true) {
    ignoreTimeScale_ = ignore;
    return *this;
  }
  bool finished() const { return finished_; }

 private:
  friend class TweenManager;
  Ref<GameObject> target_;
  Property property_ = Property::Scale;
  Vec3 from_{}, to_{};
  float duration_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::Linear;
  bool ignoreTimeScale_ = false;
  bool finished_ = false;
  std::function<void()> onComplete_;
};

// Anchored-position and scale tweens on game objects. They advance in the
// frame after the routines; a tween whose object is gone ends silently.
class TweenManager {
 public:
  // Duration 0 sets the value at once; the completion call still comes with
  // the next advance, so callers see the same order either way.
  Tween& MoveAnchored(GameObject& object, Vec2 to, float durationSeconds);
  Tween& Scale(GameObject& object, Vec3 to, float durationSeconds);
  void Cancel(GameObject& object);
  void Advance(float gameDeltaSeconds, float unscaledDeltaSeconds);
  size_t active() const { return tweens_.size(); }

 private:
  Tween& Add(GameObject& object, Tween::Property property, Vec3 from, Vec3 to, float duration);
  static void Apply(Tween& t, float eased);
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
