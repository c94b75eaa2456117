/*
 * Looks up specs by linear scan in vector order, so the first of any duplicates wins. A hit points
 * into the catalog's own vectors, and adding or removing entries can invalidate it.
 */
#include "towers/TowerCatalog.h"

namespace vornhold {

const TowerSpec* TowerCatalog::FindTower(std::string_view templateName) const {
  for (const TowerSpec& t : towers)
    if (t.templateName == templateName) return &t;
  return nullptr;
}

const TowerSpec* TowerCatalog::FindKind(int32_t kind) const {
  for (const TowerSpec& t : towers)
    if (t.kind == kind) return &t;
  return nullptr;
}

const ProjectileSpec* TowerCatalog::FindProjectile(std::string_view name) const {
  for (const ProjectileSpec& p : projectiles)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace vornhold
