/*
 * Plays the game from an empty store with a CampaignBot and reports how far it got. PlayCampaign
 * does the work for two callers: RunCampaign parses the command line, prints each level as it ends
 * and then a summary, while CollectLevelStarts plays in memory and records the store at the start
 * of each battle. Both are fed through callbacks while the bot plays, and the final outcome comes
 * back in a CampaignEnd. The setup leans on declaration order, since store, engine, services,
 * journal and bot are locals that refer to one another and are destroyed in reverse.
 */
#include "app/SimCampaign.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/CampaignBot.h"
#include "app/LevelJournal.h"
#include "app/ScriptedServices.h"
#include "app/SimSpend.h"
#include "content/DataError.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "platform/DesktopBonusOffers.h"
#include "platform/RecordingVibration.h"
#include "platform/ScriptedPlatform.h"
#include "platform/ServiceQueue.h"
#include "towers/PickGun.h"

namespace vornhold::sim {

namespace {

// An ordered_json keeps the keys as listed here; a plain json object would sort them by name.
nlohmann::ordered_json ToJson(const LevelResult& r) {
  return {{"level", r.level},
          {"grade", r.grade},
          {"result", r.won ? "won" : "lost"},
          {"health", r.health},
          {"kills", r.kills},
          {"score", r.score},
          {"money", r.money},
          {"coins", r.coins},
          {"gems", r.gems},
          {"stars", r.stars},
          {"loadout", r.loadout},
          {"ranking", r.ranking},
          {"spent", SpentJson(r.spent)},
          {"refused", r.refused},
          {"gameSeconds", r.gameSeconds}};
}

// A temporary directory for the campaign's store, removed when it ends.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornhold-campaign-XXXXXX");
    // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a
    // writable string and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the other object still used it.
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct CampaignEnd {
  int levelsWon = 0;
  // The result stays "won" until a level is lost or the bot stops; the reason is filled in by a
  // stop alone.
  std::string result = "won", reason;
  double wallSeconds = 0;
};

// The campaign from an empty store, in a temporary directory when `onDisk` (as a player's
// store is saved) or else in memory (for a pass that only wants the stores it reaches: it
// plays the same, without waiting for the disk at every save). Throws DataError for level
// data the game refuses.
template <class OnLevel>
CampaignEnd PlayCampaign(
    const std::shared_ptr<const content::GameData>& data, const CampaignOptions& o, int levels,
    OnLevel&& onLevel,
    std::function<void(int, int, const engine::ProgressStore&)> onBattleStart = {},
    bool onDisk = true) {
  // Declared ahead of the store and the engine, so it is destroyed after them and the store's file
  // keeps its directory for as long as they live.
  std::optional<TemporaryDirectory> directory;
  if (onDisk) directory.emplace();
  engine::ProgressStore store =
      onDisk ? engine::ProgressStore::Open(directory->path() / "progress.json")
             : engine::ProgressStore();
  engine::Engine::Options engineOptions;
  engineOptions.seed = o.seed;
  engine::Engine engine(engineOptions);
  engine.SetWindowSize(o.width, o.height);
  engine.SetStore(store);
  ScriptedServices services(engine, platform::Settings{}, ScriptedServices::Kind::Scripted);
  platform::RecordingVibration vibration;
  engine.SetService<platform::Vibration>(&vibration);
  // The desktop's bonus, cooling down in the campaign's own time, stands in
  // for the scripted videos.
  std::optional<platform::ServiceQueue> bonusQueue;
  std::optional<platform::DesktopBonusOffers> bonus;
  if (o.bonuses) {
    // The offers are built on the queue, so the queue comes first and, in reverse order, is
    // destroyed last.
    bonusQueue.emplace(engine);
    bonus.emplace(*bonusQueue);
    engine.SetService<platform::RewardedVideoAds>(&*bonus);
  }
  // The services live on this frame; the engine must not outlive them holding them.
  struct Unset {
    engine::Engine& engine;
    platform::RewardedVideoAds* scripted;
    ~Unset() {
      // Quit comes first, while the services are still registered and alive. This runs on every
      // way out of the function, exceptions included, and before the locals declared above it are
      // destroyed.
      engine.Quit();
      engine.SetService<platform::Vibration>(nullptr);
      // Puts the scripted videos back in place of the bonus, which is about to be destroyed;
      // without --bonuses it registers the same object again.
      engine.SetService<platform::RewardedVideoAds>(scripted);
    }
  } unset{engine, &services.scripted()->videoAds()};
  CampaignEnd end;
  content::RegisterGame(engine, data);
  // Each level played is kept as a replay beside the campaign's store, as a player's would be.
  std::optional<app::LevelJournal> journal;
  if (!o.replaysDir.empty()) {
    app::LevelJournal::Options journalOptions;
    journalOptions.storeFile = store.file();
    journalOptions.stamp = app::ThisGame(data->directory);
    journalOptions.services = "scripted";
    journal.emplace(engine, journalOptions);
  }
  // Copies on the way out, also when a DataError passes through. It is declared after the journal
  // and the temporary directory, so both still exist when it runs. A file that cannot be copied is
  // passed over: increment sets ec afresh, so the loop goes on with the next one.
  struct CopyReplays {
    const std::optional<app::LevelJournal>& journal;
    const std::string& to;
    ~CopyReplays() {
      if (!journal) return;
      std::error_code ec;
      std::filesystem::create_directories(to, ec);
      for (std::filesystem::directory_iterator it(journal->shelf().folder(), ec), end;
           !ec && it != end; it.increment(ec))
        std::filesystem::copy_file(it->path(), std::filesystem::path(to) / it->path().filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
  } copyReplays{journal, o.replaysDir};
  CampaignBot bot(engine, *services.scripted(), o, *data, levels);
  bot.OnBattleStart(std::move(onBattleStart));
  try {
    bot.Play([&](const LevelResult& r) {
      if (r.won) ++end.levelsWon;
      // A loss sticks: won, lost, won would count two levels won and still end as "lost".
      if (!r.won) end.result = "lost";
      onLevel(r);
    });
  } catch (const Stopped& stop) {
    // A stop replaces whatever the levels had given, "won" or "lost", with its own result.
    end.result = stop.result;
    end.reason = stop.what();
  }
  end.wallSeconds = bot.wallSeconds();
  return end;
}

// The column widths have to match those in PrintRow; change both together.
void PrintHeader() {
  std::printf("%-6s %-6s %-6s %7s %6s %7s %6s %6s %5s %5s %-8s %-8s %4s %9s\n", "level", "grade",
              "result", "health", "kills", "score", "money", "coins", "gems", "stars", "loadout",
              "ranking", "most", "gameSecs");
}

void PrintRow(const LevelResult& r) {
  std::printf("%-6d %-6d %-6s %7d %6d %7d %6d %6d %5d %5d %-8s %-8s %4c %9.1f\n", r.level, r.grade,
              r.won ? "won" : "lost", r.health, r.kills, r.score, r.money, r.coins, r.gems, r.stars,
              r.loadout.c_str(), r.ranking.c_str(), MostSpentOn(r.spent), r.gameSeconds);
}

}  // namespace

int RunCampaign(int argc, char** argv) {
  CLI::App app{"Plays the whole game from an empty store, as a new player, by the pointer alone"};
  CampaignOptions o;
  bool campaign = false;
  // RunSim passes its arguments on whole, so the flag that led here must be known to this parser
  // too. Its value is not read.
  app.add_flag("--campaign", campaign, "The whole game from an empty store");
  app.add_option("--seed", o.seed, "Seed of the random source");
  // The order given is kept: 1,2,3 becomes three grades, each checked against the range on its
  // own.
  app.add_option("--grade", o.grades,
                 "1 Easy, 2 Medium, 3 Hard; several (1,2,3) replay the campaign at each in turn "
                 "with what the earlier ones earned")
      ->delimiter(',')
      ->check(CLI::Range(1, 3));
  app.add_option("--levels", o.levels, "Play at most the first N levels (default: every one)")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-frames", o.maxFrames, "Stop after this many frames")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-wall-seconds", o.maxWallSeconds, "Stop after this much real time")
      ->check(CLI::PositiveNumber);
  app.add_option("--shop-videos", o.videosPerShopVisit,
                 "Free-gems videos to watch in the upgrade shop before each level (default 0)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--bonuses", o.bonuses,
               "Take the free gems whenever the bonus is ready (the desktop's bonus, once per "
               "10 minutes of play) instead of scripted videos");
  app.add_flag("--table", o.table, "A readable table instead of JSON lines");
  app.add_option("--data", o.dataDir, "The data directory");
  app.add_option("--replays", o.replaysDir, "Keep a replay of every level played in DIR")
      ->type_name("DIR");
  std::string size;
  app.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT (default 1280x720)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help exits with 0; every other parse error becomes 2, the code for bad
    // arguments.
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!size.empty()) {
    const size_t x = size.find('x');
    int w = 0, h = 0;
    const char* end = size.data() + size.size();
    // Each number must use up its whole part. For "1280x720" x is 4, w reads up to the x and h up
    // to the end; "1280x720p" fails because h stops at the p. An empty or overflowing part such as
    // "x720" leaves its number at 0, which the lower bound below turns away.
    const bool read = x != std::string::npos &&
                      std::from_chars(size.data(), size.data() + x, w).ptr == size.data() + x &&
                      std::from_chars(size.data() + x + 1, end, h).ptr == end;
    if (!read || w < 64 || h < 64 || w > 16384 || h > 16384) {
      std::cerr << "--size should be WIDTHxHEIGHT in pixels, 64 to 16384 each; got " << size
                << "\n";
      return 2;
    }
    o.width = w;
    o.height = h;
  }
  // Standard output carries the results alone; the game's own log lines go
  // to stderr, and only from warnings up.
  spdlog::set_default_logger(spdlog::stderr_color_mt("campaign"));
  spdlog::set_level(spdlog::level::warn);
  std::shared_ptr<const content::GameData> data;
  try {
    const std::filesystem::path dir =
        o.dataDir.empty() ? content::FindDataDirectory(argv[0]) : std::filesystem::path(o.dataDir);
    data = std::make_shared<const content::GameData>(content::LoadGameData(dir));
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    // The loaders turn every fault of a file into a DataError; this is the last guard.
    std::cerr << "Game data could not be loaded: " << e.what() << "\n";
    return 2;
  }
  const int shipped = static_cast<int>(data->levels.size());
  // With 20 levels shipped, --levels 50 plays 20 and --levels 5 plays 5; zero or less means all of
  // them.
  const int levels = o.levels > 0 ? std::min(o.levels, shipped) : shipped;

  if (o.table) PrintHeader();
  CampaignEnd end;
  std::vector<Spending> spending;
  try {
    end = PlayCampaign(data, o, levels, [&](const LevelResult& r) {
      spending.push_back(r.spent);
      if (o.table) {
        PrintRow(r);
        // printf output is buffered when it goes to a pipe or file; the flush shows each row as
        // its level ends, as std::endl does for the JSON lines.
        std::fflush(stdout);
      } else {
        std::cout << ToJson(r).dump() << std::endl;
      }
    });
  } catch (const content::DataError& e) {
    // The levels already printed stand, but no summary follows them.
    std::cerr << e.what() << "\n";
    return 2;
  }
  const int levelsWon = end.levelsWon;
  const std::string& result = end.result;
  const std::string& reason = end.reason;
  const double wallSeconds = end.wallSeconds;
  nlohmann::ordered_json summary = {
      {"levelsWon", levelsWon}, {"result", result}, {"wallSeconds", wallSeconds}};
  if (!reason.empty()) summary["reason"] = reason;
  if (o.table) {
    PrintSpendSummary(spending);
    // The total counts each level once per grade: 10 levels with --grade 1,2,3 make 30.
    std::printf("levels won %d of %d, %s%s%s, %.1f s\n", levelsWon,
                levels * static_cast<int>(o.grades.size()), result.c_str(),
                reason.empty() ? "" : ": ", reason.c_str(), wallSeconds);
  } else {
    std::cout << summary.dump() << std::endl;
  }
  // A lost campaign still ran to a proper end and exits with 0; any other result, as a stop may
  // set, gives 1.
  return result == "won" || result == "lost" ? 0 : 1;
}

LevelStarts CollectLevelStarts(const std::shared_ptr<const content::GameData>& data, uint64_t seed,
                               const std::vector<int>& grades,
                               const std::function<void(const LevelStart&)>& onStart) {
  // Everything but the seed and the grades keeps its default.
  CampaignOptions o;
  o.seed = seed;
  o.grades = grades;
  LevelStarts out;
  const CampaignEnd end = PlayCampaign(
      data, o, static_cast<int>(data->levels.size()), [](const LevelResult&) {},
      [&out, &onStart](int level, int grade, const engine::ProgressStore& store) {
        // The entries are taken when the battle starts, before its outcome can change the store.
        out.starts.push_back({level, grade, store.Entries()});
        // The reference points into the growing vector, and the next push_back may move its
        // elements, so onStart must copy what it wants to keep.
        if (onStart) onStart(out.starts.back());
      },
      /*onDisk=*/false);
  // A campaign that ends early leaves fewer starts than levels times grades; the result and reason
  // tell the caller why.
  out.result = end.result;
  out.reason = end.reason;
  out.wallSeconds = end.wallSeconds;
  return out;
}

}  // namespace vornhold::sim
