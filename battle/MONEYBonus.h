#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The money sign that rises where an enemy died and vanishes after 0.3 s.
class MONEYBonus : public engine::Component {
  VH_COMPONENT(MONEYBonus)
 public:
  static constexpr float kLifeSeconds = 0.3f;
  static constexpr float kRiseTarget = 10.5f;  // units above the sign it heads for
  static constexpr float kRiseSpeed = 3.5f;    // units per second
  // Kills this close together in time and place show one sign with their sum
  // instead of a stack of signs over one another.
  static constexpr float kTogetherSeconds = 0.15f;
  static constexpr float kTogetherUnits = 1.2f;
  // The room one sign's picture takes; a later sign that would be drawn over
  // an earlier one still rising moves its look aside by a whole sign.
  static constexpr float kSignWidth = 1.3f;
  static constexpr float kSignHeight = 0.5f;

  // The child that draws the sign; moved aside from a sign it would cover.
  engine::Ref<engine::GameObject> look;
  // What the sign says it paid; a sign merged into another says nothing.
  int32_t amount = 0;
  bool merged = false;

  // Writes what the kill paid ("+5") into the sign's world text, if it has
  // one, or adds it to the sign of a kill made together with this one, this
  // sign then drawing nothing. A sign of its own is drawn beside any earlier
  // one it would cover. Drawing only: the money was paid by the kill.
  void ShowAmount(int32_t paid);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Write();
  void ShowLook(bool shown);
  void StandAside(const std::vector<MONEYBonus*>& signs);
  float LookX() const;

  double bornAt_ = 0;
  engine::Vec3 from_{};
};

}  // namespace vornhold
