#include "flow/NextSceneAnimation.h"

#include "engine/loop/Engine.h"

namespace vornhold {

void NextSceneAnimation::Awake() {
  if (Instance && Instance.get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  Instance = engine::Ref<NextSceneAnimation>(this);
  engine().DontDestroyOnLoad(gameObject());
}

}  // namespace vornhold
