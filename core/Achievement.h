#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Inspector;
}

namespace vornhold {

// One achievement: two lines of text, the store key whose counter it tracks,
// the coins it pays when claimed and the counter value it needs.
struct Achievement {
  std::string infor1;
  std::string infor2;
  std::string key;
  int32_t money = 0;
  int32_t totalProgress = 0;

  void Inspect(engine::Inspector& in);
};

}  // namespace vornhold
