#include "app/SimShop.h"

#include <charconv>

#include "app/SimPlayer.h"
#include "core/StoreKeys.h"
#include "engine/inspect/FieldPath.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/VideoAdManager.h"

namespace vornhold::sim {

namespace {

constexpr const char* kShop = SimShop::kShopScreen;
// The shop's scene reference stems of the ten kinds, in kind order.
constexpr const char* kStems[] = {"MachineTower", "IceTower",    "LaserTower", "VoltageTower",
                                  "ReaperTower",  "ToxicTower",  "CanonTower", "ToberTower",
                                  "TeslaTower",   "MissionTower"};
// Serves both as the number of star buttons searched per kind and as the cap on purchases per kind
// in one visit.
constexpr int kStars = 5;
constexpr int kCheapestStar = 100;
// Long enough for a bought star to show on the labels, and for a video to
// end and its gems to be paid.
constexpr double kAfterBuySeconds = 0.1;
constexpr double kAfterVideoSeconds = 0.2;

// Reads the first run of digits, so "Cost: 250" gives 250. The result is -1 when there is no
// object, text or digit, because from_chars leaves `value` alone on failure.
int NumberOn(const engine::GameObject* object) {
  if (!object) return -1;
  const engine::Text* text = object->GetComponent<engine::Text>();
  if (!text) text = object->GetComponentInChildren<engine::Text>(true);
  if (!text) return -1;
  int value = -1;
  const std::string& s = text->text;
  const char* begin = s.data();
  while (begin < s.data() + s.size() && (*begin < '0' || *begin > '9')) ++begin;
  std::from_chars(begin, s.data() + s.size(), value);
  return value;
}

}  // namespace

// Gives null when the shop is absent, the path does not parse or the field is not an object link,
// so callers test a single case.
engine::GameObject* SimShop::Field(const std::string& path) const {
  engine::Component* shop = engine_->FindComponentByTypeName(kShop);
  const auto parsed = engine::ParseFieldPath(path);
  if (!shop || !parsed) return nullptr;
  engine::GameObject* found = nullptr;
  engine::VisitField(*shop, *parsed, [&found](const engine::Leaf& leaf) {
    if (const auto* link = std::get_if<engine::ObjectLink>(&leaf))
      found = link->get ? link->get() : nullptr;
  });
  return found;
}

int SimShop::Gems() const {
  // The shop's label when it is open; the balance the menu knows otherwise.
  const int shown = NumberOn(Field("yourgems"));
  // A label showing 0 is a real balance; only the -1 of an unreadable label falls back to the
  // store.
  return shown >= 0 ? shown : engine_->store().GetInt(keys::kGems);
}

bool SimShop::BonusReady() const {
  return bonuses_ && VideoAdManager::IsReady(*engine_, VideoAdManager::kRewardedVideo);
}

bool SimShop::WorthAVisit() const {
  return !nothingToSell_ && !visitedThisRound_ &&
         (videosPerVisit_ > 0 || BonusReady() || Gems() >= kCheapestStar);
}

bool SimShop::Open() const {
  return BackButton() != nullptr;
}

engine::GameObject* SimShop::BackButton() const {
  engine::GameObject* back = Field("btn_Back");
  return back && back->activeInHierarchy() ? back : nullptr;
}

void SimShop::Visit(const std::vector<int>& team,
                    const std::function<void(const std::function<engine::GameObject*()>&,
                                             const std::string&)>& click,
                    const std::function<void(double)>& wait) {
  visitedThisRound_ = true;
  if (!engine_->FindComponentByTypeName(kShop)) {
    nothingToSell_ = true;  // a screen without the shop: nothing to do there
    return;
  }
  const int videos = videosPerVisit_ > 0 ? videosPerVisit_ : BonusReady() ? 1 : 0;
  if (videos > 0) {
    click([this] { return Field("btn_Shop"); }, "the gems tab of the shop");
    for (int v = 0; v < videos; ++v) {
      const int before = Gems();
      click([this] { return Field("FreeGemBtn1"); }, "a free-gems button");
      wait(kAfterVideoSeconds);
      if (Gems() <= before) break;  // no video to be had
    }
  }
  // The stars are bought on the towers page, looked at once it is up: on the
  // frame the shop opens its buy buttons are not set yet, and a shop that
  // seemed to offer none was never visited again.
  click([this] { return Field("btn_Tower"); }, "the towers tab of the shop");
  bool anyButton = false;
  for (int kind : team) {
    if (kind < 1 || kind > 10) continue;
    const std::string stem = kStems[kind - 1];
    for (int bought = 0; bought < kStars; ++bought) {
      engine::GameObject* button = nullptr;
      for (int s = 0; s < kStars && !button; ++s) {
        engine::GameObject* b = Field("upgrade" + stem + "[" + std::to_string(s) + "]");
        if (b && b->activeInHierarchy()) button = b;
      }
      if (!button) break;
      anyButton = true;
      const int price = NumberOn(Field("coinPays" + stem));
      if (price <= 0 || price > Gems()) break;
      const int before = Gems();
      if (!player_->Press(*button)) break;
      wait(kAfterBuySeconds);
      if (Gems() >= before) break;  // refused
    }
  }
  nothingToSell_ = !anyButton;
}

}  // namespace vornhold::sim
