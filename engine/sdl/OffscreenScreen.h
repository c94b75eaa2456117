#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/gfx/ScreenCapture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;
class ScenarioRunner;
class SdlPresenter;

// A screen without a window or a display: a software renderer drawing into
// memory at the engine's screen size, made on first use. Headless runs use
// it for `screenshot` and for the game's own captures.
class OffscreenScreen : public ScreenCapture {
 public:
  // `prepare` runs once before the first drawing (painting the art takes a
  // second, which headless runs without screenshots never pay).
  explicit OffscreenScreen(Engine& engine, std::function<void(Engine&)> prepare = {});
  ~OffscreenScreen() override;
  OffscreenScreen(const OffscreenScreen&) = delete;
  OffscreenScreen& operator=(const OffscreenScreen&) = delete;

  // Makes the next tick draw: call before running it, then Capture.
  bool BeginFrame();
  void EndFrame();
  // After a drawn tick: that frame. Otherwise the current state drawn now.
  bool Capture(RgbImage& out) override;
  bool WritePng(const RgbImage& image, const std::filesystem::path& file) override;

  SdlPresenter* presenter() const { return presenter_.get(); }

 private:
  bool Ensure();
  void Release();

  Engine* engine_;
  std::function<void(Engine&)> prepare_;
  bool prepared_ = false;
  bool frameDrawn_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPresenter> presenter_;
};

// `screenshot FILE`: runs one frame with drawing on and writes it as a 24-bit
// PNG. A file that can't be written fails the script.
void AddScreenshotCommand(ScenarioRunner& runner, OffscreenScreen& screen);

}  // namespace engine
