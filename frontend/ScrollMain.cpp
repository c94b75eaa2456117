#include "frontend/ScrollMain.h"

#include <algorithm>

#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

void ScrollMain::Start() {
  scroll = GetComponent<engine::ScrollRect>();
  // No glide may carry the view off the position set in the first frame.
  if (scroll) scroll->inertia = false;
}

void ScrollMain::Update() {
  if (!LerpH) return;
  // Past the last level (an edited file) the map opens as it does with every level won.
  const int32_t passed = std::min(engine().store().GetInt(keys::kCountLevelPass), kLevels);
  if (scroll && passed > kScrollFromLevel)
    scroll->SetHorizontalNormalizedPosition(static_cast<float>(passed) / kLevelsPerScroll);
  LerpH = false;
  if (scroll) scroll->inertia = true;
}

void ScrollMain::Inspect(engine::Inspector& in) {
  in("scroll", scroll);
  in("LerpH", LerpH);
}

}  // namespace vornhold
