#pragma once

#include <memory>
#include <string>

#include "engine/gfx/Bitmap.h"
#include "engine/math/Vec.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct WindowSettings {
  int width = 1280;  // window points, landscape
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Vornhold";
};

// The game's window and its renderer. Opening never fails for want of a
// display: without one SDL's offscreen driver is used, and without a GPU the
// software renderer; only when every video driver fails is null returned.
class SdlWindow {
 public:
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool accelerated() const { return accelerated_; }
  bool vsync() const { return vsync_; }
  const char* videoDriver() const;
  // Drawable size in pixels (larger than the window on high-DPI screens).
  void OutputSize(int& width, int& height) const;
  // Drawable pixels per window point, for mouse coordinates.
  Vec2 PixelsPerPoint() const;
  void ToggleFullscreen();
  void Present();
  // The picture the desktop shows for the window (title bar, task switcher); SDL keeps a copy.
  void SetIcon(const Bitmap& icon);

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  bool vsync_ = false;
  bool fullscreen_ = false;
};

}  // namespace engine
