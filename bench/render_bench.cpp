// Frame time of drawing: the gallery's pages and a crowded battlefield of
// 500 sprites, on the software renderer (what CI and headless screenshots
// use) and on a window's renderer when one can be opened.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "battle/MoveEnemy.h"
#include "battle/SpawnEnemy.h"
#include "content/Gallery.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "engine/core/Random.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/scene/ObjectPool.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/store/ProgressStore.h"
#include "towers/Control.h"

namespace {

std::shared_ptr<const content::GameData> Data() {
  static const auto data = std::make_shared<const content::GameData>(
      content::LoadGameData(std::filesystem::path(VH_SOURCE_DIR) / "data"));
  return data;
}

content::Presentation& Art() {
  static std::unique_ptr<content::Presentation> p = content::Presentation::Build(*Data());
  return *p;
}

// Where frames are drawn: 0 software renderer in memory, 1 a window.
struct Target {
  std::unique_ptr<engine::OffscreenScreen> offscreen;
  std::unique_ptr<engine::SdlWindow> window;
  // Declared after the window so that it is destroyed first: it was made from the window's
  // renderer, which must outlive it.
  std::unique_ptr<engine::SdlPresenter> windowPresenter;
  engine::SdlPresenter* presenter = nullptr;

  // Must succeed before Frame is called, since Frame uses the presenter unchecked. The presenter
  // pointer is borrowed from whichever object was opened above. For the software target an empty
  // frame is run before the presenter is asked for.
  bool Open(engine::Engine& engine, int kind) {
    if (kind == 0) {
      offscreen = std::make_unique<engine::OffscreenScreen>(engine);
      offscreen->BeginFrame();
      offscreen->EndFrame();
      presenter = offscreen->presenter();
    } else {
      window = engine::SdlWindow::Open({1280, 720, false, false, "bench"});
      if (!window) return false;
      windowPresenter = std::make_unique<engine::SdlPresenter>(window->renderer());
      presenter = windowPresenter.get();
    }
    return presenter != nullptr;
  }
  void Frame(engine::Engine& engine) {
    presenter->Render(engine);
    if (window) window->Present();
  }
};

// Opens the benchmark's target (its first argument), draws one frame to
// upload the textures as a scene's first frame does, then times the same
// frame drawn again and again.
void DrawRepeatedly(benchmark::State& state, engine::Engine& engine) {
  Target target;
  if (!target.Open(engine, static_cast<int>(state.range(0)))) {
    state.SkipWithError("no window can be opened");
    return;
  }
  target.Frame(engine);
  for (auto _ : state) target.Frame(engine);
  state.counters["sprites"] = target.presenter->spritesDrawn();
  state.counters["widgets"] = target.presenter->widgetsDrawn();
}

void GalleryPage(benchmark::State& state) {
  engine::Engine engine;
  Art().Install(engine);
  content::RegisterGallery(engine);
  engine.LoadSceneNow("Gallery");
  std::ostringstream out, err;
  engine::ScenarioRunner runner(engine, out, err);
  runner.RunText("set GalleryBook.page " + std::to_string(state.range(1)) + "\nframes 3\n",
                 "bench");
  DrawRepeatedly(state, engine);
}

void Sprites500(benchmark::State& state) {
  engine::Engine engine;
  Art().Install(engine);
  engine::GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  engine::Random random(7);
  const char* kinds[] = {"enemy/1/", "enemy/3/", "enemy/5/", "enemy/8/", "enemy/9/"};
  for (int i = 0; i < 500; ++i) {
    engine::GameObject& o = engine.CreateObject("sprite");
    o.transform().localPosition = {random.Range(-8.5f, 8.5f), random.Range(-4.8f, 4.8f),
                                   random.Range(-1.0f, 1.0f)};
    o.transform().localRotation = engine::Quat::FromEulerZ(random.Range(0.0f, 360.0f));
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = i % 5 == 4 ? "tower/" + std::to_string(1 + i % 10) + "/2"
                          : std::string(kinds[i % 5]) + std::to_string(i % 8);
    r.sortingOrder = i % 3;
  }
  engine.RunTicks(1);
  DrawRepeatedly(state, engine);
}

// A busy moment of the battle as a player sees it: level 3's ground, HUD and
// palette, six towers of six kinds and a crowd on its roads; then the same frame drawn again and
// again.
void BusyLevel(benchmark::State& state) {
  engine::ProgressStore store;
  engine::Engine engine;
  engine.SetStore(store);
  content::RegisterGame(engine, Data());
  Art().Install(engine);
  engine.LoadSceneNow(0);
  engine.Tick();
  store.SetInt("Sound", 0);
  store.SetInt("Music", 0);
  store.SetInt("Level", 2);
  store.SetInt("Grade", 1);
  engine.LoadSceneNow(3);
  engine.Tick();
  if (auto* control = vornhold::Control::instance.get()) {
    size_t kind = 0;
    if (const engine::GameObject* spots = engine.Find("Spots"))
      for (const auto& spot : spots->children()) {
        if (kind >= 6) break;
        const auto* tpl = control->prefab_Tower[kind++ % control->prefab_Tower.size()];
        if (tpl) engine.pool().Spawn(*tpl, spot->transform().position(), engine::Quat{});
      }
  }
  // A hundred and fifty enemies of every kind walk in over ten seconds.
  auto* spawner = engine.FindObjectOfType<vornhold::SpawnEnemy>();
  const char* kinds[] = {"1Enemy", "2Enemy", "3Enemy", "4Enemy", "5Enemy", "6Enemy", "7Enemy"};
  for (int i = 0; i < 600; ++i) {
    if (spawner && i % 4 == 0) {
      const vornhold::Path& path = (i / 4) % 2 ? spawner->waypoints2 : spawner->waypoints;
      const auto* tpl = engine.templates().Find(kinds[(i / 4) % std::size(kinds)]);
      if (tpl && !path.empty())
        if (auto* move = engine.pool().Spawn(*tpl).GetComponent<vornhold::MoveEnemy>())
          move->waypoints = path;
    }
    engine.Tick();
  }
  state.counters["enemies"] = static_cast<double>(engine.FindGameObjectsWithTag("Enemy").size());
  DrawRepeatedly(state, engine);
}

}  // namespace

// Args: {target (0 software, 1 window), page}.
BENCHMARK(GalleryPage)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->ArgNames({"window", "page"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sprites500)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMillisecond);

BENCHMARK(BusyLevel)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
