/*
 * Reads a stored counter, adds to it with saturation and writes it back.
 */
#include "core/Counters.h"

#include "engine/store/ProgressStore.h"

namespace vornhold {

void AddToCounter(engine::ProgressStore& store, std::string_view key, int32_t amount) {
  store.SetInt(key, SaturatingAdd(store.GetInt(key), amount));
}

}  // namespace vornhold
