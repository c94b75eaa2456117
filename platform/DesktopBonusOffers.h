#pragma once

#include <string>

#include "platform/RewardedVideoAds.h"

namespace vornhold::platform {

class ServiceQueue;

// What stands in for rewarded videos on a desktop, where there is no ad
// network and so no video: the rewarded placement is an honest bonus. It is
// ready once per cooldown of play, pays at once when taken (the answer is a
// finished video, so the game's own receivers pay it) and then counts down
// again. The other placements, the forced videos of scene changes, show
// nothing and are never answered.
//
// The seconds left live in the progress store under kCooldownKey, so closing
// the game does not make a bonus ready again. They run down on the engine's
// unscaled time, which is a whole number of fixed steps, so a run counts the
// same whatever the wall clock does, and a headless simulation sees the
// cooldown a player would.
class DesktopBonusOffers : public RewardedVideoAds {
 public:
  static constexpr const char* kCooldownKey = "BonusCooldown";
  // A video's 5 gems come whenever a video is ready; the bonus comes once in ten minutes of
  // play. At 5 a player who took every bonus had one star of fifty after all three grades
  // (`sim --campaign --grade 1,2,3 --bonuses`); at 50 two bonuses buy a kind's first star, about
  // four stars by the end of Easy and ten by the end of Hard, and the stars do not yet carry Hard
  // to full health on most levels (100 did).
  static constexpr int32_t kGemsPerBonus = 50;

  struct Def {
    std::string bonusPlacement = "rewardedVideo";
    std::string defaultPlacement = "video";
    double cooldownSeconds = 600;
  };

  DesktopBonusOffers(ServiceQueue& queue, Def def);
  explicit DesktopBonusOffers(ServiceQueue& queue) : DesktopBonusOffers(queue, Def{}) {}
  ~DesktopBonusOffers() override;
  DesktopBonusOffers(const DesktopBonusOffers&) = delete;
  DesktopBonusOffers& operator=(const DesktopBonusOffers&) = delete;

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId, ResultCallback onResult) override;
  std::optional<double> SecondsUntilReady(const std::string& placementId) const override;
  int32_t GemsPerFreeGemsOffer() const override { return kGemsPerBonus; }

  const Def& def() const { return def_; }

 private:
  bool IsBonus(const std::string& placementId) const;
  // The seconds left as the store has them, a damaged value read as none
  // left and one beyond the cooldown as the cooldown.
  double Left() const;
  void Advance();

  ServiceQueue* queue_;
  Def def_;
  int clock_ = 0;
  double lastSeen_ = 0;
  uint64_t clockSets_ = 0;  // the engine's, when lastSeen_ was taken
  bool initialized_ = false;
};

}  // namespace vornhold::platform
