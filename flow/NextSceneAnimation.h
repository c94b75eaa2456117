#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The transition canvas "NextSceneCanvas" with the gates. The first one made
// becomes `Instance` and is kept across scene loads; every later copy (each
// scene carries one, so that any scene can be the first) removes itself at
// creation, so the gates keep playing from the first canvas.
class NextSceneAnimation : public engine::Component {
  VH_COMPONENT(NextSceneAnimation)
 public:
  static inline engine::Ref<NextSceneAnimation> Instance;

 protected:
  void Awake() override;
};

}  // namespace vornhold
