#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "content/DataError.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/store/DataDir.h"
#include "engine/store/ProgressStore.h"

namespace {

struct Options {
  bool headless = false;
  std::string script;
  uint64_t seed = 1;
  int fps = 60;
  std::string storePath;
  bool verbose = false;
  std::string dataDir;
  int level = 0;  // 1-based; 0 starts at the menu
  int grade = 1;
};

int RunHeadless(engine::Engine& engine, const Options& options) {
  engine.LoadSceneNow(options.level);
  if (options.script.empty()) {
    // Without a script the game just runs its first scene for a moment, which
    // is enough to smoke-test the content from the command line.
    engine.RunTicks(options.fps);
    return 0;
  }
  engine::ScenarioRunner runner(engine, std::cout, std::cerr);
  return runner.RunFile(options.script);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Vornhold - a tower-defense game"};
  Options options;
  app.add_flag("--headless", options.headless, "Run without a window or sound device");
  app.add_option("--script", options.script, "Scenario script to run (headless)")
      ->check(CLI::ExistingFile);
  app.add_option("--seed", options.seed, "Seed of the random source");
  app.add_option("--fps", options.fps, "Fixed frames per second of the simulation")
      ->check(CLI::Range(10, 240));
  app.add_option("--store", options.storePath, "Progress file (default: in the data directory)");
  app.add_flag("-v,--verbose", options.verbose, "Log debug lines to the console");
  app.add_option("--data", options.dataDir, "Data directory (default: next to the binary)");
  app.add_option("--level", options.level, "Start level N (1-based) directly")
      ->check(CLI::PositiveNumber);
  app.add_option("--grade", options.grade, "Grade of --level: 1 Easy, 2 Medium, 3 Hard")
      ->check(CLI::Range(1, 3));
  CLI11_PARSE(app, argc, argv);
  if (!options.script.empty()) options.headless = true;

  engine::InitLogging(engine::DataDirectory() / "vornhold.log",
                      options.verbose ? spdlog::level::debug : spdlog::level::warn);
  const std::filesystem::path storeFile = options.storePath.empty()
                                              ? engine::DefaultStorePath()
                                              : std::filesystem::path(options.storePath);
  engine::ProgressStore store = engine::ProgressStore::Open(storeFile);

  engine::Engine::Options engineOptions;
  engineOptions.seed = options.seed;
  engineOptions.stepSeconds = 1.0f / static_cast<float>(options.fps);
  engine::Engine engine(engineOptions);
  engine.SetStore(store);
  std::shared_ptr<const content::GameData> data;
  try {
    data = std::make_shared<const content::GameData>(
        content::LoadGameData(options.dataDir.empty() ? content::FindDataDirectory(argv[0])
                                                      : std::filesystem::path(options.dataDir)));
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  if (options.level > static_cast<int>(data->levels.size())) {
    std::cerr << "There is no level " << options.level << "; levels 1 to " << data->levels.size()
              << " exist.\n";
    return 2;
  }
  content::RegisterGame(engine, data);
  if (options.level > 0) {
    // What the level map would have stored before opening the level.
    store.SetInt("Level", options.level - 1);
    store.SetInt("Grade", options.grade);
  }

  int code = 0;
  if (options.headless) {
    code = RunHeadless(engine, options);
  } else {
    std::cerr << "The window is not built yet; run with --headless.\n";
    code = 2;
  }
  engine.Quit();
  // Closing normally flushes whatever the game wrote since its last save.
  store.Save();
  return code;
}
