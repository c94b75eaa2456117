/*
 * Keeps a bonus button's caption in step with the ad placement, choosing between the ready text
 * and the wait text with the time left on every refresh.
 */
#include "services/BonusCountdown.h"

#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "services/VideoAdManager.h"

namespace vornhold {

std::string BonusCountdown::Clock(double seconds) {
  // Zero and negative times give "0:00"; 61.2 rounds up to 62 and gives "1:02".
  const long long whole = seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
  const long long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void BonusCountdown::Refresh() {
  engine::Text* text = label.get();
  if (!text) return;
  engine::Message shown = ready;
  if (!VideoAdManager::IsReady(engine(), placement))
    if (const auto left = VideoAdManager::SecondsUntilReady(engine(), placement); left && *left > 0)
      shown = wait.With(engine::Message::Verbatim(Clock(*left)));
  // Refresh runs each frame, so the label is written only when its message changes.
  if (text->said() != shown) text->Say(std::move(shown));
}

void BonusCountdown::Inspect(engine::Inspector& in) {
  in("label", label);
  in("placement", placement);
}

}  // namespace vornhold
