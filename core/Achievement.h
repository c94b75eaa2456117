#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Inspector;
}

namespace vornhold {

// One achievement: two lines of text, the store key whose counter it tracks,
// the coins it pays when claimed and the counter value it needs. `name`, when
// given, is what the page shows as the goal's title, so that the progress
// line can open with what to do ("Defeat 7/50 enemies") instead of the title
// again; without one the title is `infor1`.
struct Achievement {
  std::string infor1;
  std::string infor2;
  std::string key;
  int32_t money = 0;
  int32_t totalProgress = 0;
  std::string name;

  void Inspect(engine::Inspector& in);
};

}  // namespace vornhold
