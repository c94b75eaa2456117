/*
 * Builds a level file's JSON by joining strings, which keeps the line breaks and the digits of
 * numbers under its own control. Small helpers turn a point, list, wave or stretch of water into
 * text on one line, and Block stacks such lines into an indented list. LevelFileText gathers the
 * fields in a fixed order and joins them last, so optional fields can be skipped without upsetting
 * the commas.
 */
#include "content/LevelWriter.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace content {

namespace {

std::string NumberText(float v) {
  // Negative zero also compares equal to 0, so it is written "0" and not "-0".
  if (v == 0) return "0";
  // Just fits the longest finite float at six decimals: a sign, 39 digits, the point, 6 decimals
  // and the terminator make 48.
  char text[48];
  for (int decimals = 0; decimals <= 6; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(v));
    if (std::strtof(text, nullptr) == v) return text;
  }
  // For values six decimals can't hold; nine significant digits bring back any finite float. 1e-7f
  // becomes "1.00000001e-07".
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

// Texts go through the JSON library, which escapes what must be.
std::string Quoted(const std::string& text) {
  // The arguments mean no line breaks, non-ASCII text kept as UTF-8, and invalid bytes replaced;
  // the library's default would throw on such bytes.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string PointText(engine::Vec2 p) {
  return "[" + NumberText(p.x) + ", " + NumberText(p.y) + "]";
}

std::string PointsText(const std::vector<engine::Vec2>& points) {
  std::string text = "[";
  // The separator goes before each point but the first, so an empty list gives "[]".
  for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + PointText(points[i]);
  return text + "]";
}

// show turns one item into its JSON text, so strings must be passed through Quoted.
template <typename T, typename Show>
std::string ListText(const std::vector<T>& items, Show show) {
  std::string text = "[";
  for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + show(items[i]);
  return text + "]";
}

std::string GradesText(const std::array<int32_t, LevelData::kGrades>& grades) {
  // Written out for exactly three grades; a change of kGrades needs a change here.
  return "[" + std::to_string(grades[0]) + ", " + std::to_string(grades[1]) + ", " +
         std::to_string(grades[2]) + "]";
}

// Lines of a list, each indented and all but the last followed by a comma.
std::string Block(const std::vector<std::string>& lines) {
  std::string text = "[\n";
  for (size_t i = 0; i < lines.size(); ++i)
    text += "    " + lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
  // The closing bracket is indented by two to line up with the field it belongs to. An empty list
  // gives two brackets on separate lines, still valid JSON.
  return text + "  ]";
}

std::string WaveText(const WaveData& w) {
  return "{\"enemyPrefab\": " + ListText(w.enemyPrefab, Quoted) +
         ", \"spawnInterval\": " + ListText(w.spawnInterval, NumberText) + ", \"maxEnemies\": " +
         ListText(w.maxEnemies, [](int32_t n) { return std::to_string(n); }) +
         ", \"numberWave\": " +
         ListText(w.numberWave, [](int32_t n) { return std::to_string(n); }) + "}";
}

const char* KindName(Water::Kind kind) {
  return kind == Water::Kind::Marsh ? "marsh" : "stream";
}

const char* CrossingName(Water::Crossing crossing) {
  switch (crossing) {
    case Water::Crossing::Ford:
      return "ford";
    case Water::Crossing::Broken:
      return "broken";
    case Water::Crossing::Bridge:
      break;
  }
  // Bridge leaves the switch to arrive here, so every path returns a name.
  return "bridge";
}

std::string WaterText(const Water& w) {
  // Comparing with a default-constructed Water keeps the defaults in one place. The course has no
  // default test and is written each time.
  const Water defaults;
  std::string text = "{\"course\": " + PointsText(w.course);
  if (w.width != defaults.width) text += ", \"width\": " + NumberText(w.width);
  if (w.kind != defaults.kind) text += std::string(", \"kind\": \"") + KindName(w.kind) + "\"";
  if (w.crossing != defaults.crossing)
    text += std::string(", \"crossing\": \"") + CrossingName(w.crossing) + "\"";
  return text + "}";
}

// The castle's name as a file writes it: a land's name, or "gate".
std::string CastleName(const std::string& sprite) {
  // The gate belongs to no land, so the loop below would not find it.
  if (sprite == "base/gate") return "gate";
  for (Land land : kLands)
    if (CastleSprite(land) == sprite) return std::string(LandName(land));
  // An empty result means the sprite has no name for a file; LevelFileText then leaves the field
  // out.
  return "";
}

}  // namespace

std::string LevelFileText(const LevelData& level) {
  std::vector<std::string> fields;
  fields.push_back("\"name\": " + Quoted(level.name));
  if (!level.author.empty()) fields.push_back("\"author\": " + Quoted(level.author));
  fields.push_back("\"land\": \"" + std::string(LandName(level.land)) + "\"");
  // A castle that is the land's own is implied by "land" and is not repeated.
  if (level.castle != CastleSprite(level.land) && !CastleName(level.castle).empty())
    fields.push_back("\"castle\": \"" + CastleName(level.castle) + "\"");
  std::vector<std::string> roads;
  for (const auto& road : level.paths) roads.push_back(PointsText(road));
  fields.push_back("\"paths\": " + Block(roads));
  fields.push_back("\"base\": " + PointText(level.base));
  std::vector<std::string> spots;
  for (engine::Vec2 spot : level.spots) spots.push_back(PointText(spot));
  fields.push_back("\"spots\": " + Block(spots));
  fields.push_back("\"money\": " + GradesText(level.money));
  fields.push_back("\"health\": " + GradesText(level.health));
  fields.push_back("\"timeBetweenWaves\": " + std::to_string(level.timeBetweenWaves));
  // Both fields belong to the clock, so a level without one has neither.
  if (level.timed()) {
    fields.push_back("\"timeUp\": " + NumberText(level.timeUp));
    fields.push_back("\"killTarget\": " + GradesText(level.killTarget));
  }
  std::vector<std::string> waves;
  for (const WaveData& wave : level.waves) waves.push_back(WaveText(wave));
  fields.push_back("\"waves\": " + Block(waves));
  if (!level.deco.empty()) {
    std::vector<std::string> deco;
    for (const DecoData& d : level.deco)
      deco.push_back("{\"sprite\": " + Quoted(d.sprite) + ", \"at\": " + PointText(d.at) + "}");
    fields.push_back("\"deco\": " + Block(deco));
  }
  if (!level.water.empty()) {
    std::vector<std::string> water;
    for (const Water& w : level.water) water.push_back(WaterText(w));
    fields.push_back("\"water\": " + Block(water));
  }
  std::string text = "{\n";
  for (size_t i = 0; i < fields.size(); ++i)
    text += "  " + fields[i] + (i + 1 < fields.size() ? ",\n" : "\n");
  return text + "}\n";
}

}  // namespace content
