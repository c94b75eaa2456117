#include "app/Window.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/FramePacer.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/sdl/SdlHaptic.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/store/DataDir.h"
#include "engine/store/ProgressStore.h"

namespace app {

namespace {

// A slow frame (a load, a window drag) runs at most this many steps at once;
// the rest of the backlog is dropped rather than fast-forwarded.
constexpr int kMaxStepsPerFrame = 5;

// A failed capture or write leaves no log line. Without a file name, the picture goes to the data
// directory under SDL's millisecond count.
void SaveScreenshot(engine::SdlPresenter& presenter, std::filesystem::path file = {}) {
  engine::RgbImage image;
  if (!presenter.Capture(image)) return;
  if (file.empty())
    file = engine::DataDirectory() / ("screenshot-" + std::to_string(SDL_GetTicks()) + ".png");
  if (presenter.WritePng(image, file)) spdlog::info("screenshot {}", file.string());
}

}  // namespace

double ProcessAgeSeconds() {
  // Field 22 of /proc/self/stat is the start time in clock ticks after boot;
  // the command name (field 2) may hold spaces, so count from its ')'.
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field;) ++i;
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return 0;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kib = 0;
      status >> kib;
      return kib / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options) {
  engine::SdlInput::ConfigureHints();
  std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(options.window);
  if (!window) return 1;
  // A display that is named but cannot be opened leaves SDL drawing offscreen: a game nobody
  // sees, running until killed. Only a driver chosen by hand may be one without a screen.
  const std::string driver = window->videoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    TellNoDisplay(std::cerr, options.program.c_str());
    return 1;
  }
  window->SetIcon(options.icon);
  engine::SdlPresenter presenter(window->renderer());
  std::unique_ptr<engine::SdlMixer> mixer = options.sound ? engine::SdlMixer::Open() : nullptr;
  if (mixer) engine.SetService<engine::AudioBackend>(mixer.get());
  engine::SdlHaptic haptic;
  engine.SetService<engine::SdlHaptic>(&haptic);
  engine.SetService<engine::ScreenCapture>(&presenter);
  engine.SetPresenter(&presenter);
  engine::SdlInput input;
  // Plugged in before the start or while the game runs, alike.
  engine::SdlGamepads gamepads;

  int w = 0, h = 0;
  window->OutputSize(w, h);
  engine.SetWindowSize(w, h);
  if (options.onOpen) options.onOpen();
  uint64_t sceneLoads = engine.sceneLoads();
  const double step = engine.time().stepSeconds;
  const Uint64 frequencyTicks = SDL_GetPerformanceFrequency();
  const double frequency = static_cast<double>(frequencyTicks);
  Uint64 last = SDL_GetPerformanceCounter();
  double backlog = step;  // the first frame steps at once
  const Uint64 start = last;
  FramePacer pacer(last, static_cast<uint64_t>(frequency * step));
  bool presented = false;
  Uint64 lastShown = 0;
  double longestFrame = 0;  // between two shown frames, after the first
  bool watching = false;
  long framesShown = 0;
  double cpuAtFirstFrame = 0;
  while (!engine.quitRequested()) {
    // A replay plays on the screen it was recorded on, scaled into the window; the window's own
    // size comes back when it ends.
    const WindowOptions::Replay replay =
        options.replay ? options.replay() : WindowOptions::Replay{};
    if (replay.watching != watching) {
      watching = replay.watching;
      if (watching) {
        SDL_RenderSetLogicalSize(window->renderer(), engine.windowWidth(), engine.windowHeight());
      } else {
        SDL_RenderSetLogicalSize(window->renderer(), 0, 0);
        window->OutputSize(w, h);
        engine.SetWindowSize(w, h);
      }
    }
    SDL_Event event;
    bool screenshot = false;
    while (SDL_PollEvent(&event)) {
      if (gamepads.Handle(event, engine.input())) continue;
      const engine::Vec2 ppp = watching ? engine::Vec2{1, 1} : window->PixelsPerPoint();
      const engine::SdlInput::Result r = input.Handle(event, engine, ppp);
      if (r.quit) engine.Quit();
      // A phone may end a backgrounded game without another word; what was won must be on disk.
      if (r.background && engine.store().dirty()) engine.store().Save();
      if (r.toggleFullscreen) window->ToggleFullscreen();
      if (r.resized) {
        window->OutputSize(w, h);
        if (!watching) engine.SetWindowSize(w, h);
      }
      screenshot = screenshot || r.screenshot;
    }
    if (engine.quitRequested()) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    backlog += static_cast<double>(now - last) / frequency * (watching ? replay.speed : 1);
    last = now;
    int steps = 0;
    while (backlog >= step && steps < kMaxStepsPerFrame * (watching ? replay.speed : 1)) {
      engine.Tick(static_cast<float>(step));
      backlog -= step;
      ++steps;
      // A scene loaded in this step gets its pictures made before it is
      // first drawn (for a replayed level they are made already).
      if (engine.sceneLoads() != sceneLoads) {
        sceneLoads = engine.sceneLoads();
        if (options.onSceneLoaded) options.onSceneLoaded();
      }
    }
    if (steps == kMaxStepsPerFrame * (watching ? replay.speed : 1))
      backlog = std::min(backlog, step);
    // A display faster than the simulation still needs a picture every frame, and a held world
    // (a paused replay) draws none of its own.
    if (steps == 0 || engine.held()) presenter.Render(engine);
    if (screenshot) SaveScreenshot(presenter);
    const bool timeUp = options.quitAfterSeconds > 0 &&
                        static_cast<double>(now - start) / frequency >= options.quitAfterSeconds;
    if (timeUp && !options.finalScreenshot.empty())
      SaveScreenshot(presenter, options.finalScreenshot);
    if (timeUp) engine.Quit();
    window->Present();
    const Uint64 shown = SDL_GetPerformanceCounter();
    if (presented)
      longestFrame = std::max(longestFrame, static_cast<double>(shown - lastShown) / frequency);
    lastShown = shown;
    ++framesShown;
    if (!presented) {
      cpuAtFirstFrame = ProcessCpuSeconds();
      presented = true;
      const double age = ProcessAgeSeconds();
      spdlog::info("first frame presented {:.0f} ms after the process started", age * 1000);
      if (options.measure)
        std::cout << "first frame: " << static_cast<int>(age * 1000 + 0.5) << " ms" << std::endl;
      if (options.onFirstFrame) options.onFirstFrame();
    }
    if (options.onFrameShown) options.onFrameShown();
    const uint64_t rest = pacer.SleepAfterFrame(SDL_GetPerformanceCounter(), window->vsync());
    if (rest > 0)
      SDL_Delay(static_cast<Uint32>((rest * 1000 + frequencyTicks - 1) / frequencyTicks));
    pacer.FrameBegins(SDL_GetPerformanceCounter());
  }
  const double peak = PeakResidentMiB();
  // What each frame cost once the game was up, start-up left out.
  const double cpuPerFrame = framesShown > 1 ? (ProcessCpuSeconds() - cpuAtFirstFrame) /
                                                   static_cast<double>(framesShown - 1)
                                             : 0;
  const auto* sprites = engine.service<engine::SpriteSet>();
  const double mib = 1024.0 * 1024.0;
  const double textures = static_cast<double>(presenter.textureBytes()) / mib;
  const double pixels = sprites ? static_cast<double>(sprites->PixelBytes()) / mib : 0;
  spdlog::info(
      "peak memory {:.1f} MiB; at the end sprite textures {:.1f} MiB, sprite pixels {:.1f} MiB; "
      "longest frame {:.1f} ms",
      peak, textures, pixels, longestFrame * 1000);
  if (options.measure)
    std::cout << "peak memory: " << static_cast<int>(peak + 0.5) << " MiB (textures "
              << static_cast<int>(textures + 0.5) << " MiB, pixels kept "
              << static_cast<int>(pixels + 0.5)
              << " MiB)\nlongest frame: " << static_cast<int>(longestFrame * 1000 + 0.5)
              << " ms\nframes shown: " << framesShown << "\ncpu per frame: " << cpuPerFrame * 1000
              << " ms\n";
  engine.SetPresenter(nullptr);
  engine.SetService<engine::ScreenCapture>(nullptr);
  engine.SetService<engine::SdlHaptic>(nullptr);
  engine.SetService<engine::AudioBackend>(nullptr);
  return 0;
}

}  // namespace app
