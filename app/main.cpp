#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string_view>

#include "app/DeviceVibration.h"
#include "app/KeysPart.h"
#include "app/LevelJournal.h"
#include "app/ReplayCommand.h"
#include "app/ScriptedServices.h"
#include "app/SdlClipboard.h"
#include "app/Sim.h"
#include "app/StartupNotice.h"
#include "app/Version.h"
#include "app/Window.h"
#include "content/AssetCache.h"
#include "content/Assets.h"
#include "content/DataError.h"
#include "content/Gallery.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "content/ReplayContent.h"
#include "content/art/AppIcon.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Canvas.h"
#include "content/editor/CustomLevels.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorScene.h"
#include "content/editor/SimulatorVerdicts.h"
#include "core/StoreKeys.h"
#include "engine/locale/Catalogue.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/runner/ScreenMap.h"
#include "engine/sdl/LabelChecks.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/store/DataDir.h"
#include "engine/store/ProgressStore.h"
#include "platform/KeyActions.h"
#include "platform/LanguageChoice.h"
#include "platform/RecordingVibration.h"
#include "platform/Settings.h"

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
  bool gallery = false;
  std::string settingsPath;
  std::string services;
  int width = 1280;  // --size: the window, or the headless screen, in pixels
  int height = 720;
  bool measure = false;
  double quitAfter = 0;
  std::string assetCache;
  std::string screenMap;
  bool noAssetCache = false;
  std::string replay;     // --replay FILE: watch it (in a window) or print its outcome (headless)
  std::string levelsDir;  // another folder of level files for the Custom page
  std::string editFile;   // --edit: the editor opens on this file
  std::string program = "vornhold";  // argv[0], for messages
};

// "WxH" with both sides at least 64 pixels; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t used = 0;
    const int w = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    const std::string rest = text.substr(x + 1);
    const int h = std::stoi(rest, &used);
    if (used != rest.size() || w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
  } catch (...) {
    return false;
  }
}

// Art is painted only when something is drawn: a window, or a script's first
// screenshot. Headless runs without screenshots never pay for it.
class LazyPresentation {
 public:
  void SetData(std::shared_ptr<const content::GameData> data) { data_ = std::move(data); }
  void SetCache(std::shared_ptr<const content::AssetCache> cache) { cache_ = std::move(cache); }
  void PrepareLoadedScene(const engine::Engine& engine) const {
    if (presentation_) presentation_->PrepareLoadedScene(engine);
  }
  void Install(engine::Engine& engine) {
    if (!presentation_)
      presentation_ = data_ ? content::Presentation::Build(*data_, cache_)
                            : content::Presentation::Build(cache_);
    presentation_->Install(engine);
  }
  ~LazyPresentation() {
    if (!presentation_) return;
    // Its worker may still be painting a ground: it stops and is joined here,
    // before Cairo's caches go.
    presentation_.reset();
    // Cairo and fontconfig keep font caches for the logo until told otherwise.
    content::ArtLibrary::ReleaseFontCaches();
  }

 private:
  std::shared_ptr<const content::GameData> data_;
  std::shared_ptr<const content::AssetCache> cache_;
  std::unique_ptr<content::Presentation> presentation_;
};

// What the cached art and sound were made by: this version, and this very
// binary (a rebuild may paint differently under the same version number).
std::string BuildStamp(const std::filesystem::path& executable) {
  std::string stamp = std::string("vornhold ") + ::app::kVersion;
  std::error_code error;
  const auto size = std::filesystem::file_size(executable, error);
  const auto time = std::filesystem::last_write_time(executable, error);
  if (!error)
    stamp += " " + std::to_string(size) + " " +
             std::to_string(static_cast<long long>(time.time_since_epoch().count()));
  return stamp;
}

// Sound and art for a window: synthesis starts at once on worker threads, so
// the music is ready by the time the title is built; both read what earlier
// runs left in the cache.
// Headless runs keep nothing unless asked to (`--asset-cache`): a test's
// outcome must not hang on what an earlier run left behind.
void PrepareAssets(const Options& options, const char* argv0, LazyPresentation& presentation) {
  std::shared_ptr<const content::AssetCache> cache;
  if (!options.noAssetCache && (!options.assetCache.empty() || !options.headless)) {
    cache = std::make_shared<const content::AssetCache>(
        options.assetCache.empty() ? engine::CacheDirectory() / "assets"
                                   : std::filesystem::path(options.assetCache),
        BuildStamp(engine::RunningExecutable(argv0)));
  }
  presentation.SetCache(cache);
  if (options.headless) return;
  content::Assets::SetCache(std::move(cache));
  content::Assets::SetSynthesize(true);
  content::Assets::PrepareInBackground();
}

// The command line as typed, for the log: which options a reported problem ran with.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (i > 0) line += ' ';
    if (!arg.empty() && arg.find_first_of(" \t\"'") == std::string_view::npos)
      line += arg;
    else
      line += "'" + std::string(arg) + "'";
  }
  return line;
}

// Start-up errors quote what was in the file; a huge bad value must not flood the terminal.
int StartupError(const std::exception& e) {
  std::cerr << engine::TruncatedMessage(e.what(), 2048) << "\n";
  return 2;
}

// The compiled catalogues: share/locale beside the install's share/vornhold (and the page's
// /locale beside its /data), or build/locale beside the program in the build tree.
std::filesystem::path FindLocaleDirectory(const std::filesystem::path& executable,
                                          const std::filesystem::path& dataDir) {
  std::error_code ec;
  const std::filesystem::path beside = (dataDir / ".." / "locale").lexically_normal();
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return std::filesystem::weakly_canonical(executable, ec).parent_path() / "locale";
}

// The player's own choice on the settings page, else the locale's language.
void ChooseLanguage(vornhold::platform::LanguageChoice& choice, const std::string& setting) {
  if (!setting.empty()) {
    if (choice.languages().Has(setting) && choice.Apply(setting)) return;
    spdlog::warn("The language \"{}\" of the settings has no catalogue here; the locale's is used",
                 setting);
  }
  const std::string code = choice.languages().FromEnvironment();
  if (code != engine::Languages::kSource) choice.Apply(code);
}

std::string FirstScene(const Options& options) {
  return options.gallery ? std::string("Gallery") : std::string();
}

// The level editor opened from the command line: a store that never saw the
// menu gets one frame of it first, as for --level, so a test-play finds the
// loadout and the shop a player would have.
void OpenEditor(engine::Engine& engine) {
  engine::ProgressStore& store = engine.store();
  if (store.GetInt(vornhold::keys::kFirstOnApp) == 0 ||
      store.GetFloat(vornhold::keys::MachineDamageKey(1)) <= 0.0f) {
    engine.LoadSceneNow(0);
    engine.Tick();
  }
  engine.LoadSceneNow(content::kEditorScene);
}

// A level opened from the command line skips the title and the map. A store
// that never saw the menu gets one frame of it first, so the menu's own
// components write the first-run and shop values as they do for a player;
// then the level map's two choices are stored and the level loads.
void OpenLevel(engine::Engine& engine, const Options& options) {
  engine::ProgressStore& store = engine.store();
  if (store.GetInt(vornhold::keys::kFirstOnApp) == 0 ||
      store.GetFloat(vornhold::keys::MachineDamageKey(1)) <= 0.0f) {
    engine.LoadSceneNow(0);
    engine.Tick();
  }
  store.SetInt(vornhold::keys::kLevel, options.level - 1);
  store.SetInt(vornhold::keys::kGrade, options.grade);
  engine.LoadSceneNow(options.level);
}

void OpenFirstScene(engine::Engine& engine, const Options& options) {
  if (options.gallery)
    engine.LoadSceneNow(FirstScene(options));
  else if (!options.editFile.empty())
    OpenEditor(engine);
  else if (options.level > 0)
    OpenLevel(engine, options);
  else
    engine.LoadSceneNow(0);
}

int RunHeadless(engine::Engine& engine, const Options& options,
                vornhold::ScriptedServices& services, LazyPresentation& presentation,
                app::LevelJournal& journal, const app::LoadedJournal* replay) {
  // A script's keys and controller buttons act as a player's do.
  vornhold::platform::KeyActions keys(engine, services.settings().keys);
  const app::KeysPart keysInJournal(journal, keys);
  vornhold::platform::RecordingVibration vibration;
  engine.SetService<vornhold::platform::Vibration>(&vibration);
  engine.SetWindowSize(options.width, options.height);
  if (replay) {
    const int played = app::PlayReplayHeadless(journal, *replay, std::cout, std::cerr);
    engine.SetService<vornhold::platform::Vibration>(nullptr);
    return played;
  }
  OpenFirstScene(engine, options);
  int code = 0;
  if (options.script.empty()) {
    // Without a script the game just runs its first scene for a moment, which
    // is enough to smoke-test the content from the command line.
    engine.RunTicks(options.fps);
  } else {
    engine::ScenarioRunner runner(engine, std::cout, std::cerr);
    services.AddTo(runner);
    runner.AddDumpSection("vibrations", [&vibration] { return vibration.count(); });
    engine::OffscreenScreen screen(engine,
                                   [&presentation](engine::Engine& e) { presentation.Install(e); });
    engine.SetService<engine::ScreenCapture>(&screen);
    engine::AddScreenshotCommand(runner, screen);
    engine::AddLabelCommands(runner, screen);
    code = runner.RunFile(options.script);
    engine.SetService<engine::ScreenCapture>(nullptr);
  }
  engine.SetService<vornhold::platform::Vibration>(nullptr);
  return code;
}

constexpr int kScreenMapMilliseconds = 40;

int RunWindow(engine::Engine& engine, const Options& options,
              const vornhold::ScriptedServices& services, LazyPresentation& presentation,
              app::LevelJournal& journal, const app::LoadedJournal* replay) {
  vornhold::platform::KeyActions keys(engine, services.settings().keys);
  const app::KeysPart keysInJournal(journal, keys);
  // SDL's vibration and clipboard, unless the player's platform brought its own (the browser's).
  app::DeviceVibration vibration(engine);
  const bool sdlVibration = engine.service<vornhold::platform::Vibration>() == nullptr;
  if (sdlVibration) engine.SetService<vornhold::platform::Vibration>(&vibration);
  app::SdlClipboard clipboard;
  const bool sdlClipboard = engine.service<vornhold::platform::Clipboard>() == nullptr;
  if (sdlClipboard) engine.SetService<vornhold::platform::Clipboard>(&clipboard);
  presentation.Install(engine);
  app::WindowOptions window;
  window.onOpen = [&engine, &options, &presentation, &journal, replay] {
    if (replay)
      journal.WatchAlone(*replay);
    else
      OpenFirstScene(engine, options);
    presentation.PrepareLoadedScene(engine);
  };
  // A replay being watched plays at its own speed, on the screen it was played on.
  window.replay = [&journal] {
    const vornhold::LevelRecords::Viewing v = journal.viewing();
    return app::WindowOptions::Replay{v.active, v.active ? v.speed : 1};
  };
  // A level's ground and pictures are painted while its gate is still shut.
  window.onSceneLoaded = [&engine, &presentation] { presentation.PrepareLoadedScene(engine); };
  window.program = options.program;
  // The launcher's icon, painted by the same code at the window's size.
  cairo_surface_t* icon = content::art::PaintAppIcon(64);
  window.icon = content::art::ToImage(icon);
  cairo_surface_destroy(icon);
  window.window.width = options.width;
  window.window.height = options.height;
  window.measure = options.measure;
  window.quitAfterSeconds = options.quitAfter;
  if (!options.screenMap.empty()) {
    // A few times a second is enough for a driver that waits on what is shown.
    window.onFrameShown = [&engine, file = std::filesystem::path(options.screenMap),
                           last = std::chrono::steady_clock::time_point{}]() mutable {
      const auto now = std::chrono::steady_clock::now();
      if (now - last < std::chrono::milliseconds(kScreenMapMilliseconds)) return;
      last = now;
      if (!engine::WriteScreenMap(engine, file)) spdlog::warn("cannot write {}", file.string());
    };
  }
  const int code = app::RunWindowed(engine, window);
  if (sdlClipboard) engine.SetService<vornhold::platform::Clipboard>(nullptr);
  if (sdlVibration) engine.SetService<vornhold::platform::Vibration>(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // `vornhold sim ...` is the balance simulator; it has options of its own.
  if (argc > 1 && std::string_view(argv[1]) == "sim")
    return vornhold::sim::RunSim(argc - 1, argv + 1);
  CLI::App app{"Vornhold - a tower-defense game", "vornhold"};
  app.set_version_flag("--version", std::string("vornhold ") + ::app::kVersion,
                       "Print the version and exit");
  app.footer(
      "Commands:\n"
      "  sim                         Play levels headless with a built-in strategy and\n"
      "                              report the results (see vornhold sim --help)\n"
      "\n"
      "Files:\n"
      "  $XDG_DATA_HOME/vornhold     progress.json, vornhold.log, leaderboards.json\n"
      "  $XDG_CONFIG_HOME/vornhold   settings.json, the player's settings\n"
      "  $XDG_CACHE_HOME/vornhold    the picture made for sharing; assets/, art and\n"
      "                              sound kept from earlier runs (safe to delete)\n"
      "  (by default ~/.local/share, ~/.config and ~/.cache; see man 6 vornhold)");
  // The value names in --help say what to give; the checks explain themselves when they fail.
  auto silent = [](CLI::Validator check) { return check.description(""); };
  Options options;
  app.add_flag("--headless", options.headless, "Run without a window or sound device");
  app.add_option("--script", options.script, "Run a scenario script (implies --headless)")
      ->type_name("FILE")
      ->check(silent(CLI::ExistingFile));
  app.add_option("--seed", options.seed, "Seed of the random source (default 1)")->type_name("N");
  app.add_option("--fps", options.fps, "Frames per second of the simulation, 10-240 (default 60)")
      ->type_name("N")
      ->check(silent(CLI::Range(10, 240)));
  app.add_option("--store", options.storePath,
                 "Progress file (default $XDG_DATA_HOME/vornhold/progress.json)")
      ->type_name("FILE");
  app.add_flag("-v,--verbose", options.verbose, "Write debug lines to the console and the log");
  app.add_option("--data", options.dataDir,
                 "Game data (default share/vornhold of the install,\n"
                 "or data/ of the source tree)")
      ->type_name("DIR");
  app.add_option("--level", options.level, "Start level N (from 1) directly")
      ->type_name("N")
      ->check(silent(CLI::PositiveNumber));
  app.add_option("--grade", options.grade, "Grade of --level: 1 Easy, 2 Medium, 3 Hard")
      ->type_name("G")
      ->check(silent(CLI::Range(1, 3)));
  app.add_flag("--gallery", options.gallery, "Open the gallery of art, widgets and animations");
  app.add_option("--settings", options.settingsPath,
                 "Player's settings, read over the shipped ones\n"
                 "(default $XDG_CONFIG_HOME/vornhold/settings.json)")
      ->type_name("FILE")
      ->check(silent(CLI::ExistingFile));
  app.add_option("--services", options.services,
                 "Outside services: scripted (the default headless) or desktop")
      ->type_name("KIND")
      ->check(silent(CLI::IsMember({"scripted", "desktop"})));
  std::string size;
  app.add_option("--size", size, "Screen size in pixels (default 1280x720)")
      ->type_name("WxH")
      ->check([&options](const std::string& text) {
        return ParseSize(text, options.width, options.height)
                   ? std::string()
                   : std::string("expected WxH, for example 1920x1080");
      });
  app.add_flag("--measure", options.measure,
               "Print the time to the first frame shown and, at the end, the peak memory");
  app.add_option("--quit-after", options.quitAfter, "Close the window after this many seconds")
      ->type_name("SECONDS")
      ->check(silent(CLI::PositiveNumber));
  app.add_option("--replay", options.replay,
                 "Watch a replay (with --headless: print the outcome it reaches)")
      ->type_name("FILE")
      ->check(silent(CLI::ExistingFile));
  app.add_option("--asset-cache", options.assetCache,
                 "Keep painted art and sound between runs in DIR (default for a window\n"
                 "$XDG_CACHE_HOME/vornhold/assets; headless runs keep none without it)")
      ->type_name("DIR");
  app.add_option("--levels-dir", options.levelsDir,
                 "Another folder of level files for the level map's Custom page, beside\n"
                 "$XDG_DATA_HOME/vornhold/levels")
      ->type_name("DIR");
  app.add_option("--edit", options.editFile,
                 "Open the level editor on FILE (a new level when there is none yet)")
      ->type_name("FILE");
  app.add_option("--screen-map", options.screenMap,
                 "With a window: keep FILE up to date with where every shown object lies\n"
                 "(window pixels), for programs that drive the game through its window")
      ->type_name("FILE");
  // The browser's page passes it: its files live in memory, where a cache would only hold every
  // sound and ground twice.
  app.add_flag("--no-asset-cache", options.noAssetCache,
               "Keep no art or sound between runs: paint and synthesise afresh")
      ->excludes("--asset-cache");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end well; every bad option is exit code 2, as the manual says.
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!options.script.empty()) options.headless = true;
  // Before anything is written: with no display the window would be a game nobody sees.
  options.program = argv[0];
  if (!options.headless && !app::DisplayNamed()) {
    app::TellNoDisplay(std::cerr, argv[0]);
    return 1;
  }

  engine::LogOptions logOptions;
  logOptions.file = engine::DataDirectory() / "vornhold.log";
  logOptions.consoleLevel = options.verbose ? spdlog::level::debug : spdlog::level::warn;
  logOptions.debug = options.verbose;
  engine::InitLogging(logOptions);
  spdlog::info("Vornhold {} started as: {}", ::app::kVersion, CommandLine(argc, argv));
  // Declared before the engine: the engine's services point into it.
  LazyPresentation presentation;
  PrepareAssets(options, argv[0], presentation);
  const std::filesystem::path dataDir =
      options.dataDir.empty() ? content::FindDataDirectory(engine::RunningExecutable(argv[0]))
                              : std::filesystem::path(options.dataDir);
  spdlog::info("Game data from {}", dataDir.string());
  const std::filesystem::path storeFile = options.storePath.empty()
                                              ? engine::DefaultStorePath()
                                              : std::filesystem::path(options.storePath);
  // A replay plays on a store of its own: the player's is not even opened.
  engine::ProgressStore store =
      !options.replay.empty()
          ? engine::ProgressStore()
          : engine::ProgressStore::Open(storeFile, options.storePath.empty()
                                                       ? engine::ProgressStore::Origin::GameFile
                                                       : engine::ProgressStore::Origin::Chosen);
  if (!store.refusal().empty()) {
    std::cerr << "Progress store: " << store.refusal() << "\n";
    if (!options.headless) app::ShowStartupNotice("Vornhold cannot start: " + store.refusal());
    return 2;
  }
  // A game ended by a signal (SIGTERM, Ctrl+C, Ctrl+\\, its terminal closing) closes as a normal
  // one does, so the store is flushed below. Installed before SDL starts, so SDL keeps its own
  // handlers off SIGINT and SIGTERM, with a window as without.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
    std::signal(signal, [](int number) { engine::Engine::RequestTermination(number); });

  engine::Engine::Options engineOptions;
  engineOptions.seed = options.seed;
  engineOptions.stepSeconds = 1.0f / static_cast<float>(options.fps);
  engine::Engine engine(engineOptions);
  engine.SetStore(store);
  vornhold::platform::Settings settings;
  try {
    settings = vornhold::platform::LoadSettings(
        options.settingsPath, dataDir / std::string(vornhold::platform::Settings::kFileName));
  } catch (const vornhold::platform::SettingsError& e) {
    return StartupError(e);
  }
  const std::filesystem::path executable = engine::RunningExecutable(argv[0]);
  vornhold::platform::LanguageChoice languages(
      engine, engine::Languages(FindLocaleDirectory(executable, dataDir)),
      options.settingsPath.empty()
          ? engine::ConfigDirectory() / std::string(vornhold::platform::Settings::kFileName)
          : std::filesystem::path(options.settingsPath));
  ChooseLanguage(languages, settings.language);
  engine.SetService<vornhold::platform::LanguageChoice>(&languages);
  // A replay's clicks on an ad card need the card it was played with.
  const std::string serviceKind = !options.services.empty() ? options.services
                                  : !options.replay.empty() ? app::RecordedServices(options.replay)
                                                            : std::string();
  const bool scripted = serviceKind.empty() ? options.headless : serviceKind == "scripted";
  vornhold::ScriptedServices services(engine, std::move(settings),
                                      scripted ? vornhold::ScriptedServices::Kind::Scripted
                                               : vornhold::ScriptedServices::Kind::Desktop);
  std::shared_ptr<const content::GameData> data;
  try {
    data = std::make_shared<const content::GameData>(content::LoadGameData(dataDir));
  } catch (const content::DataError& e) {
    return StartupError(e);
  } catch (const std::exception& e) {
    // The loaders turn every fault of a file into a DataError; this is the last guard.
    std::cerr << "Game data could not be loaded: ";
    return StartupError(e);
  }
  if (options.level > static_cast<int>(data->levels.size())) {
    std::cerr << "There is no level " << options.level << "; levels 1 to " << data->levels.size()
              << " exist.\n";
    return 2;
  }
  // The players' own levels, and the editor's verdicts by the simulator in a process of its own.
  auto session = std::make_shared<content::CustomSession>();
  session->folders = content::CustomLevelFolders(
      engine::DataDirectory() / "levels",
      options.levelsDir.empty() ? std::vector<std::filesystem::path>{}
                                : std::vector<std::filesystem::path>{options.levelsDir});
  content::SimulatorVerdicts judge(engine::RunningExecutable(argv[0]), dataDir, options.headless);
  session->judge = &judge;
  if (!options.editFile.empty()) {
    const content::CustomLevelFile file = content::ReadCustomLevel(options.editFile, data->enemies);
    std::error_code missing;
    if (file.level) {
      session->editing =
          std::make_unique<content::EditorDocument>(content::EditorDocument::Open(file));
    } else if (!std::filesystem::exists(
                   std::filesystem::symlink_status(options.editFile, missing))) {
      session->editing =
          std::make_unique<content::EditorDocument>(content::EditorDocument::New(options.editFile));
    } else {
      std::cerr << file.error << "\n";
      return 2;
    }
  }
  try {
    content::RegisterGame(engine, data, session);
  } catch (const content::DataError& e) {
    return StartupError(e);
  }
  presentation.SetData(data);
  content::RegisterGallery(engine);

  app::LevelJournal::Options journalOptions;
  journalOptions.storeFile = options.replay.empty() ? store.file() : std::filesystem::path();
  journalOptions.stamp = app::ThisGame(dataDir);
  journalOptions.services = scripted ? "scripted" : "desktop";
  journalOptions.buildControls = content::BuildReplayControls;
  app::LevelJournal journal(engine, journalOptions);
  engine.SetService<vornhold::LevelRecords>(&journal);
  std::optional<app::LoadedJournal> replay;
  if (!options.replay.empty()) {
    replay = app::LoadJournal(options.replay, journalOptions.stamp, engine, /*strict=*/true);
    if (!replay->refusal.empty()) {
      std::cerr << replay->refusal.Render(engine::Catalogue()) << "\n";
      return 2;
    }
  }
  const app::LoadedJournal* played = replay ? &*replay : nullptr;
  const int code = options.headless
                       ? RunHeadless(engine, options, services, presentation, journal, played)
                       : RunWindow(engine, options, services, presentation, journal, played);
  engine.SetService<vornhold::LevelRecords>(nullptr);
  session->judge = nullptr;
  engine.Quit();
  engine.SetService<vornhold::platform::LanguageChoice>(nullptr);
  // Closing normally flushes whatever the game wrote since its last save.
  store.Save();
  return engine::Engine::terminationRequested() ? 128 + engine::Engine::terminationSignal() : code;
}
