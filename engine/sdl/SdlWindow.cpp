/*
 * Opens a window and its renderer, stepping down rather than giving up: other video drivers when
 * there is no display, software drawing when there is no accelerated renderer. Open() builds the
 * object step by step and returns null at the first step with no fallback left. The destructor
 * undoes those steps in reverse and so also serves a half-built window. Sizes come in window
 * points and in drawable pixels, and PixelsPerPoint() is the ratio between them.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

bool InitVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  spdlog::warn("no display ({}); drawing offscreen", SDL_GetError());
  for (const char* driver : {"offscreen", "dummy"}) {
    // The hint is read when the subsystem starts, so it has to be set before each new try.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  spdlog::error("no video driver: {}", SDL_GetError());
  return false;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
  if (!InitVideo()) return nullptr;
  // From here on each early return runs the destructor, which ends the video subsystem InitVideo()
  // started.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->fullscreen_ = settings.fullscreen;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!w->window_) {
    spdlog::error("window not created: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 480, 270);
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!w->renderer_) {
    spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    spdlog::error("renderer not created: {}", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  // SDL may not grant what was asked for, so both flags are read back from the renderer in use.
  SDL_GetRendererInfo(w->renderer_, &info);
  w->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  spdlog::info("window on {} with the {} renderer", SDL_GetCurrentVideoDriver(), info.name);
  return w;
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* SdlWindow::videoDriver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

void SdlWindow::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
}

Vec2 SdlWindow::PixelsPerPoint() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  OutputSize(pw, ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A window without a size would divide by zero. Otherwise 2560x1440 pixels in a 1280x720 window
  // give {2, 2}.
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {static_cast<float>(pw) / static_cast<float>(ww),
          static_cast<float>(ph) / static_cast<float>(wh)};
}

void SdlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::Present() {
  SDL_RenderPresent(renderer_);
}

void SdlWindow::SetIcon(const Bitmap& icon) {
  if (icon.empty()) return;
  // The surface borrows the icon's pixels, four bytes each with no gap between rows, so they must
  // stay alive until it is freed.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    spdlog::warn("window icon not set: {}", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

}  // namespace engine
