#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace content {

// Reads the fields of one data file and throws a DataError naming the file,
// the field (as a path such as "waves[2].maxEnemies[0]") and what was
// expected whenever a value is missing or wrong.
class JsonReader {
 public:
  using Json = nlohmann::json;

  // Far above any data file of the game (the largest is a few kilobytes).
  static constexpr size_t kMaxFileBytes = 1 << 20;
  // Names and notes; the longest real one is a line of text.
  static constexpr size_t kMaxTextBytes = 1000;

  explicit JsonReader(std::string fileLabel) : file_(std::move(fileLabel)) {}

  // The file's top-level object.
  Json Load(const std::filesystem::path& path) const;
  // The same from the file's text, already read.
  Json Parse(std::string_view text) const;

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
  const std::string& file() const { return file_; }

  // "waves" + 2 -> "waves[2]"; "waves[2]" + "maxEnemies" -> "waves[2].maxEnemies".
  static std::string At(std::string_view path, size_t index);
  static std::string At(std::string_view path, std::string_view key);

  const Json& Require(const Json& object, std::string_view path, std::string_view key) const;
  const Json* Optional(const Json& object, std::string_view key) const;
  void RequireObject(const Json& value, std::string_view path) const;
  void RequireArray(const Json& value, std::string_view path) const;
  // Rejects keys outside `allowed`, so a misspelt field is not silently ignored.
  void OnlyKnown(const Json& object, std::string_view path,
                 std::initializer_list<std::string_view> allowed) const;

  int32_t Int(const Json& value, std::string_view path, int32_t min, int32_t max) const;
  float Number(const Json& value, std::string_view path, float min, float max) const;
  std::string String(const Json& value, std::string_view path) const;
  // Fails naming the limit when `list` holds more than `max` entries ("waves", ...).
  void MaxEntries(const Json& list, std::string_view path, size_t max, std::string_view what) const;
  // A point written [x, y], with x and y within ±halfWidth and ±halfHeight.
  engine::Vec2 Point(const Json& value, std::string_view path, float halfWidth = 1000,
                     float halfHeight = 1000) const;

 private:
  std::string file_;
};

}  // namespace content
