#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// A small notice on its panel `Panel_Warning`: either button closes it and
// shows `Panel_Show`, the screen it belongs to.
class Warning : public engine::Component {
  VH_COMPONENT(Warning)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> Reset, Back;
  engine::Ref<engine::GameObject> Panel_DialogWarning;
  engine::Ref<engine::GameObject> Panel_Warning;
  engine::Ref<engine::GameObject> Panel_Show;

  void Onclick_Reset();
  void Onclick_Back();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Close();
};

}  // namespace vornhold
