#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// Keeps `target` shown exactly while any of `sources` is active in the
// hierarchy: a shade behind whichever end panel is up, a caption while the
// play button stands in for pause. It sits on an object that stays active.
class ShowWhileAnyActive : public Component {
  VH_COMPONENT(ShowWhileAnyActive)
 public:
  std::vector<Ref<GameObject>> sources;
  Ref<GameObject> target;

  void Inspect(Inspector& in) override;

 protected:
  void Start() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow();
};

}  // namespace engine
