#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The caption of a bonus button: what the bonus pays while it is ready, and
// how long until it is ready again while it is not ("READY IN 9:59"), where
// the service can tell. Where it cannot, the caption stays as it is ready
// and the button's greying says the rest.
class BonusCountdown : public engine::Component {
  VH_COMPONENT(BonusCountdown)
 public:
  engine::Ref<engine::Text> label;
  std::string placement = "rewardedVideo";
  engine::Message ready;
  // "{0}" becomes the time left, "9:59".
  engine::Message wait = engine::Tr("READY IN {0}");

  // Whole seconds rounded up, as minutes and two-digit seconds: 600 is "10:00", 0.2 is "0:01".
  static std::string Clock(double seconds);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace vornhold
