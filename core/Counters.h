#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {
class ProgressStore;
}

namespace vornhold {

// Money, score and the statistics only ever add. A store edited by hand (or years of play) can
// hold a value near the 32-bit limit, so the sums stop at the limit instead of wrapping round to
// a negative balance.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// Adds `amount` to the int under `key`, saturating.
void AddToCounter(engine::ProgressStore& store, std::string_view key, int32_t amount = 1);

}  // namespace vornhold
