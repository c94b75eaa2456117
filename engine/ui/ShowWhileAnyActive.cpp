/*
 * Switches one object on or off each frame to match whether some listed object is active.
 */
#include "engine/ui/ShowWhileAnyActive.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ShowWhileAnyActive::Follow() {
  GameObject* shown = target.get();
  if (!shown) return;
  const bool any = std::any_of(sources.begin(), sources.end(), [](const Ref<GameObject>& s) {
    return s && s->activeInHierarchy();
  });
  // Empty refs count as inactive, and an empty list hides the target.
  if (shown->activeSelf() != any) shown->SetActive(any);
}

void ShowWhileAnyActive::Inspect(Inspector& in) {
  in("sources", sources);
  in("target", target);
}

}  // namespace engine
