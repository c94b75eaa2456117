#include "services/BonusCountdown.h"

#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "services/VideoAdManager.h"

namespace vornhold {

std::string BonusCountdown::Clock(double seconds) {
  const long long whole = seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
  const long long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void BonusCountdown::Refresh() {
  engine::Text* text = label.get();
  if (!text) return;
  std::string shown = readyText;
  if (!VideoAdManager::IsReady(engine(), placement))
    if (const auto left = VideoAdManager::SecondsUntilReady(engine(), placement);
        left && *left > 0) {
      shown = waitFormat;
      if (const size_t at = shown.find("{}"); at != std::string::npos)
        shown.replace(at, 2, Clock(*left));
    }
  if (text->text != shown) text->text = shown;
}

void BonusCountdown::Inspect(engine::Inspector& in) {
  in("label", label);
  in("placement", placement);
  in("readyText", readyText);
  in("waitFormat", waitFormat);
}

}  // namespace vornhold
