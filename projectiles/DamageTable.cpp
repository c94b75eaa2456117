/*
 * Links the names of projectile copies to the store keys of the shop factors that raise their
 * damage, in separate tables for homing, area and arcing projectiles. A caller passes its table
 * and its own name to RefreshOwnDamage, which finds the row, reads the factor and overwrites the
 * damage in place. The tables are constants, so the spans and row pointers stay valid for the
 * whole run.
 */
#include "projectiles/DamageTable.h"

#include <array>

#include "core/ShopStars.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

constexpr std::array<DamageRow, 12> kHoming{{
    {"Bullet1_Level1(Clone)", "Machine1Damage"},
    {"Bullet1_level2(Clone)", "Machine1Damage"},
    {"Bullet1_level3(Clone)", "Machine1Damage"},
    {"Bullet3_level1(Clone)", "Machine3Damage"},
    {"Bullet3_level2(Clone)", "Machine3Damage"},
    {"Bullet3_level3(Clone)", "Machine3Damage"},
    {"Bullet5_level1(Clone)", "Machine5Damage"},
    {"Bullet5_level2(Clone)", "Machine5Damage"},
    {"Bullet5_level3(Clone)", "Machine5Damage"},
    {"Bullet8_level1(Clone)", "Machine8Damage"},
    {"Bullet8_level2(Clone)", "Machine8Damage"},
    {"Bullet8_level3(Clone)", "Machine8Damage"},
}};

constexpr std::array<DamageRow, 3> kArea{{
    {"Bullet10_level1(Clone)", "Machine10Damage"},
    {"Bullet10_level2(Clone)", "Machine10Damage"},
    {"Bullet10_level3(Clone)", "Machine10Damage"},
}};

constexpr std::array<DamageRow, 3> kArcing{{
    {"Bullet7Canon_level1(Clone)", "Machine7Damage"},
    {"Bullet7Canon_level2(Clone)", "Machine7Damage"},
    {"Bullet7Canon_level3(Clone)", "Machine7Damage"},
}};

}  // namespace

std::span<const DamageRow> HomingDamageRows() {
  return kHoming;
}
std::span<const DamageRow> AreaDamageRows() {
  return kArea;
}
std::span<const DamageRow> ArcingDamageRows() {
  return kArcing;
}

// The match is exact, case included: the first homing row has "Level1" where the others have
// "level", so a renamed template silently loses its row.
const DamageRow* FindDamageRow(std::span<const DamageRow> rows, std::string_view objectName) {
  for (const DamageRow& row : rows)
    if (row.objectName == objectName) return &row;
  return nullptr;
}

int32_t RefreshedDamage(const engine::ProgressStore& store, const DamageRow& row, int32_t base) {
  const float factor = DamageFactorFromStore(store.GetFloat(row.factorKey));
  return static_cast<int32_t>(factor * static_cast<float>(base));
}

void RefreshOwnDamage(const engine::ProgressStore& store, std::span<const DamageRow> rows,
                      std::string_view objectName, int32_t& damage) {
  // `damage` is both the base and the result, so a second call would multiply again: 20 at factor
  // 1.5 becomes 30, then 45.
  if (const DamageRow* row = FindDamageRow(rows, objectName))
    damage = RefreshedDamage(store, *row, damage);
}

}  // namespace vornhold
