/*
 * Hands an achievement's fields to the inspector, each under its own member name, with `name`
 * first.
 */
#include "core/Achievement.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void Achievement::Inspect(engine::Inspector& in) {
  in("name", name);
  in("infor1", infor1);
  in("infor2", infor2);
  in("key", key);
  in("money", money);
  in("totalProgress", totalProgress);
}

}  // namespace vornhold
