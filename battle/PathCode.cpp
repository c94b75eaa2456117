/*
 * The two switches describe the same codes, one by drawing a path and the other by listing the
 * roads that draw could give, so a code changed in one must change in the other.
 */
#include "battle/PathCode.h"

#include "engine/core/Random.h"

namespace vornhold {

const Path* PathForCode(int32_t code, const PathSet& paths, engine::Random& random) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      return paths[static_cast<size_t>(code - 1)];
    case 5:
      // Paths count from 1 and the array from 0, so a drawn 3 takes paths[2].
      return random.RangeInclusive(3, 4) == 3 ? paths[2] : paths[3];
    case 6:
      return paths[4];
    case 7:
      return random.RangeInclusive(1, 2) == 1 ? paths[0] : paths[1];
    default:
      return nullptr;
  }
}

std::vector<int32_t> RoadsOfCode(int32_t code) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      return {code};
    case 5:
      return {3, 4};
    case 6:
      return {5};
    case 7:
      return {1, 2};
    default:
      return {};
  }
}

}  // namespace vornhold
