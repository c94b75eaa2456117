#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The Share button's handler: the screen as drawn at the end of the frame,
// written to "shared img.png" in the cache directory, and handed with a
// subject and a text of three statistics to the device's share sheet.
class ShareScreenShot : public engine::Component {
  VH_COMPONENT(ShareScreenShot)
 public:
  static constexpr const char* kFileName = "shared img.png";

  std::string shareLevelUnlock;
  std::string shareVictoryTimes;
  std::string shareTotalCoins;
  std::string subject = "Vornhold";
  std::string URLShare;

  void ButtonShare();
  // The text shared with the picture, from the three statistics and the link.
  std::string ShareText() const;

  void Inspect(engine::Inspector& in) override;

 private:
  engine::Routine TakeSSAndShare();
};

}  // namespace vornhold
