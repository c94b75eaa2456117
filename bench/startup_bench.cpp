// What a start costs before the title is shown, and a first visit to a
// level: building the presentation (painting everything up front against
// registering painters), the title's first frame and a menu-to-level change
// with a fresh presentation each time (cache 0: none, 1: the asset cache
// holds the ground, 2: everything painted up front), and the sound
// (synthesising every clip against reading them back), and one ground painted
// in each land.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/AssetCache.h"
#include "content/Assets.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Battlefield.h"
#include "content/audio/SoundLibrary.h"
#include "engine/loop/Engine.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/store/ProgressStore.h"

namespace {

namespace fs = std::filesystem;

std::shared_ptr<const content::GameData> Data() {
  static const auto data = std::make_shared<const content::GameData>(
      content::LoadGameData(fs::path(VH_SOURCE_DIR) / "data"));
  return data;
}

// A cache folder of this process, filled by the first run that uses it and
// removed at exit.
std::shared_ptr<const content::AssetCache> Cache() {
  struct Folder {
    std::shared_ptr<const content::AssetCache> cache = std::make_shared<const content::AssetCache>(
        fs::temp_directory_path() / ("vh-startup-bench-" + std::to_string(getpid())), "bench");
    ~Folder() { fs::remove_all(cache->directory()); }
  };
  static const Folder folder;
  return folder.cache;
}

// Everything painted before anything is shown, as the game did.
void PaintEverythingUpFront(benchmark::State& state) {
  for (auto _ : state) {
    auto p = std::make_unique<content::Presentation>();
    content::AddSprites(content::ArtLibrary::PaintAll(), p->sprites);
    for (const std::string& name : p->sprites.Names()) p->sprites.Find(name);
    engine::SpriteSet grounds;
    content::AddBattlefields(*Data(), grounds);
    for (const std::string& name : grounds.Names()) grounds.Find(name);
    benchmark::DoNotOptimize(p);
  }
}

void BuildPresentation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::Presentation::Build(*Data(), nullptr));
}

// An engine on the game with a fresh presentation, drawing offscreen.
// `upFront`: every sprite and ground painted before anything is drawn, as
// the game did (the reference for a scene change that only uploads).
struct Game {
  explicit Game(bool cached, bool upFront = false) {
    engine.SetStore(store);
    content::RegisterGame(engine, Data());
    presentation = content::Presentation::Build(*Data(), cached ? Cache() : nullptr);
    if (upFront) {
      content::AddSprites(content::ArtLibrary::PaintAll(), presentation->sprites);
      content::AddBattlefields(*Data(), presentation->sprites);
      presentation->sprites.Prepare(presentation->sprites.Names(), 8);
    }
    presentation->Install(engine);
  }
  void Frame() {
    screen.BeginFrame();
    engine.Tick();
    screen.EndFrame();
  }
  // Declared first: the engine's services point into it until the engine goes.
  std::unique_ptr<content::Presentation> presentation;
  engine::ProgressStore store;
  engine::Engine engine;
  engine::OffscreenScreen screen{engine};
};

void TitleFirstFrame(benchmark::State& state) {
  const bool cached = state.range(0) != 0;
  if (cached) Game(true).presentation->sprites.Find("battlefield/01");
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>(cached);
    state.ResumeTiming();
    game->engine.LoadSceneNow(0);
    game->presentation->PrepareLoadedScene(game->engine);
    game->Frame();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

// The level is loaded the way the map loads it (its number and grade in the
// store); the menu has been drawn, the level's art is new.
void MenuToLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool cached = state.range(1) == 1;
  const bool upFront = state.range(1) == 2;
  if (cached) {
    char name[32];
    std::snprintf(name, sizeof name, "battlefield/%02d", level);
    Game(true).presentation->sprites.Find(name);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>(cached, upFront);
    game->engine.LoadSceneNow(0);
    game->Frame();
    game->store.SetInt("Level", level - 1);
    game->store.SetInt("Grade", 1);
    state.ResumeTiming();
    game->engine.LoadSceneNow(level);
    game->presentation->PrepareLoadedScene(game->engine);
    game->Frame();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

void SynthesiseEverySound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::SoundLibrary::SynthesizeAll(1));
}

void ReadEverySoundFromTheCache(benchmark::State& state) {
  for (const std::string& name : content::SoundLibrary::AllNames())
    content::Assets::MakeSamples(name, Cache().get());
  for (auto _ : state)
    for (const std::string& name : content::SoundLibrary::AllNames())
      benchmark::DoNotOptimize(content::Assets::MakeSamples(name, Cache().get()));
}

}  // namespace

// One level's ground, as the ground worker paints it, in each land on the
// same roads and stream (level 7's), so the lands' painters compare alike.
void PaintGround(benchmark::State& state) {
  const content::LevelData& level = Data()->levels.at(6);
  const content::GroundPlan plan{static_cast<content::Land>(state.range(0)), level.paths,
                                 level.water};
  constexpr int kWidth = static_cast<int>(content::kGroundSize.x * content::kGroundPixelsPerUnit);
  constexpr int kHeight = static_cast<int>(content::kGroundSize.y * content::kGroundPixelsPerUnit);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        content::PaintBattlefield(kWidth, kHeight, content::kGroundPixelsPerUnit, plan, 7));
}

BENCHMARK(PaintEverythingUpFront)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BuildPresentation)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleFirstFrame)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuToLevel)
    ->ArgNames({"level", "cache"})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond);
// cache:2, everything painted up front: few runs, each set-up paints it all.
BENCHMARK(MenuToLevel)
    ->ArgNames({"level", "cache"})
    ->Args({3, 2})
    ->Args({20, 2})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaintGround)->ArgName("land")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(SynthesiseEverySound)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadEverySoundFromTheCache)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
