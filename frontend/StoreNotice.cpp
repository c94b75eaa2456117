/*
 * Polls the store each frame, shows a notice when the notice count has moved, and takes the panel
 * down on unscaled time.
 */
#include "frontend/StoreNotice.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

void StoreNotice::Update() {
  const engine::ProgressStore& store = engine().store();
  const double now = engine().time().unscaledTime;
  if (store.noticeCount() != shownCount_) {
    shownCount_ = store.noticeCount();
    if (!store.notice().empty()) {
      if (message) message->Say(store.noticeWords());
      if (panel) panel->SetActive(true);
      // Set anew by each notice: with 6 seconds each, notices at 10 and 14 keep the panel up until
      // 20.
      hideAt_ = now + showSeconds;
    }
  }
  if (panel && panel->activeSelf() && now >= hideAt_) panel->SetActive(false);
}

void StoreNotice::Inspect(engine::Inspector& in) {
  in("panel", panel);
  in("message", message);
  in("showSeconds", showSeconds);
}

}  // namespace vornhold
