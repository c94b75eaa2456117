/*
 * Waits for the current frame to end, then recycles its own object.
 */
#include "projectiles/DelgameObj.h"

#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"

namespace vornhold {

engine::Routine DelgameObj::DestroyLOL() {
  co_await engine::EndOfFrame{};
  engine().pool().Recycle(gameObject());
}

}  // namespace vornhold
