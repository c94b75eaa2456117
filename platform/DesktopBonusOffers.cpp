/*
 * Turns a cooldown kept in the progress store into a rewarded-video service. A per-frame call to
 * Advance takes the played time off the stored seconds, and readiness is asked of that same value
 * through Left, so no second copy can drift from it. Show starts the cooldown again and posts its
 * result through the service queue.
 */
#include "platform/DesktopBonusOffers.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "platform/ServiceQueue.h"

namespace vornhold::platform {

DesktopBonusOffers::DesktopBonusOffers(ServiceQueue& queue, Def def)
    : queue_(&queue), def_(std::move(def)) {
  lastSeen_ = queue_->engine().time().unscaledTime;
  clockSets_ = queue_->engine().clockSets();
  // The callback holds `this`, so the destructor must stop it.
  clock_ = queue_->EveryFrame([this] { Advance(); });
}

DesktopBonusOffers::~DesktopBonusOffers() {
  queue_->StopEveryFrame(clock_);
}

// An empty id means the default placement; with the default Def that is "video", which is not the
// bonus.
bool DesktopBonusOffers::IsBonus(const std::string& placementId) const {
  return (placementId.empty() ? def_.defaultPlacement : placementId) == def_.bonusPlacement;
}

double DesktopBonusOffers::Left() const {
  const double left = queue_->engine().store().GetFloat(kCooldownKey);
  if (!std::isfinite(left) || left <= 0) return 0;
  return std::min(left, def_.cooldownSeconds);
}

void DesktopBonusOffers::Advance() {
  const double now = queue_->engine().time().unscaledTime;
  // Once per tick however many steps it runs: the time is taken from the
  // clock, not added up per call. A clock set anew (a level played again
  // from its start) is no time played.
  const bool set = queue_->engine().clockSets() != clockSets_;
  clockSets_ = queue_->engine().clockSets();
  const double elapsed = set ? 0 : now - lastSeen_;
  lastSeen_ = now;
  const double left = Left();
  if (left <= 0 || elapsed <= 0) return;
  // With 600 s left and 0.5 s elapsed, 599.5 is stored; a step longer than what is left stores 0.
  queue_->engine().store().SetFloat(kCooldownKey,
                                    static_cast<float>(std::max(0.0, left - elapsed)));
}

void DesktopBonusOffers::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
  if (initialized_) return;
  initialized_ = true;
  spdlog::info("No ad network on the desktop: placement \"{}\" is a bonus every {:.0f} s of play",
               def_.bonusPlacement, def_.cooldownSeconds);
}

bool DesktopBonusOffers::IsReady(const std::string& placementId) const {
  return IsBonus(placementId) && Left() <= 0;
}

std::optional<double> DesktopBonusOffers::SecondsUntilReady(const std::string& placementId) const {
  if (!IsBonus(placementId)) return std::nullopt;
  return Left();
}

void DesktopBonusOffers::Show(const std::string& placementId, ResultCallback onResult) {
  if (!IsBonus(placementId)) {
    spdlog::info("Video \"{}\" not shown: the desktop shows no ads", placementId);
    return;
  }
  // Read before the cooldown is written, since that makes IsReady false. As the store is set
  // before the answer is posted, a second Show right after this one gets Failed when the cooldown
  // is above zero.
  const bool ready = IsReady(placementId);
  if (ready) {
    queue_->engine().store().SetFloat(kCooldownKey, static_cast<float>(def_.cooldownSeconds));
    spdlog::info("Bonus taken; the next one is ready in {:.0f} s of play", def_.cooldownSeconds);
  } else {
    spdlog::info("Bonus asked for {:.0f} s before it is ready", std::ceil(Left()));
  }
  const ShowResult result = ready ? ShowResult::Finished : ShowResult::Failed;
  queue_->Post([onResult, result] {
    if (onResult) onResult(result);
  });
}

}  // namespace vornhold::platform
