/*
 * Turns a verdict into JSON, reads it back from the simulator's output, and works out warnings
 * from its battles. VerdictJson and ParseVerdict are two ends of one format, so a key renamed in
 * one must be renamed in the other; BattleJson and ReadBattle share the keys of a battle in the
 * same way. VerdictWarningWords holds the rules for warnings, and VerdictWarnings only renders its
 * messages as strings.
 */
#include "content/editor/Verdict.h"

#include <sstream>

#include "content/editor/EditorWords.h"
#include "engine/locale/Catalogue.h"

namespace content {

namespace {

nlohmann::ordered_json BattleJson(const Verdict::Battle& b) {
  // `finished` is looked at before `won`, so a battle given up is "unfinished" whatever `won`
  // holds.
  return {{"grade", b.grade},   {"result", !b.finished ? "unfinished" : b.won ? "won" : "lost"},
          {"health", b.health}, {"money", b.money},
          {"kills", b.kills},   {"score", b.score}};
}

// Returns false when a field is missing or of the wrong type. By then b may be partly filled, so
// the caller has to drop it.
bool ReadBattle(const nlohmann::json& v, Verdict::Battle& b) {
  if (!v.is_object()) return false;
  const auto number = [&v](const char* key, int& out) {
    const auto it = v.find(key);
    if (it == v.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
  };
  const auto result = v.find("result");
  if (result == v.end() || !result->is_string()) return false;
  const std::string r = result->get<std::string>();
  b.won = r == "won";
  // Any word but "unfinished" counts as finished, so "lost" gives won false and finished true.
  b.finished = r != "unfinished";
  return number("grade", b.grade) && number("health", b.health) && number("money", b.money) &&
         number("kills", b.kills) && number("score", b.score);
}

}  // namespace

std::vector<engine::Message> VerdictWarningWords(const Verdict& v) {
  std::vector<engine::Message> warnings;
  std::vector<int> freeWins;
  // Grades outside 1 to 3 are passed over, among them the 0 of a Battle that was never filled in.
  for (const Verdict::Battle& b : v.withoutTowers)
    if (b.won && b.grade >= 1 && b.grade <= 3) freeWins.push_back(b.grade);
  // Wins without towers share one warning that names their grades; lost and endless battles get
  // one each.
  if (!freeWins.empty()) warnings.push_back(words::WonWithoutTowers(freeWins));
  for (const Verdict::Battle& b : v.withTowers) {
    if (b.grade < 1 || b.grade > 3) continue;
    if (!b.finished)
      warnings.push_back(words::NeverEnds(b.grade));
    else if (!b.won)
      warnings.push_back(words::GradeLost(b.grade));
  }
  return warnings;
}

std::vector<std::string> VerdictWarnings(const Verdict& v) {
  std::vector<std::string> english;
  for (const engine::Message& w : VerdictWarningWords(v)) english.push_back(w.Render({}));
  return english;
}

nlohmann::ordered_json VerdictJson(const Verdict& v) {
  nlohmann::ordered_json grades = nlohmann::ordered_json::array();
  nlohmann::ordered_json none = nlohmann::ordered_json::array();
  for (const Verdict::Battle& b : v.withTowers) grades.push_back(BattleJson(b));
  for (const Verdict::Battle& b : v.withoutTowers) none.push_back(BattleJson(b));
  return {{"verdict",
           {{"file", v.file},
            {"hash", v.hash},
            {"grades", grades},
            {"noTowers", none},
            {"warnings", v.warnings}}}};
}

std::optional<Verdict> ParseVerdict(std::string_view output) {
  std::istringstream lines{std::string(output)};
  std::string line;
  std::optional<Verdict> found;
  while (std::getline(lines, line)) {
    if (line.find("\"verdict\"") == std::string::npos) continue;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and is skipped below.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("verdict") || !j["verdict"].is_object()) continue;
    const nlohmann::json& v = j["verdict"];
    Verdict verdict;
    // The file, the hash and the warnings may be missing and then stay empty; both battle lists
    // are required, with exactly three battles each.
    if (v.contains("file") && v["file"].is_string()) verdict.file = v["file"];
    if (v.contains("hash") && v["hash"].is_string()) verdict.hash = v["hash"];
    const auto battles = [&v](const char* key, std::array<Verdict::Battle, 3>& out) {
      if (!v.contains(key) || !v[key].is_array() || v[key].size() != 3) return false;
      for (size_t i = 0; i < 3; ++i)
        if (!ReadBattle(v[key][i], out[i])) return false;
      return true;
    };
    if (!battles("grades", verdict.withTowers) || !battles("noTowers", verdict.withoutTowers))
      continue;
    if (v.contains("warnings") && v["warnings"].is_array())
      for (const auto& w : v["warnings"])
        if (w.is_string()) verdict.warnings.push_back(w);
    // A later complete verdict replaces an earlier one, so the last in the output is returned.
    found = std::move(verdict);
  }
  return found;
}

}  // namespace content
