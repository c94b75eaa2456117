// The browser build's loop: the page calls one frame per animation frame (requestAnimationFrame
// through emscripten_set_main_loop) in place of the desktop's loop in app/Window.cpp. The steps,
// the catch-up cap and the first-frame report are the desktop's; what differs is that the page,
// not the program, owns the loop, so RunWindowed never returns, and that the player's files live
// in the page's storage, copied out after every save and when the page is hidden.

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/heap.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/Window.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/loop/Engine.h"
#include "engine/sdl/SdlHaptic.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/store/FileIo.h"
#include "engine/store/ProgressStore.h"

// pre.js keeps the page's storage in step with the files (see there).
// clang-format off
EM_JS(void, vh_sync_storage, (), { Module.vhSyncStorage(); });
// clang-format on

namespace app {

namespace {

constexpr int kMaxStepsPerFrame = 5;
// With --measure the frame rate is printed this often.
constexpr double kRateSeconds = 5;

class WebLoop {
 public:
  WebLoop(engine::Engine& engine, const WindowOptions& options)
      : engine_(engine), options_(options) {}

  bool Open() {
    engine::SdlInput::ConfigureHints();
    window_ = engine::SdlWindow::Open(options_.window);
    if (!window_) return false;
    presenter_ = std::make_unique<engine::SdlPresenter>(window_->renderer());
    // The browser holds the sound back until the player's first click or key (SDL resumes it).
    mixer_ = options_.sound ? engine::SdlMixer::Open() : nullptr;
    if (mixer_) engine_.SetService<engine::AudioBackend>(mixer_.get());
    engine_.SetService<engine::SdlHaptic>(&haptic_);
    engine_.SetService<engine::ScreenCapture>(presenter_.get());
    engine_.SetPresenter(presenter_.get());
    Resize();
    if (options_.onOpen) options_.onOpen();
    sceneLoads_ = engine_.sceneLoads();
    syncedWrites_ = engine::AtomicWritesCompleted();
    last_ = emscripten_get_now();
    rateStart_ = last_;
    return true;
  }

  void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      const engine::SdlInput::Result r = input_.Handle(event, engine_, window_->PixelsPerPoint());
      if (r.background) SavePlayerFiles();
      if (r.resized) Resize();
    }
    const double step = engine_.time().stepSeconds;
    const double now = emscripten_get_now();
    backlog_ += (now - last_) / 1000.0;
    last_ = now;
    int steps = 0;
    while (backlog_ >= step && steps < kMaxStepsPerFrame) {
      engine_.Tick(static_cast<float>(step));
      backlog_ -= step;
      ++steps;
      if (engine_.sceneLoads() != sceneLoads_) {
        sceneLoads_ = engine_.sceneLoads();
        const double painting = emscripten_get_now();
        if (options_.onSceneLoaded) options_.onSceneLoaded();
        if (options_.measure)
          std::cout << "scene painted in "
                    << static_cast<int>(emscripten_get_now() - painting + 0.5) << " ms"
                    << std::endl;
      }
    }
    if (steps == kMaxStepsPerFrame) backlog_ = std::min(backlog_, step);
    if (steps == 0) presenter_->Render(engine_);
    window_->Present();
    if (options_.onFrameShown) options_.onFrameShown();
    SyncStorageAfterWrites();
    Measure(emscripten_get_now());
  }

  // Whatever the game wrote since its last save, then the page's storage: the page may be gone
  // before it is shown again.
  void SavePlayerFiles() {
    if (engine_.store().dirty()) engine_.store().Save();
    SyncStorageAfterWrites();
  }

 private:
  void Resize() {
    int w = 0, h = 0;
    window_->OutputSize(w, h);
    engine_.SetWindowSize(w, h);
  }

  void SyncStorageAfterWrites() {
    const uint64_t writes = engine::AtomicWritesCompleted();
    if (writes == syncedWrites_) return;
    syncedWrites_ = writes;
    vh_sync_storage();
  }

  void Measure(double now) {
    ++frames_;
    if (frames_ > 1) longestFrameMs_ = std::max(longestFrameMs_, now - lastShown_);
    lastShown_ = now;
    if (frames_ == 1) {
      // The page's clock starts with the navigation: this is the time a player waits.
      spdlog::info("first frame presented {:.0f} ms after the page started loading", now);
      if (options_.measure)
        std::cout << "first frame: " << static_cast<int>(now + 0.5) << " ms" << std::endl;
      if (options_.onFirstFrame) options_.onFirstFrame();
      rateStart_ = now;
      rateFrames_ = 0;
      return;
    }
    ++rateFrames_;
    const double seconds = (now - rateStart_) / 1000.0;
    if (!options_.measure || seconds < kRateSeconds) return;
    std::cout << "frame rate: " << static_cast<int>(rateFrames_ / seconds + 0.5)
              << " fps, longest frame " << static_cast<int>(longestFrameMs_ + 0.5) << " ms, heap "
              << static_cast<int>(PeakResidentMiB() + 0.5) << " MiB" << std::endl;
    rateStart_ = now;
    rateFrames_ = 0;
    longestFrameMs_ = 0;
  }

  engine::Engine& engine_;
  const WindowOptions& options_;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::SdlPresenter> presenter_;
  std::unique_ptr<engine::SdlMixer> mixer_;
  engine::SdlHaptic haptic_;
  engine::SdlInput input_;
  uint64_t sceneLoads_ = 0;
  uint64_t syncedWrites_ = 0;
  double last_ = 0;
  double backlog_ = 1.0 / 60;  // the first frame steps at once
  long long frames_ = 0;
  double lastShown_ = 0;
  double longestFrameMs_ = 0;
  double rateStart_ = 0;
  long long rateFrames_ = 0;
};

// The one loop of the page, for the page's own calls below.
WebLoop* theLoop = nullptr;

}  // namespace

double ProcessAgeSeconds() {
  return emscripten_get_now() / 1000.0;
}

double PeakResidentMiB() {
  // The heap only grows, so its size is its peak.
  return static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0);
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options) {
  // Kept for the page's life: the page calls Frame until it is closed.
  static WebLoop loop(engine, options);
  if (!loop.Open()) return 1;
  theLoop = &loop;
  // 0 frames per second: the browser's animation frames. Simulating an endless loop keeps main's
  // stack (the engine, the store) alive under the loop; nothing after this call runs.
  emscripten_set_main_loop([] { theLoop->Frame(); }, 0, 1);
  return 0;
}

}  // namespace app

// The page calls this when it is hidden or left (pre.js).
extern "C" EMSCRIPTEN_KEEPALIVE void vh_page_hidden() {
  if (app::theLoop) app::theLoop->SavePlayerFiles();
}
