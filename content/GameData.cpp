#include "content/GameData.h"

#include <cstdio>
#include <regex>
#include <system_error>

#include "content/AchievementData.h"
#include "content/DataError.h"
#include "engine/core/JsonText.h"

#ifndef VH_INSTALLED_DATA_DIR
// The path is relative to the executable's folder. A build may define an absolute one instead,
// which then replaces that folder when the two are joined.
#define VH_INSTALLED_DATA_DIR "../share/vornhold"
#endif

namespace content {

namespace {

// The single source of level file names, used for counting, checking and loading alike. Numbers
// below ten get a leading zero, as in level03.json.
std::string LevelFileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.json", number);
  return name;
}

// Whether a level file stands at `file`. A folder that cannot be walked or a link that leads
// nowhere is no missing level: it stops the loading, naming the file.
bool LevelFileThere(const std::filesystem::path& file) {
  std::error_code error;
  const bool there = std::filesystem::exists(file, error);
  if (error)
    throw DataError(engine::BoundedText(file.string(), 200) + ": cannot be read (" +
                    error.message() + ")");
  return there;
}

}  // namespace

GameData LoadGameData(const std::filesystem::path& directory) {
  GameData data;
  data.directory = directory;
  const std::filesystem::path enemies = directory / "enemies.json";
  data.enemies = LoadEnemies(enemies, enemies.string(), GameData::kDeathSoundSets);
  const std::filesystem::path achievements = directory / "achievements.json";
  data.achievements = LoadAchievements(achievements, achievements.string());

  const std::filesystem::path levels = directory / "levels";
  int count = 0;
  while (count < GameData::kMaxLevels && LevelFileThere(levels / LevelFileName(count + 1))) ++count;
  if (count == 0)
    throw DataError((levels / LevelFileName(1)).string() + ": is missing (no levels)");

  // A level file out of sequence would silently never be played.
  static const std::regex kLevelFile(R"(level(\d+)\.json)");
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(levels, ignored)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (!std::regex_match(name, m, kLevelFile)) continue;
    // More digits than any level number has would overflow the conversion.
    const std::string digits = m[1].str();
    const int number = digits.size() <= 4 ? std::stoi(digits) : -1;
    if (number < 1 || number > count || name != LevelFileName(number))
      throw DataError(engine::BoundedText(entry.path().string(), 200) +
                      ": is out of sequence (levels are level01.json to " + LevelFileName(count) +
                      ", numbered without gaps, at most " + std::to_string(GameData::kMaxLevels) +
                      ")");
  }
  for (int n = 1; n <= count; ++n) {
    const std::filesystem::path file = levels / LevelFileName(n);
    data.levels.push_back(LoadLevel(file, file.string(), n, data.enemies));
  }
  return data;
}

std::filesystem::path FindDataDirectory(const std::filesystem::path& executable) {
  std::error_code ec;
  if (!executable.empty()) {
    // Resolves symbolic links first, so a link to the binary leads to the folder it is really
    // installed in.
    const std::filesystem::path dir =
        std::filesystem::weakly_canonical(executable, ec).parent_path();
    // Installed (PREFIX/bin/vornhold beside PREFIX/share/vornhold), then the build tree
    // (build/vornhold beside the source tree's data/), then a folder shipped with its data.
    for (const auto& candidate : {(dir / VH_INSTALLED_DATA_DIR).lexically_normal(),
                                  dir.parent_path() / "data", dir / "data"})
      if (std::filesystem::exists(candidate / "enemies.json", ec)) return candidate;
  }
  // The last resort is returned without looking for enemies.json in it.
  return std::filesystem::path(VH_SOURCE_DIR) / "data";
}

}  // namespace content
