#include "frontend/ShopFactorLabel.h"

#include <cmath>

#include "core/ShopStars.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

// A factor as the gain a player feels, in whole percent: "+25%".
std::string Gain(float factor) {
  const long percent = std::lround((static_cast<double>(factor) - 1) * 100);
  return (percent >= 0 ? "+" : "") + std::to_string(percent) + "%";
}

}  // namespace

std::string ShopFactorLabel::Describe(float damageFactor, float rateFactor, bool slows) {
  // A shorter interval is more shots: a factor of 0.5 fires twice as often.
  const float fireRate = rateFactor > 0 ? 1 / rateFactor : 1;
  const std::string damage = Gain(damageFactor), fire = Gain(fireRate);
  if (damage == "+0%" && fire == "+0%") return "NO BONUS YET";
  if (fire == "+0%") return (slows ? "SLOW " : "DAMAGE ") + damage;
  if (damage == "+0%") return "FIRE RATE " + fire;
  return (slows ? "SLOW " : "DMG ") + damage + " FIRE " + fire;
}

void ShopFactorLabel::Update() {
  if (!label) return;
  const engine::ProgressStore& store = engine().store();
  label->text = Describe(StoredDamageFactor(store, kind), StoredRateFactor(store, kind), slows);
}

void ShopFactorLabel::Inspect(engine::Inspector& in) {
  in("kind", kind);
  in("slows", slows);
  in("label", label);
}

}  // namespace vornhold
