/*
 * Keeps a list of running tweens and moves each one's object from a start value to an end value.
 * Creation records the start value, Advance turns elapsed time into eased progress and Apply
 * writes the result to the object. Finished tweens stay in the list until Advance removes them,
 * after which their completion calls run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

// Each tween has its own heap allocation, so the returned reference survives growth of the list,
// but not the Advance that removes the tween.
Tween& TweenManager::Add(GameObject& object, Tween::Property property, Vec3 from, Vec3 to,
                         float duration) {
  auto t = std::make_unique<Tween>();
  t->target_ = object.ref();
  t->property_ = property;
  t->from_ = from;
  t->to_ = to;
  t->duration_ = std::max(0.0f, duration);
  if (t->duration_ == 0) Apply(*t, 1.0f);
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& TweenManager::MoveAnchored(GameObject& object, Vec2 to, float durationSeconds) {
  Vec2 from = object.rectTransform() ? object.rectTransform()->anchoredPosition : Vec2{};
  return Add(object, Tween::Property::AnchoredPosition, Vec3(from), Vec3(to), durationSeconds);
}

Tween& TweenManager::Scale(GameObject& object, Vec3 to, float durationSeconds) {
  return Add(object, Tween::Property::Scale, object.transform().localScale, to, durationSeconds);
}

// Only marks the tweens; the next Advance skips and erases them without a completion call, and
// until then active() still counts them.
void TweenManager::Cancel(GameObject& object) {
  for (auto& t : tweens_)
    if (t->target_ == &object) t->finished_ = true;
}

void TweenManager::Apply(Tween& t, float eased) {
  GameObject* object = t.target_.get();
  if (!object) return;
  // `eased` may pass 1 with an overshooting ease: from 0 to 100, 1.1 gives 110.
  Vec3 value = t.from_ + (t.to_ - t.from_) * eased;
  if (t.property_ == Tween::Property::Scale) {
    object->transform().localScale = value;
  } else if (RectTransform* rect = object->rectTransform()) {
    rect->anchoredPosition = value.xy();
  }
}

void TweenManager::Advance(float gameDeltaSeconds, float unscaledDeltaSeconds) {
  // Completion calls may start new tweens; those wait for the next advance.
  const size_t count = tweens_.size();
  // Calls are gathered and run last because a callback that adds a tween can reallocate the list
  // while the loop is using it.
  std::vector<std::function<void()>> completions;
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.finished_) continue;
    if (!t.target_) {
      t.finished_ = true;
      continue;
    }
    const float delta = t.ignoreTimeScale_ ? unscaledDeltaSeconds : gameDeltaSeconds;
    // A zero-duration tween gets past this test, so its completion comes even while paused.
    if (delta <= 0 && t.duration_ > 0) continue;  // paused: leave the object alone
    t.elapsed_ += delta;
    // The slack absorbs float sums of 1/60 so a 1.5 s tween ends on frame 90.
    float progress = t.duration_ <= 0 ? 1.0f : t.elapsed_ / t.duration_;
    if (progress > 1.0f - 1e-5f) progress = 1.0f;
    Apply(t, progress >= 1.0f ? 1.0f : Evaluate(t.ease_, progress));
    if (progress >= 1.0f) {
      t.finished_ = true;
      if (t.onComplete_) completions.push_back(std::move(t.onComplete_));
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished_; });
  for (auto& call : completions) call();
}

}  // namespace engine
