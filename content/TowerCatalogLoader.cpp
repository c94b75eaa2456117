/*
 * Turns the tower data file into a TowerCatalog, stopping at the first entry that breaks a rule.
 * Each entry is first checked alone: its keys, value ranges and, for a tower, the attack and
 * projectile use that its kind dictates. Projectiles are read before towers, and names, kinds and
 * templates are checked for duplicates as the lists grow. Links between towers and projectiles are
 * checked last, when both lists are complete. The code relies on the reader's Fail not returning,
 * since the lines after a failed check use the value as good.
 */
#include "content/TowerCatalogLoader.h"

#include <set>
#include <string_view>

#include "content/JsonReader.h"

namespace content {

namespace {

using Json = nlohmann::json;
using vornhold::ProjectileSpec;
using vornhold::TowerCatalog;
using vornhold::TowerSpec;

// A homing bullet is removed 0.1 s after its first frame; it must reach any
// aim point of its tower's range, plus half an enemy's size, before that.
constexpr float kHomingSecondsAllowed = 0.1f;
constexpr float kEnemyReach = 0.5f;
// Far above the shipped file (10 towers, 14 projectiles).
constexpr size_t kMaxEntries = 100;

// The attack component and the projectile type each kind must have.
struct KindRule {
  // Both views point at string literals returned by RuleFor, so they stay valid for the whole run.
  std::string_view attack;
  std::string_view projectile;  // empty: the kind fires nothing
};

// Kinds 1, 3, 5 and 8 reach the default. ReadTower limits kind to 0..10 before asking, so no
// unknown number is taken for a homing tower here.
KindRule RuleFor(int32_t kind) {
  switch (kind) {
    case 0:
      return {"ElecGunShot", "electric"};
    case 2:
      return {"SlowEnemies", ""};
    case 4:
      return {"AroundShotEnemies", ""};
    case 6:
      return {"AroundNSlowEnemies", ""};
    case 9:
      return {"AroundShotEnemies1", ""};
    case 7:
      return {"ShootEnemies", "arcing"};
    case 10:
      return {"ShootEnemies", "area"};
    default:
      return {"ShootEnemies", "homing"};
  }
}

// Reads one projectile from its own fields only; whether its name is unique is for the caller to
// check, and whether its speed suits a tower for CheckProjectiles.
ProjectileSpec ReadProjectile(const JsonReader& r, const Json& j, const std::string& path) {
  r.RequireObject(j, path);
  r.OnlyKnown(j, path, {"name", "type", "speed", "damage", "area"});
  ProjectileSpec p;
  p.name = r.String(r.Require(j, path, "name"), JsonReader::At(path, "name"));
  p.type = r.String(r.Require(j, path, "type"), JsonReader::At(path, "type"));
  if (p.type != "homing" && p.type != "area" && p.type != "arcing" && p.type != "electric")
    r.Fail(JsonReader::At(path, "type"),
           "should be \"homing\", \"area\", \"arcing\" or \"electric\"");
  p.speed = r.Number(r.Require(j, path, "speed"), JsonReader::At(path, "speed"), 0.1f, 1000);
  p.damage = r.Int(r.Require(j, path, "damage"), JsonReader::At(path, "damage"), 0, 100000);
  p.area = r.Number(r.Require(j, path, "area"), JsonReader::At(path, "area"), 0, 10);
  // The range above lets 0 through because homing and electric projectiles may have no area; for
  // the other two types 0 is refused here.
  if ((p.type == "area" || p.type == "arcing") && p.area <= 0)
    r.Fail(JsonReader::At(path, "area"), "should be above 0 for a projectile that strikes an area");
  return p;
}

// Reads one tower and holds it to its kind's rule. Projectile names are checked only for being
// present or absent; CheckProjectiles looks them up later.
TowerSpec ReadTower(const JsonReader& r, const Json& j, const std::string& path) {
  r.RequireObject(j, path);
  r.OnlyKnown(j, path, {"template", "kind", "attack", "range", "radius", "damage", "levels"});
  TowerSpec t;
  t.templateName = r.String(r.Require(j, path, "template"), JsonReader::At(path, "template"));
  t.kind = r.Int(r.Require(j, path, "kind"), JsonReader::At(path, "kind"), 0, 10);
  t.attack = r.String(r.Require(j, path, "attack"), JsonReader::At(path, "attack"));
  t.range = r.Number(r.Require(j, path, "range"), JsonReader::At(path, "range"), 0.1f, 20);
  t.radius = r.Number(r.Require(j, path, "radius"), JsonReader::At(path, "radius"), 0.1f, 20);
  t.damage = r.Number(r.Require(j, path, "damage"), JsonReader::At(path, "damage"), 0, 100000);
  const KindRule rule = RuleFor(t.kind);
  if (t.attack != rule.attack)
    r.Fail(JsonReader::At(path, "attack"),
           "should be \"" + std::string(rule.attack) + "\" for kind " + std::to_string(t.kind));
  // The battle tells the Canon tower by its copies' name.
  if (t.kind == 7 && t.templateName != "Tower7_Canon")
    r.Fail(JsonReader::At(path, "template"), "should be \"Tower7_Canon\" for kind 7");
  const std::string levelsPath = JsonReader::At(path, "levels");
  const Json& levels = r.Require(j, path, "levels");
  r.RequireArray(levels, levelsPath);
  // The loop below indexes the JSON array by the size of t.levels, so a shorter array must be
  // stopped before it.
  if (levels.size() != t.levels.size())
    r.Fail(levelsPath, "should hold exactly 3 levels, holds " + std::to_string(levels.size()));
  for (size_t i = 0; i < t.levels.size(); ++i) {
    const std::string lp = JsonReader::At(levelsPath, i);
    const Json& l = levels[i];
    r.RequireObject(l, lp);
    r.OnlyKnown(l, lp, {"cost", "sell", "fireRate", "SlowSpeed", "projectile"});
    auto& level = t.levels[i];
    level.cost = r.Int(r.Require(l, lp, "cost"), JsonReader::At(lp, "cost"), 0, 1000000);
    level.sell = r.Int(r.Require(l, lp, "sell"), JsonReader::At(lp, "sell"), 0, 1000000);
    level.fireRate =
        r.Number(r.Require(l, lp, "fireRate"), JsonReader::At(lp, "fireRate"), 0.01f, 60);
    level.SlowSpeed =
        r.Number(r.Require(l, lp, "SlowSpeed"), JsonReader::At(lp, "SlowSpeed"), 0, 20);
    const Json& projectile = r.Require(l, lp, "projectile");
    // An empty string is a legal value here, so type and length are checked in place. Without the
    // type check, get would throw the JSON library's own exception instead of naming this field.
    if (!projectile.is_string())
      r.Fail(JsonReader::At(lp, "projectile"), "should be a projectile's name, or \"\" for none");
    level.projectile = projectile.get<std::string>();
    if (level.projectile.size() > JsonReader::kMaxTextBytes)
      r.Fail(JsonReader::At(lp, "projectile"),
             "should be a name of at most " + std::to_string(JsonReader::kMaxTextBytes) + " bytes");
    // Together with the next check this makes a level's projectile empty exactly when its kind
    // fires nothing: kind 2 must leave it empty at all three levels, kind 7 must fill it at all
    // three.
    if (rule.projectile.empty() && !level.projectile.empty())
      r.Fail(JsonReader::At(lp, "projectile"), "should be \"\": " + t.attack + " fires nothing");
    if (!rule.projectile.empty() && level.projectile.empty())
      r.Fail(JsonReader::At(lp, "projectile"), "should name the projectile this level fires");
  }
  return t;
}

// Cross-checks once every entry is read: each level's projectile exists, is of
// the kind the tower fires, and a homing one is fast enough.
void CheckProjectiles(const JsonReader& r, const TowerCatalog& catalog) {
  for (size_t ti = 0; ti < catalog.towers.size(); ++ti) {
    const TowerSpec& t = catalog.towers[ti];
    const std::string_view type = RuleFor(t.kind).projectile;
    for (size_t li = 0; li < t.levels.size(); ++li) {
      const std::string& name = t.levels[li].projectile;
      // ReadTower has already made sure that an empty name belongs to a kind that fires nothing.
      if (name.empty()) continue;
      const std::string field = JsonReader::At(
          JsonReader::At(JsonReader::At(JsonReader::At("towers", ti), "levels"), li), "projectile");
      const ProjectileSpec* p = catalog.FindProjectile(name);
      if (!p) r.Fail(field, "names \"" + name + "\", which is not among the projectiles");
      if (p->type != type)
        r.Fail(field, "names \"" + name + "\" of type \"" + p->type + "\"; " + t.templateName +
                          " fires \"" + std::string(type) + "\" projectiles");
      // The distance covered in 0.1 s must exceed range plus 0.5. With range 3 that is 3.5, so
      // speed 30 covers 3 and fails, while speed 40 covers 4 and passes.
      if (p->type == "homing" && p->speed * kHomingSecondsAllowed <= t.range + kEnemyReach)
        r.Fail(field, "names \"" + name + "\", too slow: a homing bullet must cross the range " +
                          std::to_string(t.range) + " of " + t.templateName + " within 0.1 s");
    }
  }
}

}  // namespace

// Returns a catalog only when every check has passed; a failure leaves by exception, so no caller
// sees a half-filled one.
TowerCatalog LoadTowerCatalog(const std::filesystem::path& file) {
  const JsonReader r(file.string());
  const Json root = r.Load(file);
  r.OnlyKnown(root, "", {"about", "towers", "projectiles"});
  TowerCatalog catalog;
  const Json& projectiles = r.Require(root, "", "projectiles");
  r.RequireArray(projectiles, "projectiles");
  // The size limit comes before the loop, so an oversized list is refused before any entry is
  // read.
  r.MaxEntries(projectiles, "projectiles", kMaxEntries, "projectiles");
  std::set<std::string> names;
  for (size_t i = 0; i < projectiles.size(); ++i) {
    const std::string path = JsonReader::At("projectiles", i);
    ProjectileSpec p = ReadProjectile(r, projectiles[i], path);
    // A repeated name would make the lookup by name ambiguous. The check uses p, so it has to come
    // before p is moved into the catalog.
    if (!names.insert(p.name).second)
      r.Fail(JsonReader::At(path, "name"), "\"" + p.name + "\" is named twice");
    catalog.projectiles.push_back(std::move(p));
  }
  const Json& towers = r.Require(root, "", "towers");
  r.RequireArray(towers, "towers");
  r.MaxEntries(towers, "towers", kMaxEntries, "towers");
  std::set<int32_t> kinds;
  std::set<std::string> templates;
  for (size_t i = 0; i < towers.size(); ++i) {
    const std::string path = JsonReader::At("towers", i);
    TowerSpec t = ReadTower(r, towers[i], path);
    if (!kinds.insert(t.kind).second)
      r.Fail(JsonReader::At(path, "kind"), std::to_string(t.kind) + " appears twice");
    if (!templates.insert(t.templateName).second)
      r.Fail(JsonReader::At(path, "template"), "\"" + t.templateName + "\" is named twice");
    catalog.towers.push_back(std::move(t));
  }
  // Kind 0 may be absent, as it is not asked for here. With duplicates refused and kinds limited
  // to 0..10, a catalog holds 10 or 11 towers.
  for (int32_t kind = 1; kind <= 10; ++kind)
    if (!kinds.count(kind)) r.Fail("towers", "has no tower of kind " + std::to_string(kind));
  CheckProjectiles(r, catalog);
  return catalog;
}

}  // namespace content
