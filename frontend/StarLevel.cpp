/*
 * Reads a level's saved star count whenever the component is enabled and switches on that many
 * star objects.
 */
#include "frontend/StarLevel.h"

#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

void StarLevel::OnEnable() {
  value = engine().store().GetInt(keys::StarLevelKey(level));
  updateStar();
}

void StarLevel::updateStar() {
  // Keeps the index inside the array below; a value of 2 lights obj1 and obj2.
  if (value < 1 || value > 3) return;
  const engine::Ref<engine::GameObject>* stars[] = {&obj1, &obj2, &obj3};
  for (int32_t i = 0; i < value; ++i)
    if (engine::GameObject* star = stars[i]->get()) star->SetActive(true);
}

void StarLevel::Inspect(engine::Inspector& in) {
  in("level", level);
  in("value", value);
  in("obj1", obj1);
  in("obj2", obj2);
  in("obj3", obj3);
}

}  // namespace vornhold
