#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class ProgressStore;
}

namespace vornhold {

// The upgraded damage of each projectile copy: the shop's factor for its kind
// times the base of its level.
struct DamageRow {
  std::string_view objectName;
  std::string_view factorKey;
  int32_t base;
};

std::span<const DamageRow> HomingDamageRows();
std::span<const DamageRow> AreaDamageRows();
std::span<const DamageRow> ArcingDamageRows();

// The row naming this copy in `rows`, or null.
const DamageRow* FindDamageRow(std::span<const DamageRow> rows, std::string_view objectName);

// factor x base in 32-bit floats, truncated towards zero; a missing factor
// reads 0 and gives 0.
int32_t RefreshedDamage(const engine::ProgressStore& store, const DamageRow& row);

// A projectile takes the damage of its own row, whatever other copies of the
// same name are in flight. The refresh used to go through a lookup by name,
// which reached one arbitrary copy and left every other one at its template
// damage; `damage` is left alone when no row names the copy.
void RefreshOwnDamage(const engine::ProgressStore& store, std::span<const DamageRow> rows,
                      std::string_view objectName, int32_t& damage);

}  // namespace vornhold
