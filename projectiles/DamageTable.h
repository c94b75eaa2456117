#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class ProgressStore;
}

namespace vornhold {

// Which shop factor upgrades the damage of each projectile copy. The base
// damage is not here: every copy carries its template's, which the template
// takes from data/towers.json, so the data file is the one place a designer
// tunes it.
struct DamageRow {
  std::string_view objectName;
  std::string_view factorKey;
};

std::span<const DamageRow> HomingDamageRows();
std::span<const DamageRow> AreaDamageRows();
std::span<const DamageRow> ArcingDamageRows();

// The row naming this copy in `rows`, or null.
const DamageRow* FindDamageRow(std::span<const DamageRow> rows, std::string_view objectName);

// factor x base in 32-bit floats, truncated towards zero; a missing factor
// reads 0 and gives 0.
int32_t RefreshedDamage(const engine::ProgressStore& store, const DamageRow& row, int32_t base);

// A projectile takes the upgraded damage of its own row, once, at the moment
// it strikes: `damage` (its template's base) becomes factor x base, whatever
// other copies of the same name are in flight. The refresh used to go through
// a lookup by name, which reached one arbitrary copy and left every other one
// at its template damage; `damage` is left alone when no row names the copy.
void RefreshOwnDamage(const engine::ProgressStore& store, std::span<const DamageRow> rows,
                      std::string_view objectName, int32_t& damage);

}  // namespace vornhold
