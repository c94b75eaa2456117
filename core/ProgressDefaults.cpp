/*
 * Writes the store's starting values and mends shop factors that read 0 or less. The three default
 * writers overwrite whatever their keys hold, and the reset runs them all on an emptied store. The
 * repair differs: it leaves positive factors alone and tells its caller whether there is anything
 * to flush.
 */
#include "core/ProgressDefaults.h"

#include "core/ShopStars.h"
#include "core/StoreKeys.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

void WriteSettingsDefaults(engine::ProgressStore& store) {
  store.SetInt(keys::kMusic, 1);
  store.SetInt(keys::kSound, 1);
  store.SetInt(keys::kGrid, 1);
  store.SetInt(keys::kVibrate, 1);
}

void WriteFirstRunValues(engine::ProgressStore& store) {
  WriteSettingsDefaults(store);
  store.SetInt(keys::kFirstOnApp, 1);
  store.SetString(keys::kNumberGun, "10000");
  store.SetInt(keys::kMoney, 500);
}

void WriteShopInitialValues(engine::ProgressStore& store) {
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind) store.SetFloat(keys::StarKey(kind), 0.0f);
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind)
    store.SetFloat(keys::MachineDamageKey(kind), 1.0f);
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind)
    store.SetFloat(keys::MachineRateKey(kind), 1.0f);
  store.SetInt(keys::kGems, 0);
}

bool RepairShopFactors(engine::ProgressStore& store) {
  bool repaired = false;
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind) {
    const int stars = StoredStars(store, kind);
    const std::string damage = keys::MachineDamageKey(kind);
    const std::string rate = keys::MachineRateKey(kind);
    // The bought stars decide the replacement: at 3 stars a damage of 0 becomes 1.5 and a rate of
    // 0 becomes 0.75. Each factor is tested by itself, so a good one survives beside a bad one.
    if (store.GetFloat(damage) <= 0.0f) {
      store.SetFloat(damage, DamageFactorAfter(stars));
      repaired = true;
    }
    if (store.GetFloat(rate) <= 0.0f) {
      store.SetFloat(rate, RateFactorAfter(stars));
      repaired = true;
    }
  }
  return repaired;
}

void WriteResetValues(engine::ProgressStore& store) {
  // Has to come first, or it would wipe the defaults written below.
  store.DeleteAll();
  WriteFirstRunValues(store);
  WriteShopInitialValues(store);
}

}  // namespace vornhold
