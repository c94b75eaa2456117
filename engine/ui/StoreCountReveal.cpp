/*
 * Hides a list of objects on enable, then shows a stored number of them in turn, shrinking each to
 * normal size.
 */
#include "engine/ui/StoreCountReveal.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace engine {

void StoreCountReveal::OnEnable() {
  // The clamp keeps Update's indexing inside items whatever the store holds.
  count_ = std::clamp(engine().store().GetInt(key), 0, static_cast<int>(items.size()));
  clock_ = 0;
  for (Ref<GameObject>& item : items)
    if (item) item->SetActive(false);
}

void StoreCountReveal::Update() {
  clock_ += static_cast<float>(time().unscaledDeltaTime);
  for (int i = 0; i < count_; ++i) {
    GameObject* item = items[static_cast<size_t>(i)].get();
    // At a step of 0.35 the first item appears at 0.35 seconds and the second at 0.70.
    const float since = clock_ - stepSeconds * static_cast<float>(i + 1);
    if (!item || since < 0) continue;
    if (!item->activeSelf()) item->SetActive(true);
    // Out-quad from the pop size down to 1 over a step.
    const float t = std::min(1.0f, stepSeconds > 0 ? since / stepSeconds : 1);
    // From 1.8, half a step in gives 1.2.
    const float s = popScale + (1 - popScale) * (1 - (1 - t) * (1 - t));
    item->transform().localScale = {s, s, 1};
  }
}

void StoreCountReveal::Inspect(Inspector& in) {
  in("key", key);
  in("items", items);
  in("stepSeconds", stepSeconds);
  in("popScale", popScale);
}

}  // namespace engine
