/*
 * Draws engine frames into a memory surface and hands them out as RGB images. A drawn tick goes
 * BeginFrame, tick, EndFrame, Capture; BeginFrame and Capture both go through Ensure, which builds
 * or resizes the surface, renderer and presenter. Capture without a preceding BeginFrame renders
 * the engine's present state instead.
 */
#include "engine/sdl/OffscreenScreen.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlPresenter.h"

namespace engine {

OffscreenScreen::OffscreenScreen(Engine& engine, std::function<void(Engine&)> prepare)
    : engine_(&engine), prepare_(std::move(prepare)) {}

OffscreenScreen::~OffscreenScreen() {
  Release();
}

void OffscreenScreen::Release() {
  // Taken down in reverse order of building: the presenter uses the renderer, and the renderer
  // draws into the surface.
  presenter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool OffscreenScreen::Ensure() {
  if (!prepared_) {
    // Set before the call, so a prepare_ that comes back into Ensure does not run twice.
    prepared_ = true;
    if (prepare_) prepare_(*engine_);
  }
  const int w = engine_->windowWidth(), h = engine_->windowHeight();
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  Release();
  // A software renderer on a plain surface needs no video driver at all, so
  // this works with no display, no X server and no GPU.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    spdlog::error("offscreen renderer not created: {}", SDL_GetError());
    Release();
    return false;
  }
  presenter_ = std::make_unique<SdlPresenter>(renderer_);
  return true;
}

bool OffscreenScreen::BeginFrame() {
  if (!Ensure()) return false;
  engine_->SetPresenter(presenter_.get());
  frameDrawn_ = true;
  return true;
}

void OffscreenScreen::EndFrame() {
  engine_->SetPresenter(nullptr);
}

bool OffscreenScreen::Capture(RgbImage& out) {
  if (!Ensure()) return false;
  // frameDrawn_ says a tick was asked for, while hasFrame asks the presenter itself, which Ensure
  // may just have replaced after a resize.
  if (!frameDrawn_ || !presenter_->hasFrame()) presenter_->Render(*engine_);
  frameDrawn_ = false;
  return presenter_->Capture(out);
}

bool OffscreenScreen::WritePng(const RgbImage& image, const std::filesystem::path& file) {
  return WritePngFile(image, file);
}

void AddScreenshotCommand(ScenarioRunner& runner, OffscreenScreen& screen) {
  runner.AddCommand("screenshot", [&runner, &screen](const ScenarioRunner::Args& a) {
    if (a.size() != 2) ScenarioRunner::Usage("usage: screenshot FILE");
    if (!screen.BeginFrame()) ScenarioRunner::Fail("no offscreen renderer for the screenshot");
    // This advances the scenario by a tick, so taking a screenshot also moves the game on.
    runner.RunTicks(1);
    screen.EndFrame();
    RgbImage image;
    if (!screen.Capture(image)) ScenarioRunner::Fail("the frame could not be captured");
    if (!WritePngFile(image, a[1])) ScenarioRunner::Fail("could not write '" + a[1] + "'");
    runner.out() << "screenshot " << a[1] << " " << image.width << "x" << image.height << "\n";
  });
}

}  // namespace engine
