#include "app/Sim.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/AutoStrategy.h"
#include "app/SimCampaign.h"
#include "app/SimPlan.h"
#include "app/SimPlayer.h"
#include "app/SimSpend.h"
#include "app/SimWorkers.h"
#include "battle/GameManagerBehavior.h"
#include "content/DataError.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/TowerControls.h"
#include "content/editor/CustomLevelScene.h"
#include "content/editor/CustomLevels.h"
#include "content/editor/CustomSession.h"
#include "content/editor/Verdict.h"
#include "core/ProgressDefaults.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/store/DataDir.h"
#include "engine/store/ProgressStore.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerData.h"

namespace vornhold::sim {

namespace {

// A level that has not ended after this long is given up: something keeps it
// from finishing. Frames are counted too, since game time stands still
// while the battle is paused (a press that opened the in-level menu).
constexpr double kGiveUpSeconds = 3600;
constexpr long long kGiveUpFrames = 216000;  // an hour at 60 frames a second
// How often the built-in player looks at the field, in game seconds.
constexpr double kLookEverySeconds = 0.25;

struct RunOptions {
  int level = 1;
  int grade = 1;
  std::string plan = "auto";
  std::string loadout = "14789";
  uint64_t seed = 1;
  // The store to start from, as the campaign had it at this level; null: a
  // new player's store (first-run values, the shop untouched).
  const engine::ProgressStore::EntryMap* start = nullptr;
  // A level file's level (--level-file), played as a player's level is,
  // instead of the shipped level `level`.
  const content::CustomLevelFile* file = nullptr;
};

struct Result {
  int level = 0, grade = 0;
  std::string file;  // the level file's name, for a level played from its file
  std::string loadout;
  bool won = false;
  bool finished = true;  // false: given up before the level ended
  int health = 0, kills = 0, score = 0, money = 0;
  Spending spent;        // coins the built-in player spent on each kind
  std::string ranking;   // the loadout, the kind that serves the level best first
  bool planned = false;  // played from a plan file
  std::vector<MissedStep> missed;
  double gameSeconds = 0;
  long long frames = 0;
  double wallSeconds = 0;
};

// The plan's steps the game did not take; none for a run without a plan file.
nlohmann::ordered_json MissedJson(const Result& r) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const MissedStep& m : r.missed)
    out.push_back({{"line", m.step.line},
                   {"step", StepText(m.step)},
                   {"stepSeconds", m.step.atSeconds},
                   {"givenUpSeconds", m.atSeconds},
                   {"why", m.why}});
  return out;
}

nlohmann::ordered_json ToJson(const Result& r) {
  nlohmann::ordered_json line = {
      {"level", r.file.empty() ? nlohmann::ordered_json(r.level) : nlohmann::ordered_json(r.file)},
      {"grade", r.grade},
      {"loadout", r.loadout},
      {"result", !r.finished ? "unfinished"
                 : r.won     ? "won"
                             : "lost"},
      {"health", r.health},
      {"kills", r.kills},
      {"score", r.score},
      {"money", r.money},
      {"spent", SpentJson(r.spent)},
      {"missed", MissedJson(r)},
      {"gameSeconds", r.gameSeconds},
      {"frames", r.frames},
      {"wallSeconds", r.wallSeconds}};
  if (!r.planned) line.erase("missed");
  return line;
}

// Characters that stand for no kind from 1 to 10 are dropped, so the list can be shorter than the
// loadout. Order and repeats are kept.
std::vector<int> LoadoutKinds(const std::string& loadout) {
  std::vector<int> kinds;
  for (char c : loadout)
    if (int k = Control_PlayGame::LoadoutNumber(c); k >= 1 && k <= 10) kinds.push_back(k);
  return kinds;
}

Result RunOne(const std::shared_ptr<const content::GameData>& data, const RunOptions& o,
              const std::vector<PlanStep>& planSteps) {
  const auto wallStart = std::chrono::steady_clock::now();
  engine::ProgressStore store;
  if (o.start) {
    for (const auto& [key, value] : *o.start) store.SetValue(key, value);
  } else {
    WriteFirstRunValues(store);
    WriteShopInitialValues(store);
  }
  store.SetInt(keys::kSound, 0);
  store.SetInt(keys::kMusic, 0);
  store.SetInt(keys::kGrade, o.grade);
  store.SetInt(keys::kLevel, o.level - 1);
  store.SetString(keys::kNumberGun, o.loadout);
  // The store's kill count runs over the whole game; the run reports its own.
  const int32_t killsBefore = store.GetInt(keys::kCountAllEnemiesIsKilled);
  engine::Engine::Options options;
  options.seed = o.seed;
  engine::Engine engine(options);
  engine.SetStore(store);
  const content::LevelData& level =
      o.file ? *o.file->level : data->levels[static_cast<size_t>(o.level - 1)];
  auto session = std::make_shared<content::CustomSession>();
  if (o.file) session->play = content::CustomSession::Play{level, o.file->hash, false};
  content::RegisterGame(engine, data, session);
  content::EnsureTowerTemplates(engine, data->directory);
  if (o.file) {
    engine.LoadSceneNow(content::kCustomLevelScene);
  } else {
    engine.LoadSceneNow(o.level);
  }
  engine.Tick();  // everything starts

  SimPlayer player(engine);
  const TowerCatalog* catalog = engine.service<TowerCatalog>();
  std::optional<AutoStrategy> automatic;
  if (o.plan == "auto" && catalog)
    automatic.emplace(engine, *catalog, LoadoutKinds(o.loadout),
                      FieldView::Of(level, data->enemies, o.grade));
  PlanRunner plan(planSteps);
  auto* gm = engine.FindObjectOfType<GameManagerBehavior>();
  double lastLook = -kLookEverySeconds;
  while (gm && !gm->gameOver && engine.time().time < kGiveUpSeconds &&
         engine.time().frameCount < kGiveUpFrames) {
    const double now = engine.time().time;
    if (now - lastLook >= kLookEverySeconds) {
      lastLook = now;
      if (automatic) automatic->Act(player);
      plan.Run(player, now);
    }
    engine.Tick();
  }
  plan.Finish(engine.time().time);
  Result r;
  r.planned = o.plan != "auto" && o.plan != "none";
  r.missed = plan.missed();
  // Each step not taken is said on the error stream too, naming the plan's line.
  for (const MissedStep& m : r.missed)
    std::cerr << o.plan << ":" << m.step.line << ": " << StepText(m.step) << " at "
              << m.step.atSeconds << " s was not taken: " << m.why << " (level " << o.level
              << " grade " << o.grade << ", given up at " << m.atSeconds << " s)\n";
  r.level = o.level;
  if (o.file) r.file = o.file->label;
  r.grade = o.grade;
  r.loadout = o.loadout;
  r.finished = gm && gm->gameOver;
  r.won = r.finished && gm->Health() > 0;
  if (!r.finished)
    std::cerr << (o.file ? o.file->label : "level " + std::to_string(o.level)) << " grade "
              << o.grade << ": given up after " << engine.time().frameCount << " frames at "
              << engine.time().time << " s of game time; the level did not end\n";
  r.health = gm ? std::max(gm->Health(), 0) : 0;
  r.kills = store.GetInt(keys::kCountAllEnemiesIsKilled) - killsBefore;
  r.score = gm ? gm->Score() : 0;
  r.money = gm ? gm->MONEY() : 0;
  if (automatic) {
    r.spent = automatic->spent();
    r.ranking = automatic->Ranking();
  }
  r.gameSeconds = engine.time().time;
  r.frames = engine.time().frameCount;
  engine.Quit();
  r.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return r;
}

// A run's own part for a helper process: its place in the list, its loadout and its store.
// Plain bytes, so any key or text of a store goes across as it is.
void Put(std::string& out, const void* bytes, size_t size) {
  out.append(static_cast<const char*>(bytes), size);
}
void PutText(std::string& out, const std::string& text) {
  const uint64_t size = text.size();
  Put(out, &size, sizeof size);
  out += text;
}

std::string EncodeJob(size_t index, const RunOptions& run) {
  std::string out;
  const uint64_t at = index;
  Put(out, &at, sizeof at);
  PutText(out, run.loadout);
  const uint8_t hasStore = run.start != nullptr;
  Put(out, &hasStore, 1);
  if (!run.start) return out;
  const uint64_t entries = run.start->size();
  Put(out, &entries, sizeof entries);
  for (const auto& [key, value] : *run.start) {
    PutText(out, key);
    const auto kind = static_cast<uint8_t>(value.kind);
    Put(out, &kind, 1);
    Put(out, &value.i, sizeof value.i);
    Put(out, &value.f, sizeof value.f);
    PutText(out, value.s);
  }
  return out;
}

class Reader {
 public:
  explicit Reader(const std::string& in) : in_(in) {}
  bool Get(void* bytes, size_t size) {
    if (in_.size() - at_ < size) return false;
    std::memcpy(bytes, in_.data() + at_, size);
    at_ += size;
    return true;
  }
  bool GetText(std::string& text) {
    uint64_t size = 0;
    if (!Get(&size, sizeof size) || in_.size() - at_ < size) return false;
    text.assign(in_, at_, size);
    at_ += size;
    return true;
  }

 private:
  const std::string& in_;
  size_t at_ = 0;
};

bool DecodeJob(const std::string& job, size_t& index, std::string& loadout, bool& hasStore,
               engine::ProgressStore::EntryMap& store) {
  Reader in(job);
  uint64_t at = 0, entries = 0;
  uint8_t given = 0;
  if (!in.Get(&at, sizeof at) || !in.GetText(loadout) || !in.Get(&given, 1)) return false;
  index = at;
  hasStore = given != 0;
  if (!hasStore) return true;
  if (!in.Get(&entries, sizeof entries)) return false;
  for (uint64_t e = 0; e < entries; ++e) {
    std::string key;
    engine::ProgressStore::Value value;
    uint8_t kind = 0;
    if (!in.GetText(key) || !in.Get(&kind, 1) || !in.Get(&value.i, sizeof value.i) ||
        !in.Get(&value.f, sizeof value.f) || !in.GetText(value.s) || kind > 2)
      return false;
    value.kind = static_cast<engine::ProgressStore::Kind>(kind);
    store.emplace(std::move(key), std::move(value));
  }
  return true;
}

// A result as a helper sends it back: the line it would have written.
Result FromJson(const nlohmann::json& j) {
  Result r;
  r.level = j.at("level").get<int>();
  r.grade = j.at("grade").get<int>();
  r.loadout = j.at("loadout").get<std::string>();
  const std::string result = j.at("result").get<std::string>();
  r.finished = result != "unfinished";
  r.won = result == "won";
  r.health = j.at("health").get<int>();
  r.kills = j.at("kills").get<int>();
  r.score = j.at("score").get<int>();
  r.money = j.at("money").get<int>();
  for (const auto& [kind, coins] : j.at("spent").items())
    r.spent[kind == "a" ? 10 : std::stoi(kind)] = coins.get<int>();
  // The steps not taken are only counted here: the line itself is written as it came.
  r.planned = j.contains("missed");
  if (r.planned) r.missed.resize(j.at("missed").size());
  r.gameSeconds = j.at("gameSeconds").get<double>();
  r.frames = j.at("frames").get<long long>();
  r.wallSeconds = j.at("wallSeconds").get<double>();
  return r;
}

void PrintTable(const std::vector<Result>& results) {
  std::printf("%-14s %-6s %-7s %-7s %-6s %7s %6s %7s %6s %4s %9s %8s %8s\n", "level", "grade",
              "loadout", "ranking", "result", "health", "kills", "score", "money", "most",
              "gameSecs", "frames", "wallSecs");
  std::vector<Spending> spending;
  for (const Result& r : results) {
    std::printf("%-14s %-6d %-7s %-7s %-6s %7d %6d %7d %6d %4c %9.1f %8lld %8.2f\n",
                r.file.empty() ? std::to_string(r.level).c_str() : r.file.c_str(), r.grade,
                r.loadout.c_str(), r.ranking.empty() ? "-" : r.ranking.c_str(),
                !r.finished ? "unfin."
                : r.won     ? "won"
                            : "lost",
                r.health, r.kills, r.score, r.money, MostSpentOn(r.spent), r.gameSeconds, r.frames,
                r.wallSeconds);
    spending.push_back(r.spent);
  }
  PrintSpendSummary(spending);
}

content::Verdict::Battle BattleOf(const Result& r) {
  return {r.grade, r.won, r.finished, r.health, r.money, r.kills, r.score};
}

// A level file: one run as the options say, or the verdict's six (the
// built-in player, then no towers, at each grade) and the verdict itself.
int RunLevelFile(const std::shared_ptr<const content::GameData>& data, const RunOptions& o,
                 const std::string& path, bool verdict, bool table,
                 const std::vector<PlanStep>& steps) {
  const content::CustomLevelFile file = content::ReadCustomLevel(path, data->enemies);
  if (!file.level) {
    std::cerr << file.error << "\n";
    return 2;
  }
  std::vector<RunOptions> runs;
  if (!verdict) {
    runs.push_back(o);
  } else {
    for (const char* plan : {"auto", "none"})
      for (int grade = 1; grade <= 3; ++grade) {
        RunOptions r = o;
        r.grade = grade;
        r.plan = plan;
        runs.push_back(r);
      }
  }
  std::vector<Result> results;
  for (RunOptions& run : runs) {
    run.file = &file;
    results.push_back(RunOne(data, run, run.plan == o.plan ? steps : std::vector<PlanStep>{}));
    if (!table) std::cout << ToJson(results.back()).dump() << std::endl;
  }
  if (table) PrintTable(results);
  if (!verdict) return 0;
  content::Verdict v;
  v.file = file.label;
  v.hash = file.hash;
  for (size_t g = 0; g < 3; ++g) {
    v.withTowers[g] = BattleOf(results[g]);
    v.withoutTowers[g] = BattleOf(results[3 + g]);
  }
  v.warnings = content::VerdictWarnings(v);
  if (table) {
    for (const std::string& w : v.warnings) std::cout << "warning: " << w << "\n";
  } else {
    std::cout << content::VerdictJson(v).dump() << std::endl;
  }
  return 0;
}

}  // namespace

int RunSim(int argc, char** argv) {
  // The campaign is a run of its own, with its own options.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--campaign") return RunCampaign(argc, argv);
  CLI::App app{"Plays levels headless with a built-in strategy or a plan and reports the result",
               "vornhold sim"};
  RunOptions o;
  bool all = false, table = false;
  std::string dataDir;
  app.add_option("--level", o.level, "Level number, from 1")
      ->type_name("N")
      ->check(CLI::Validator(CLI::PositiveNumber).description(""));
  CLI::Option* gradeOption = app.add_option("--grade", o.grade, "1 Easy, 2 Medium, 3 Hard")
                                 ->type_name("G")
                                 ->check(CLI::Validator(CLI::Range(1, 3)).description(""));
  CLI::Option* planOption =
      app.add_option("--plan", o.plan,
                     "A plan file, auto (the built-in player) or none (build nothing)")
          ->type_name("FILE|auto|none");
  std::string levelFile;
  app.add_option("--level-file", levelFile,
                 "A level file, played as a player's level is; without --grade or --plan,\n"
                 "the verdict: the built-in player and no towers at every grade")
      ->type_name("FILE");
  CLI::Option* loadoutOption =
      app.add_option("--loadout", o.loadout,
                     "The five palette positions, as the store keeps them (default 14789; with "
                     "--all, the campaign's at each level)")
          ->type_name("CHARS");
  app.add_option("--seed", o.seed, "Seed of the random source")->type_name("N");
  app.add_flag("--all", all, "Every shipped level at every grade");
  app.add_flag("--table", table, "A readable table instead of JSON lines");
  app.add_option("--data", dataDir, "The data directory")->type_name("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (o.loadout.size() != 5 || LoadoutKinds(o.loadout).empty()) {
    std::cerr << "--loadout should be five characters 0-9 or a, at least one tower\n";
    return 2;
  }
  std::vector<PlanStep> steps;
  if (o.plan != "auto" && o.plan != "none") {
    std::ifstream in(o.plan);
    if (!in) {
      std::cerr << o.plan << ": cannot be read\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      steps = ParsePlan(text.str(), o.plan);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
  }
  std::shared_ptr<const content::GameData> data;
  try {
    const std::filesystem::path dir =
        dataDir.empty() ? content::FindDataDirectory(engine::RunningExecutable(nullptr))
                        : std::filesystem::path(dataDir);
    data = std::make_shared<const content::GameData>(content::LoadGameData(dir));
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    // The loaders turn every fault of a file into a DataError; this is the last guard.
    std::cerr << "Game data could not be loaded: " << e.what() << "\n";
    return 2;
  }
  if (!levelFile.empty()) {
    const bool verdict = gradeOption->count() == 0 && planOption->count() == 0;
    return RunLevelFile(data, o, levelFile, verdict, table, steps);
  }
  const int levels = static_cast<int>(data->levels.size());
  if (!all) {
    if (o.level > levels) {
      std::cerr << "--level " << o.level << ": only " << levels << " levels are shipped\n";
      return 2;
    }
    std::vector<Result> results;
    try {
      results.push_back(RunOne(data, o, steps));
    } catch (const content::DataError& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
    if (table) {
      PrintTable(results);
    } else {
      std::cout << ToJson(results.back()).dump() << std::endl;
    }
    // A plan the game did not follow is no result to rely on.
    return results.back().missed.empty() ? 0 : 1;
  }
  // Every level at every grade, in that order. Each level is played with what a player who
  // came through the campaign has there: the campaign is played first, at the three grades,
  // and its store at the start of each battle becomes that run's store. A level the campaign
  // did not reach (it lost, or stopped, before) starts from the last store it had. Without
  // towers the loadout plays no part, and an explicit --loadout stands for every level with a
  // new player's shop.
  //
  // A run is played as soon as its store is known, by a helper process while the campaign goes
  // on, or here once it is over; the results are written in their order all the same, each as
  // soon as those before it are in.
  const bool fromCampaign = o.plan != "none" && loadoutOption->count() == 0;
  const size_t count = static_cast<size_t>(3 * levels);
  std::vector<RunOptions> runs(count, o);
  for (size_t i = 0; i < count; ++i) {
    runs[i].level = static_cast<int>(i / 3) + 1;
    runs[i].grade = static_cast<int>(i % 3) + 1;
  }
  std::vector<engine::ProgressStore::EntryMap> stores(count);
  std::vector<bool> known(count, false);
  std::set<size_t> ready;
  std::vector<std::optional<Result>> results(count);
  std::vector<std::string> lines(count);  // as written, whoever played the run
  size_t written = 0;
  const auto writeDone = [&] {
    for (; written < count && results[written]; ++written)
      if (!table) std::cout << lines[written] << std::endl;
  };
  const auto know = [&](size_t i, const engine::ProgressStore::EntryMap* store) {
    if (i >= count || known[i]) return;
    known[i] = true;
    if (store) {
      stores[i] = *store;
      runs[i].start = &stores[i];
      const auto loadout = store->find(keys::kNumberGun);
      if (loadout != store->end()) runs[i].loadout = loadout->second.s;
    }
    ready.insert(i);
  };
  // The helpers are copies of this process as it is here: they know every run's level and grade
  // and are told its store and loadout.
  Workers workers(Workers::Suggested(), [&](const std::string& job) {
    size_t i = 0;
    std::string loadout;
    bool hasStore = false;
    engine::ProgressStore::EntryMap store;
    if (!DecodeJob(job, i, loadout, hasStore, store) || i >= count)
      throw std::runtime_error("a job that cannot be read");
    RunOptions run = runs[i];
    run.loadout = loadout;
    run.start = hasStore ? &store : nullptr;
    // The ranking is the table's, not the line's: it goes back ahead of the line, apart.
    const Result r = RunOne(data, run, steps);
    return r.ranking + "\t" + ToJson(r).dump();
  });
  const auto pump = [&](bool wait) {
    for (auto& [tag, answer] : workers.Collect(wait)) {
      const size_t tab = answer.find('\t');
      std::string line = tab == std::string::npos ? answer : answer.substr(tab + 1);
      Result& r = results[static_cast<size_t>(tag)].emplace(FromJson(nlohmann::json::parse(line)));
      if (tab != std::string::npos) r.ranking = answer.substr(0, tab);
      lines[static_cast<size_t>(tag)] = std::move(line);
    }
    for (auto& lost : workers.TakeLost()) ready.insert(static_cast<size_t>(lost.first));
    while (!ready.empty() && workers.canTake()) {
      const size_t i = *ready.begin();
      if (!workers.Give(static_cast<int>(i), EncodeJob(i, runs[i]))) break;
      ready.erase(ready.begin());
    }
    writeDone();
  };
  try {
    if (fromCampaign) {
      spdlog::set_default_logger(spdlog::stderr_color_mt("sim"));
      spdlog::set_level(spdlog::level::warn);
      const LevelStarts starts =
          CollectLevelStarts(data, o.seed, {1, 2, 3}, [&](const LevelStart& start) {
            know(static_cast<size_t>((start.level - 1) * 3 + (start.grade - 1)), &start.store);
            pump(false);
          });
      if (starts.starts.empty()) {
        std::cerr << "the campaign reached no level (" << starts.result << ": " << starts.reason
                  << ")\n";
        return 2;
      }
      if (starts.starts.size() < count) {
        const LevelStart& last = starts.starts.back();
        std::cerr << "the campaign ended at level " << last.level << " grade " << last.grade << " ("
                  << starts.result << (starts.reason.empty() ? "" : ": ") << starts.reason
                  << "); the levels after it start from its store there\n";
      }
      for (size_t i = 0; i < count; ++i) know(i, &starts.starts.back().store);
    } else {
      for (size_t i = 0; i < count; ++i) know(i, nullptr);
    }
    while (written < count) {
      pump(false);
      if (!ready.empty()) {
        const size_t i = *ready.begin();
        ready.erase(ready.begin());
        results[i] = RunOne(data, runs[i], steps);
        lines[i] = ToJson(*results[i]).dump();
        writeDone();
      } else {
        pump(true);
      }
    }
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  if (table) {
    std::vector<Result> played;
    for (const auto& r : results) played.push_back(*r);
    PrintTable(played);
  }
  // A plan the game did not follow is no result to rely on.
  for (const auto& r : results)
    if (!r->missed.empty()) return 1;
  return 0;
}

}  // namespace vornhold::sim
