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

// The campaign's visit to the tower upgrade shop: it goes in when its gems
// pay for a star (or, when asked to, to watch free-gems videos), watches
// those videos on the gems page, buys the next stars of its team's kinds,
// strongest kind first, while the gems on the label pay for them, and comes
// back. The shop screen is found by its fields' names (`upgrade` + stem,
// `coinPays` + stem, `yourgems`, `FreeGemBtn1`, the tabs and `btn_Back`), not
// by its type, so a shop that offers no buy buttons is simply left, and not
// visited again.
class SimShop {
 public:
  static constexpr const char* kShopScreen = "SceneShopController";

  // `videosPerVisit` free-gems videos are watched on each visit; with
  // `bonuses`, the free gems are taken once whenever the bonus is ready (the
  // countdown on the bonus buttons says when), and that alone is worth a visit.
  SimShop(engine::Engine& engine, SimPlayer& player, int videosPerVisit, bool bonuses = false)
      : engine_(&engine), player_(&player), videosPerVisit_(videosPerVisit), bonuses_(bonuses) {}

  // A new level is chosen: the shop may be visited once more.
  void NewRound() { visitedThisRound_ = false; }
  // Whether a visit now has something to do: gems that pay for the cheapest
  // star, or videos to watch, unless the shop was found with nothing to sell
  // or was visited already for this level.
  bool WorthAVisit() const;
  // The shop scene is up.
  bool Open() const;
  // Watches the videos and buys stars for the kinds of `team` in order.
  // `click` presses what the function finds once a player could; `wait` runs
  // frames for that many seconds of game time.
  void Visit(const std::vector<int>& team,
             const std::function<void(const std::function<engine::GameObject*()>&,
                                      const std::string&)>& click,
             const std::function<void(double)>& wait);
  // The shop's Back button, when it is on screen.
  engine::GameObject* BackButton() const;

 private:
  // The object a field of the shop screen refers to, found by the field's
  // name; null when the screen or the field is not there.
  engine::GameObject* Field(const std::string& path) const;
  int Gems() const;

  engine::Engine* engine_;
  SimPlayer* player_;
  bool BonusReady() const;

  int videosPerVisit_;
  bool bonuses_ = false;
  bool nothingToSell_ = false;
  bool visitedThisRound_ = false;
};

}  // namespace vornhold::sim
