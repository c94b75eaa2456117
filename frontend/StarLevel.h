#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The stars of one level on the map: the highest grade it was won at, shown
// as one, two or three star images. It only ever turns stars on.
class StarLevel : public engine::Component {
  VH_COMPONENT(StarLevel)
 public:
  int32_t level = 0;  // 0-based level index
  int32_t value = 0;  // the stars read
  engine::Ref<engine::GameObject> obj1, obj2, obj3;

  void updateStar();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override { updateStar(); }
};

}  // namespace vornhold
