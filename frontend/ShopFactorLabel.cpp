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

engine::Message ShopFactorLabel::Describe(float damageFactor, float rateFactor, bool slows) {
  // A shorter interval is more shots: a factor of 0.5 fires twice as often.
  const float fireRate = rateFactor > 0 ? 1 / rateFactor : 1;
  const std::string damage = Gain(damageFactor), fire = Gain(fireRate);
  const auto number = [](const std::string& gain) { return engine::Message::Verbatim(gain); };
  if (damage == "+0%" && fire == "+0%") return engine::Tr("NO BONUS YET");
  if (fire == "+0%")
    return slows ? engine::Tr("SLOW {0}", number(damage))
                 : engine::Tr("DAMAGE {0}", number(damage));
  if (damage == "+0%") return engine::Tr("FIRE RATE {0}", number(fire));
  // TRANSLATORS: a shop card's bonus line, as short as the English: "DMG +50% FIRE +33%".
  return slows ? engine::Tr("SLOW {0} FIRE {1}", number(damage), number(fire))
               : engine::Tr("DMG {0} FIRE {1}", number(damage), number(fire));
}

void ShopFactorLabel::Update() {
  if (!label) return;
  const engine::ProgressStore& store = engine().store();
  engine::Message words =
      Describe(StoredDamageFactor(store, kind), StoredRateFactor(store, kind), slows);
  if (label->said() != words) label->Say(std::move(words));
}

void ShopFactorLabel::Inspect(engine::Inspector& in) {
  in("kind", kind);
  in("slows", slows);
  in("label", label);
}

}  // namespace vornhold
