#include "battle/SceneClosing.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vornhold {

bool IsSceneClosing(const engine::GameObject& object) {
  // A scene teardown marks every object before any handler runs, while a
  // single destruction marks only some trees. Any root left unmarked settles
  // it; in a level the first root already is, so this is one look.
  for (const auto& root : object.scene().roots())
    if (!root->pendingDestroy()) return false;
  return true;
}

}  // namespace vornhold
