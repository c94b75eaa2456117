#include "app/Sim.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/AutoStrategy.h"
#include "app/SimCampaign.h"
#include "app/SimPlan.h"
#include "app/SimPlayer.h"
#include "battle/GameManagerBehavior.h"
#include "content/DataError.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/TowerControls.h"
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
};

struct Result {
  int level = 0, grade = 0;
  std::string loadout;
  bool won = false;
  bool finished = true;  // false: given up before the level ended
  int health = 0, kills = 0, score = 0, money = 0;
  std::map<int, int> spent;  // coins the built-in player spent on each kind
  bool planned = false;      // played from a plan file
  std::vector<MissedStep> missed;
  double gameSeconds = 0;
  long long frames = 0;
  double wallSeconds = 0;
};

// Kinds as the loadout writes them ("a" is kind 10), with the coins spent on each.
nlohmann::ordered_json SpentJson(const std::map<int, int>& spent) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto [kind, coins] : spent) out[kind == 10 ? "a" : std::to_string(kind)] = coins;
  return out;
}

std::string MostSpentOn(const std::map<int, int>& spent) {
  int most = 0, kind = 0;
  for (auto [k, coins] : spent)
    if (coins > most) most = coins, kind = k;
  return kind == 0 ? "-" : kind == 10 ? "a" : std::to_string(kind);
}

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
  nlohmann::ordered_json line = {{"level", r.level},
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
  content::RegisterGame(engine, data);
  content::EnsureTowerTemplates(engine, data->directory);
  engine.LoadSceneNow(o.level);
  engine.Tick();  // everything starts

  SimPlayer player(engine);
  const TowerCatalog* catalog = engine.service<TowerCatalog>();
  std::optional<AutoStrategy> automatic;
  if (o.plan == "auto" && catalog)
    automatic.emplace(
        engine, *catalog, LoadoutKinds(o.loadout),
        FieldView::Of(data->levels[static_cast<size_t>(o.level - 1)], data->enemies, o.grade));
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
  r.grade = o.grade;
  r.loadout = o.loadout;
  r.finished = gm && gm->gameOver;
  r.won = r.finished && gm->Health() > 0;
  if (!r.finished)
    std::cerr << "level " << o.level << " grade " << o.grade << ": given up after "
              << engine.time().frameCount << " frames at " << engine.time().time
              << " s of game time; the level did not end\n";
  r.health = gm ? std::max(gm->Health(), 0) : 0;
  r.kills = store.GetInt(keys::kCountAllEnemiesIsKilled) - killsBefore;
  r.score = gm ? gm->Score() : 0;
  r.money = gm ? gm->MONEY() : 0;
  if (automatic) r.spent = automatic->spent();
  r.gameSeconds = engine.time().time;
  r.frames = engine.time().frameCount;
  engine.Quit();
  r.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return r;
}

void PrintTable(const std::vector<Result>& results) {
  std::printf("%-6s %-6s %-7s %-6s %7s %6s %7s %6s %4s %9s %8s %8s\n", "level", "grade", "loadout",
              "result", "health", "kills", "score", "money", "most", "gameSecs", "frames",
              "wallSecs");
  for (const Result& r : results)
    std::printf("%-6d %-6d %-7s %-6s %7d %6d %7d %6d %4s %9.1f %8lld %8.2f\n", r.level, r.grade,
                r.loadout.c_str(),
                !r.finished ? "unfin."
                : r.won     ? "won"
                            : "lost",
                r.health, r.kills, r.score, r.money, MostSpentOn(r.spent).c_str(), r.gameSeconds,
                r.frames, r.wallSeconds);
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
  app.add_option("--grade", o.grade, "1 Easy, 2 Medium, 3 Hard")
      ->type_name("G")
      ->check(CLI::Validator(CLI::Range(1, 3)).description(""));
  app.add_option("--plan", o.plan,
                 "A plan file, auto (the built-in player) or none (build nothing)")
      ->type_name("FILE|auto|none");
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
  const int levels = static_cast<int>(data->levels.size());
  std::vector<RunOptions> runs;
  // Each level is played with what a player who came through the campaign
  // has there: the campaign is played first, at the three grades, and its
  // store at the start of each battle becomes that run's store. A level the
  // campaign did not reach (it lost, or stopped, before) starts from the last
  // store it had. Without towers the loadout plays no part, and an explicit
  // --loadout stands for every level with a new player's shop.
  LevelStarts starts;
  const bool fromCampaign = all && o.plan != "none" && loadoutOption->count() == 0;
  if (fromCampaign) {
    spdlog::set_default_logger(spdlog::stderr_color_mt("sim"));
    spdlog::set_level(spdlog::level::warn);
    try {
      starts = CollectLevelStarts(data, o.seed, {1, 2, 3});
    } catch (const content::DataError& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
    if (starts.starts.empty()) {
      std::cerr << "the campaign reached no level (" << starts.result << ": " << starts.reason
                << ")\n";
      return 2;
    }
    if (starts.starts.size() < static_cast<size_t>(3 * levels)) {
      const LevelStart& last = starts.starts.back();
      std::cerr << "the campaign ended at level " << last.level << " grade " << last.grade << " ("
                << starts.result << (starts.reason.empty() ? "" : ": ") << starts.reason
                << "); the levels after it start from its store there\n";
    }
  }
  const auto startOf = [&starts](int level, int grade) -> const LevelStart* {
    for (const LevelStart& s : starts.starts)
      if (s.level == level && s.grade == grade) return &s;
    return starts.starts.empty() ? nullptr : &starts.starts.back();
  };
  if (all) {
    for (int level = 1; level <= levels; ++level)
      for (int grade = 1; grade <= 3; ++grade) {
        RunOptions r = o;
        r.level = level;
        r.grade = grade;
        if (const LevelStart* start = fromCampaign ? startOf(level, grade) : nullptr) {
          r.start = &start->store;
          const auto loadout = start->store.find(keys::kNumberGun);
          if (loadout != start->store.end()) r.loadout = loadout->second.s;
        }
        runs.push_back(r);
      }
  } else {
    if (o.level > levels) {
      std::cerr << "--level " << o.level << ": only " << levels << " levels are shipped\n";
      return 2;
    }
    runs.push_back(o);
  }
  std::vector<Result> results;
  try {
    for (const RunOptions& run : runs) {
      results.push_back(RunOne(data, run, steps));
      if (!table) std::cout << ToJson(results.back()).dump() << std::endl;
    }
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  if (table) PrintTable(results);
  // A plan the game did not follow is no result to rely on.
  for (const Result& r : results)
    if (!r.missed.empty()) return 1;
  return 0;
}

}  // namespace vornhold::sim
