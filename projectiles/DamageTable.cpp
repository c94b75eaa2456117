#include "projectiles/DamageTable.h"

#include <array>

#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

constexpr std::array<DamageRow, 12> kHoming{{
    {"Bullet1_Level1(Clone)", "Machine1Damage", 8},
    {"Bullet1_level2(Clone)", "Machine1Damage", 11},
    {"Bullet1_level3(Clone)", "Machine1Damage", 14},
    {"Bullet3_level1(Clone)", "Machine3Damage", 24},
    {"Bullet3_level2(Clone)", "Machine3Damage", 35},
    {"Bullet3_level3(Clone)", "Machine3Damage", 45},
    {"Bullet5_level1(Clone)", "Machine5Damage", 60},
    {"Bullet5_level2(Clone)", "Machine5Damage", 84},
    {"Bullet5_level3(Clone)", "Machine5Damage", 90},
    {"Bullet8_level1(Clone)", "Machine8Damage", 20},
    {"Bullet8_level2(Clone)", "Machine8Damage", 27},
    {"Bullet8_level3(Clone)", "Machine8Damage", 35},
}};

constexpr std::array<DamageRow, 3> kArea{{
    {"Bullet10_level1(Clone)", "Machine10Damage", 120},
    {"Bullet10_level2(Clone)", "Machine10Damage", 150},
    {"Bullet10_level3(Clone)", "Machine10Damage", 180},
}};

constexpr std::array<DamageRow, 3> kArcing{{
    {"Bullet7Canon_level1(Clone)", "Machine7Damage", 50},
    {"Bullet7Canon_level2(Clone)", "Machine7Damage", 65},
    {"Bullet7Canon_level3(Clone)", "Machine7Damage", 80},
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

const DamageRow* FindDamageRow(std::span<const DamageRow> rows, std::string_view objectName) {
  for (const DamageRow& row : rows)
    if (row.objectName == objectName) return &row;
  return nullptr;
}

int32_t RefreshedDamage(const engine::ProgressStore& store, const DamageRow& row) {
  const float factor = store.GetFloat(row.factorKey);
  return static_cast<int32_t>(factor * static_cast<float>(row.base));
}

void RefreshOwnDamage(const engine::ProgressStore& store, std::span<const DamageRow> rows,
                      std::string_view objectName, int32_t& damage) {
  if (const DamageRow* row = FindDamageRow(rows, objectName)) damage = RefreshedDamage(store, *row);
}

}  // namespace vornhold
