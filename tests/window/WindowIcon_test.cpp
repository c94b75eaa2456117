// The window's icon as the window manager reads it (_NET_WM_ICON: width, height, then one ARGB
// value a pixel, each in a long): what SdlWindow is given, pixel for pixel, and on the game's
// own window the launcher's badge painted at 64 pixels.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/window/WindowGame.h"

// Last: Xlib's macros (None, Bool) would rename words in GoogleTest's headers.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace window_test {
namespace {

std::vector<unsigned long> IconOf(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      !data) {
    return {};
  }
  const auto* longs = reinterpret_cast<const unsigned long*>(data);
  std::vector<unsigned long> values(longs, longs + count);
  XFree(data);
  return values;
}

// The icon of the first window under `window` that has one.
std::vector<unsigned long> FindIcon(Display* display, Window window) {
  std::vector<unsigned long> icon = IconOf(display, window);
  if (!icon.empty()) return icon;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return {};
  for (unsigned int i = 0; i < count && icon.empty(); ++i) icon = FindIcon(display, children[i]);
  if (children) XFree(children);
  return icon;
}

uint32_t Pixel(const std::vector<unsigned long>& icon, int x, int y) {
  return static_cast<uint32_t>(icon[2 + static_cast<size_t>(y) * icon[0] + x] & 0xffffffffu);
}

TEST(SdlWindowIcon, TheWindowManagerGetsTheIconPixelForPixel) {
  std::string why;
  const std::unique_ptr<VirtualScreen> screen = VirtualScreen::Start(320, 240, why);
  if (!screen) GTEST_SKIP() << "no real window for this test: " << why;
  setenv("DISPLAY", screen->display().c_str(), 1);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  std::unique_ptr<engine::SdlWindow> window =
      engine::SdlWindow::Open({320, 240, false, false, "icon"});
  ASSERT_TRUE(window);

  engine::Bitmap icon(16, 8);
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      uint8_t* p = icon.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 16);
      p[1] = static_cast<uint8_t>(y * 32);
      p[2] = 200;
      p[3] = x == 0 ? 0 : 255;  // a clear left column
    }
  window->SetIcon(icon);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window->window(), &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  XSync(info.info.x11.display, False);
  const std::vector<unsigned long> property = IconOf(info.info.x11.display, info.info.x11.window);
  ASSERT_EQ(property.size(), 2u + 16 * 8);
  EXPECT_EQ(property[0], 16u);
  EXPECT_EQ(property[1], 8u);
  EXPECT_EQ(Pixel(property, 3, 5), 0xff000000u | (48u << 16) | (160u << 8) | 200u);
  EXPECT_EQ(Pixel(property, 0, 2) >> 24, 0u) << "the clear column stays clear";
}

class WindowIcon : public WindowGame {};

TEST_F(WindowIcon, TheGamesWindowShowsTheLaunchersBadge) {
  Launch(1280, 720);
  if (IsSkipped() || HasFatalFailure()) return;
  WaitShown("/panelStart/btn_Start");  // the title is up, so the window has long been open
  Display* display = XOpenDisplay(screen_->display().c_str());
  ASSERT_TRUE(display);
  const std::vector<unsigned long> icon = FindIcon(display, DefaultRootWindow(display));
  XCloseDisplay(display);
  ASSERT_EQ(icon.size(), 2u + 64 * 64) << "no 64x64 icon on the game's window";
  EXPECT_EQ(Pixel(icon, 0, 0) >> 24, 0u) << "the badge's rounded corner is clear";
  EXPECT_EQ(Pixel(icon, 32, 32) >> 24, 255u) << "the badge's middle is opaque";
}

}  // namespace
}  // namespace window_test
