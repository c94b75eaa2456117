#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace vornhold::sim {

class SimPlayer;

// The campaign's visit to the tower upgrade shop: with gems enough for a
// star it goes in, buys the next stars of its team's kinds, strongest kind
// first, while the gems on the label pay for them, and comes back. The shop
// screen is found by its fields' names (`upgrade` + stem, `coinPays` + stem,
// `yourgems`, `btn_Back`), not by its type, so a shop that offers no buy
// buttons is simply left, and not visited again.
class SimShop {
 public:
  static constexpr const char* kShopScreen = "SceneShopController";

  SimShop(engine::Engine& engine, SimPlayer& player) : engine_(&engine), player_(&player) {}

  // Whether the gems pay for the cheapest star and the last visit did not
  // find the shop with nothing to sell or leave it with the same gems.
  bool WorthAVisit() const;
  // The shop scene is up.
  bool Open() const;
  // Buys stars for the kinds of `team` in order. `wait` runs frames for that
  // many seconds of game time.
  void Buy(const std::vector<int>& team, const std::function<void(double)>& wait);
  // The shop's Back button, when it is on screen.
  engine::GameObject* BackButton() const;

 private:
  // The object a field of the screen's component refers to, found by the
  // field's name; null when the screen or the field is not there.
  engine::GameObject* Field(const std::string& path, const char* component = kShopScreen) const;
  int Gems() const;

  engine::Engine* engine_;
  SimPlayer* player_;
  bool nothingToSell_ = false;
  int gemsAfterLastVisit_ = -1;
};

}  // namespace vornhold::sim
