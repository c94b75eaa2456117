/*
 * Loads the enemy kinds in two stages and throws at the first fault. Each entry is first read and
 * range-checked by itself; then the finished table is checked for the nine required kinds and for
 * the splitter's child. The second stage has to wait for the full table, since a child may be read
 * after the kind that names it. The loader uses the table's own Find for these checks.
 */
#include "content/EnemyData.h"

#include <limits>

#include "content/JsonReader.h"
#include "engine/core/JsonText.h"

namespace content {

namespace {

constexpr std::string_view kSplitter = "9Enemy";
constexpr float kMinSize = 0.3f;
constexpr float kMaxSize = 1.2f;
constexpr float kMaxSpeed = 20.0f;
// Far above the shipped kinds (900 health, 45 coins, 100 points), and low enough that the sums
// the battle keeps of them stay far inside 32 bits.
constexpr float kMaxHealth = 1.0e6f;
constexpr int32_t kMaxValue = 100000;
constexpr size_t kMaxKinds = 100;

// The art paints these kinds; a kind must use one of them.
bool IsPaintedKind(std::string_view art) {
  static constexpr std::string_view kPainted[] = {"1", "2", "3", "4", "5",
                                                  "6", "7", "8", "9", "9s"};
  for (std::string_view p : kPainted)
    if (p == art) return true;
  return false;
}

EnemyKind ReadKind(const JsonReader& r, const nlohmann::json& v, const std::string& path,
                   std::string name, int soundSets) {
  r.RequireObject(v, path);
  r.OnlyKnown(v, path,
              {"art", "about", "title", "special", "health", "speed", "size", "value", "scoreBonus",
               "indexSound", "splitsInto"});
  EnemyKind k;
  k.name = std::move(name);
  k.art = r.String(r.Require(v, path, "art"), JsonReader::At(path, "art"));
  // The art is checked apart from the kind's name, so several kinds can share one painted look.
  if (!IsPaintedKind(k.art))
    r.Fail(JsonReader::At(path, "art"),
           "names \"" + k.art + "\", which the art does not paint (1 to 9, 9s)");
  if (const auto* about = r.Optional(v, "about"))
    k.about = r.String(*about, JsonReader::At(path, "about"));
  // The name serves as the title unless the file gives one.
  k.title = k.name;
  if (const auto* title = r.Optional(v, "title"))
    k.title = r.String(*title, JsonReader::At(path, "title"));
  if (const auto* special = r.Optional(v, "special"))
    k.special = r.String(*special, JsonReader::At(path, "special"));
  k.health = r.Number(r.Require(v, path, "health"), JsonReader::At(path, "health"), 1, kMaxHealth);
  k.speed = r.Number(r.Require(v, path, "speed"), JsonReader::At(path, "speed"), 0.05f, kMaxSpeed);
  k.size = r.Number(r.Require(v, path, "size"), JsonReader::At(path, "size"), kMinSize, kMaxSize);
  k.value = r.Int(r.Require(v, path, "value"), JsonReader::At(path, "value"), 0, kMaxValue);
  k.scoreBonus =
      r.Int(r.Require(v, path, "scoreBonus"), JsonReader::At(path, "scoreBonus"), 0, kMaxValue);
  // Sound sets are counted from 0: with 4 sets, index 3 is accepted and 4 is refused.
  k.indexSound =
      r.Int(r.Require(v, path, "indexSound"), JsonReader::At(path, "indexSound"), 0, soundSets - 1);
  if (const auto* split = r.Optional(v, "splitsInto")) {
    if (k.name != kSplitter)
      r.Fail(JsonReader::At(path, "splitsInto"), "is only for \"9Enemy\", the splitting kind");
    k.splitsInto = r.String(*split, JsonReader::At(path, "splitsInto"));
  }
  return k;
}

}  // namespace

// Returns a pointer into `kinds`, or null for an unknown name. Adding kinds or destroying the
// table can leave that pointer dangling.
const EnemyKind* EnemyTable::Find(std::string_view name) const {
  for (const EnemyKind& k : kinds)
    if (k.name == name) return &k;
  return nullptr;
}

EnemyTable LoadEnemies(const std::filesystem::path& file, const std::string& label, int soundSets) {
  const JsonReader r(label);
  const nlohmann::json root = r.Load(file);
  r.OnlyKnown(root, "", {"kinds"});
  const nlohmann::json& kinds = r.Require(root, "", "kinds");
  r.RequireObject(kinds, "kinds");
  r.MaxEntries(kinds, "kinds", kMaxKinds, "kinds");
  EnemyTable table;
  // The JSON object iterates in key order, not file order, so the table is sorted by name as text:
  // "10Enemy" would come before "2Enemy".
  for (auto it = kinds.begin(); it != kinds.end(); ++it) {
    // The path is made before the key's length is checked, so the key goes through BoundedText
    // first.
    const std::string path = JsonReader::At("kinds", engine::BoundedText(it.key()));
    if (it.key().empty() || it.key().size() > JsonReader::kMaxTextBytes)
      r.Fail(path, "should be named by a text of 1 to " +
                       std::to_string(JsonReader::kMaxTextBytes) + " bytes");
    table.kinds.push_back(ReadKind(r, it.value(), path, it.key(), soundSets));
  }

  // Only these nine names are required. Further kinds may be present, for example one used only as
  // the splitter's child.
  for (int n = 1; n <= 9; ++n) {
    const std::string name = std::to_string(n) + "Enemy";
    if (!table.Find(name))
      r.Fail(JsonReader::At("kinds", name), "is missing (kinds 1Enemy to 9Enemy are needed)");
  }
  // Dereferenced without a test because the loop above has just proved that 9Enemy exists, so this
  // must stay after it. The table no longer grows from here on, which keeps this pointer and the
  // child's valid.
  const EnemyKind& splitter = *table.Find(kSplitter);
  const std::string splitPath = "kinds.9Enemy.splitsInto";
  if (splitter.splitsInto.empty())
    r.Fail(splitPath, "is missing (9Enemy splits in two when killed)");
  const EnemyKind* child = table.Find(splitter.splitsInto);
  if (!child) r.Fail(splitPath, "names \"" + splitter.splitsInto + "\", which is not a kind");
  // Ruling out the splitter itself is enough to prevent endless splitting: ReadKind refuses
  // splitsInto on every other kind, so a child can never split again.
  if (child->name == kSplitter) r.Fail(splitPath, "cannot name 9Enemy itself");
  return table;
}

}  // namespace content
