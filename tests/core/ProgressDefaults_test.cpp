/*
 * Tests the values written to the progress store on a first run, on a reset and when shop factors
 * are missing, as well as the spelling of the built keys. Each store test fills an in-memory
 * store, calls one function and reads the keys back. Counting the entries as well as reading them
 * shows up keys that should not be there.
 */
#include "core/ProgressDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StoreKeys.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {
namespace {

TEST(ProgressDefaults, FirstRunValuesAreTheSevenDocumentedKeys) {
  engine::ProgressStore store;
  WriteFirstRunValues(store);
  EXPECT_EQ(store.Entries().size(), 7u);
  for (std::string_view key : {keys::kMusic, keys::kSound, keys::kGrid, keys::kVibrate})
    EXPECT_EQ(store.GetInt(key), 1) << key;
  EXPECT_EQ(store.GetInt(keys::kFirstOnApp), 1);
  EXPECT_EQ(store.GetString(keys::kNumberGun), "10000");
  EXPECT_EQ(store.GetInt(keys::kMoney), 500);
  // The function only changes the store in memory, and saving is left to whoever called it.
  EXPECT_TRUE(store.dirty()) << "the caller owns the flush";
}

TEST(ProgressDefaults, ResetKeepsEveryFactorAtOneUntilTheNextLaunch) {
  engine::ProgressStore store;
  // These values differ from what a reset should leave, so each one shows whether its key was
  // overwritten or removed.
  store.SetInt(keys::kGems, 40);
  store.SetFloat(keys::MachineDamageKey(3), 1.5f);
  store.SetFloat(keys::MachineRateKey(7), 0.5f);
  store.SetFloat(keys::StarKey(7), 4.0f);
  store.SetInt(keys::kTutNum, 1);
  store.SetInt(keys::StarLevelKey(4), 3);
  store.SetString(keys::kTimer, "Standby");

  WriteResetValues(store);

  // Kinds count from 1 up to and including kTowerKinds. The factors go to 1.0, not 0, and the
  // stars go to 0.
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind) {
    EXPECT_EQ(store.GetFloat(keys::MachineDamageKey(kind)), 1.0f) << kind;
    EXPECT_EQ(store.GetFloat(keys::MachineRateKey(kind)), 1.0f) << kind;
    EXPECT_EQ(store.GetFloat(keys::StarKey(kind)), 0.0f) << kind;
  }
  EXPECT_EQ(store.GetInt(keys::kFirstOnApp), 1);
  EXPECT_EQ(store.GetInt(keys::kMoney), 500);
  EXPECT_EQ(store.GetInt(keys::kGems), 0);
  EXPECT_EQ(store.GetString(keys::kNumberGun), "10000");
  // Progress is gone, and the tutorial counter reads as a fresh install's, so
  // the next launch sets the shop up again.
  EXPECT_EQ(store.Find(keys::kTutNum), nullptr);
  EXPECT_EQ(store.Find(keys::StarLevelKey(4)), nullptr);
  EXPECT_EQ(store.GetString(keys::kTimer), "");
  // The total is the seven first-run keys, three keys for each kind and one more; ten kinds give
  // 38.
  EXPECT_EQ(store.Entries().size(), 7u + 3u * keys::kTowerKinds + 1u);
}

// A store saved before the menu set the shop up: progress, some stars bought
// through an old save, and factors that read 0.0.
TEST(ProgressDefaults, MissingFactorsAreRestoredFromTheStarsAndOthersKept) {
  engine::ProgressStore store;
  store.SetInt(keys::kTutNum, 1);
  store.SetFloat(keys::StarKey(3), 4.0f);
  store.SetFloat(keys::MachineDamageKey(5), 1.5f);
  store.SetFloat(keys::MachineRateKey(5), 0.75f);

  // The result tells whether anything had to be written, which is why the second call at the end
  // must return false.
  EXPECT_TRUE(RepairShopFactors(store));

  // Kind 1 has neither stars nor factors, so both come back as 1.0.
  EXPECT_EQ(store.GetFloat(keys::MachineDamageKey(1)), 1.0f);
  EXPECT_EQ(store.GetFloat(keys::MachineRateKey(1)), 1.0f);
  EXPECT_EQ(store.GetFloat(keys::MachineDamageKey(3)), 1.5f) << "stars 1 and 3";
  EXPECT_EQ(store.GetFloat(keys::MachineRateKey(3)), 0.5f) << "stars 2 and 4";
  // Kind 5 has factors but no stars. Rebuilding it from stars would give 1.0, as for kind 1, so
  // 1.5 and 0.75 show that stored values win.
  EXPECT_EQ(store.GetFloat(keys::MachineDamageKey(5)), 1.5f) << "a factor present is kept";
  EXPECT_EQ(store.GetFloat(keys::MachineRateKey(5)), 0.75f);
  EXPECT_FALSE(RepairShopFactors(store)) << "nothing left to mend";
}

TEST(StoreKeys, BuiltKeysSpellTheirKindAndRejectOthers) {
  EXPECT_EQ(keys::MachineDamageKey(10), "Machine10Damage");
  EXPECT_EQ(keys::MachineRateKey(1), "Machine1Rate");
  // Star keys are words and do not contain the kind's number, so they cannot be derived from it by
  // pattern.
  EXPECT_EQ(keys::StarKey(3), "StarLase");
  EXPECT_EQ(keys::StarKey(10), "StarMission");
  EXPECT_EQ(keys::StarLevelKey(19), "StarLevel_19");
  EXPECT_EQ(keys::AchiKey(0), "Achi0");
  // 0 and 11 lie just outside the valid kinds 1 to 10, and an empty key is the answer for a kind
  // that does not exist.
  for (int bad : {0, 11, -1}) {
    EXPECT_EQ(keys::MachineDamageKey(bad), "") << bad;
    EXPECT_EQ(keys::StarKey(bad), "") << bad;
  }
}

}  // namespace
}  // namespace vornhold
