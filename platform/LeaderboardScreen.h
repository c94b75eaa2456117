#pragma once

#include <string>
#include <vector>

#include "engine/locale/Message.h"
#include "engine/scene/Component.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

class LeaderboardTable;

// A board as the local screen titles it.
struct BoardInfo {
  std::string id;
  engine::Message title;
};

// The desktop leaderboard screen: every board with its top scores, on its
// own canvas over the game and under the ad cards, until Close is pressed.
class LeaderboardScreen : public engine::Component {
  VH_COMPONENT(LeaderboardScreen)
 public:
  static constexpr int kSortingOrder = 900;
  static constexpr size_t kRowsShown = 5;

  // Replaces a screen already open. Boards of the table that `boards` does
  // not list are shown after them, titled by their id.
  static LeaderboardScreen& Open(engine::Engine& engine, const LeaderboardTable& table,
                                 const std::vector<BoardInfo>& boards, bool signedIn);
  void Close();
};

}  // namespace vornhold::platform
