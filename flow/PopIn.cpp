/*
 * Sets a box's scale through a tween or directly. PopIn hands back the running tween, so callers
 * can chain further settings such as OnComplete or SetIgnoreTimeScale.
 */
#include "flow/PopIn.h"

#include "engine/loop/Engine.h"

namespace vornhold {

engine::Tween& PopIn(engine::GameObject& box, float seconds, float fromScale) {
  engine::TweenManager& tweens = box.engine().tweens();
  tweens.Cancel(box);
  box.transform().localScale = {fromScale, fromScale, 1};
  return tweens.Scale(box, {1, 1, 1}, seconds).SetEase(engine::Ease::OutBack);
}

void HideByScale(engine::GameObject& box) {
  box.engine().tweens().Cancel(box);
  box.transform().localScale = {0, 0, 1};
}

}  // namespace vornhold
