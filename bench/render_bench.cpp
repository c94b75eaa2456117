// Frame time of drawing: the gallery's pages and a crowded battlefield of
// 500 sprites, on the software renderer (what CI and headless screenshots
// use) and on a window's renderer when one can be opened.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "content/Gallery.h"
#include "content/Presentation.h"
#include "engine/core/Random.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlWindow.h"

namespace {

// The art is built on the first call and kept for the life of the process, so every benchmark run
// shares it. Each run installs it into a fresh engine, and the cost of building stays outside the
// timed loops.
content::Presentation& Art() {
  static std::unique_ptr<content::Presentation> p = content::Presentation::Build();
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

void GalleryPage(benchmark::State& state) {
  engine::Engine engine;
  Art().Install(engine);
  content::RegisterGallery(engine);
  engine.LoadSceneNow("Gallery");
  std::ostringstream out, err;
  engine::ScenarioRunner runner(engine, out, err);
  // The page number comes from the second benchmark argument, so page 2 runs "set GalleryBook.page
  // 2" and then three frames. That lets the page change settle before anything is timed.
  runner.RunText("set GalleryBook.page " + std::to_string(state.range(1)) + "\nframes 3\n",
                 "bench");
  Target target;
  if (!target.Open(engine, static_cast<int>(state.range(0)))) {
    state.SkipWithError("no window can be opened");
    return;
  }
  target.Frame(engine);  // uploads the textures once, as the first frame of a scene does
  // The engine is not ticked here, so each pass draws the same scene state and the measured time
  // is that of drawing alone.
  for (auto _ : state) target.Frame(engine);
  state.counters["sprites"] = target.presenter->spritesDrawn();
  state.counters["widgets"] = target.presenter->widgetsDrawn();
}

void Sprites500(benchmark::State& state) {
  engine::Engine engine;
  Art().Install(engine);
  engine::GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  // A fixed seed makes every run place the same battlefield. The draws happen in the order
  // written, so adding or moving one shifts all the later positions and angles.
  engine::Random random(7);
  const char* kinds[] = {"enemy/1/", "enemy/3/", "enemy/5/", "enemy/8/", "enemy/9/"};
  for (int i = 0; i < 500; ++i) {
    engine::GameObject& o = engine.CreateObject("sprite");
    o.transform().localPosition = {random.Range(-8.5f, 8.5f), random.Range(-4.8f, 4.8f),
                                   random.Range(-1.0f, 1.0f)};
    o.transform().localRotation = engine::Quat::FromEulerZ(random.Range(0.0f, 360.0f));
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    // Every fifth sprite is a tower: i = 4 gives "tower/5/2" and i = 9 gives "tower/10/2". The
    // others combine a kind with a number from 0 to 7, so i = 7 gives "enemy/5/7".
    r.sprite = i % 5 == 4 ? "tower/" + std::to_string(1 + i % 10) + "/2"
                          : std::string(kinds[i % 5]) + std::to_string(i % 8);
    r.sortingOrder = i % 3;
  }
  // One tick is run before the target is opened; after it the objects stay as they are for all
  // frames.
  engine.RunTicks(1);
  Target target;
  if (!target.Open(engine, static_cast<int>(state.range(0)))) {
    state.SkipWithError("no window can be opened");
    return;
  }
  target.Frame(engine);
  for (auto _ : state) target.Frame(engine);
  state.counters["sprites"] = target.presenter->spritesDrawn();
}

}  // namespace

// Args: {target (0 software, 1 window), page}.
BENCHMARK(GalleryPage)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->ArgNames({"window", "page"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sprites500)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
