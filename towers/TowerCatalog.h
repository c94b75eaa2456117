#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornhold {

// The designer's numbers for every tower template and projectile template, as
// data/towers.json holds them. Content builds the templates from it, and the
// build logic reads a template's price here, since a template is a recipe
// that cannot be read without building a copy.
struct TowerLevelSpec {
  int32_t cost = 0;
  int32_t sell = 0;
  float fireRate = 1;
  float SlowSpeed = 0;
  std::string projectile;  // template name; empty for the aura kinds
};

struct TowerSpec {
  std::string templateName;
  int32_t kind = 0;  // 1..10; 0 for the electric tower, which has none
  std::string attack;
  float range = 1;
  float radius = 1;
  float damage = 0;
  std::array<TowerLevelSpec, 3> levels;
};

struct ProjectileSpec {
  std::string name;
  std::string type;  // "homing", "area", "arcing", "electric"
  float speed = 10;
  int32_t damage = 0;
  float area = 0;  // radius of the trigger area of "area" and "arcing" projectiles
};

struct TowerCatalog {
  std::vector<TowerSpec> towers;
  std::vector<ProjectileSpec> projectiles;

  const TowerSpec* FindTower(std::string_view templateName) const;
  const TowerSpec* FindKind(int32_t kind) const;
  const ProjectileSpec* FindProjectile(std::string_view name) const;
};

}  // namespace vornhold
