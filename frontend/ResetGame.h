#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The reset dialog on its panel `Panel_Reset`: Reset wipes the progress,
// leaves the store as a first run leaves it and restarts at "GameMenu".
class ResetGame : public engine::Component {
  VH_COMPONENT(ResetGame)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> Reset, Back;
  engine::Ref<engine::GameObject> Panel_DialogReset;
  engine::Ref<engine::GameObject> Panel_Reset;

  void Onclick_Reset();
  void Onclick_Back();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace vornhold
