#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/support/ScratchDir.h"

namespace {

using sdltest::At;
using sdltest::Describe;
using sdltest::Near;
using sdltest::Rgb;

// The widgets page's four plain swatches, 48 canvas units square from
// (1040 + 56 i, 650), top-left origin.
const Rgb kSwatches[] = {{230, 51, 51}, {51, 204, 77}, {51, 102, 230}, {255, 217, 51}};

void ExpectWidgetsPage(const engine::RgbImage& image) {
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  for (int i = 0; i < 4; ++i) {
    const Rgb c = At(image, 1064 + 56 * i, 674);
    EXPECT_TRUE(Near(c, kSwatches[i], 3)) << "swatch " << i << " " << Describe(c);
  }
  // Not blank: painted art, text and the battlefield give thousands of colours.
  std::set<int> colours;
  for (int y = 0; y < image.height; y += 3)
    for (int x = 0; x < image.width; x += 3) {
      const Rgb c = At(image, x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 2000u);
  // The caption in the top bar: white letters on the dark bar.
  int bright = 0;
  for (int y = 20; y < 50; ++y)
    for (int x = 500; x < 780; ++x)
      if (const Rgb c = At(image, x, y); c.r > 230 && c.g > 230 && c.b > 230) ++bright;
  EXPECT_GT(bright, 200);
}

class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() {
    content::RegisterGallery(engine);
    sdltest::SharedPresentation().Install(engine);
  }
  engine::Engine engine;
};

TEST_F(GalleryTest, ScreenshotCommandWritesTheFrameAsPng) {
  const testing_support::ScratchDir scratch("vh-gallery");
  const std::filesystem::path& dir = scratch.path();
  const auto widgets = dir / "widgets.png", towers = dir / "towers.png";
  engine::OffscreenScreen screen(engine);
  std::ostringstream out, err;
  engine::ScenarioRunner runner(engine, out, err);
  engine::AddScreenshotCommand(runner, screen);
  const std::string script = "scene Gallery\nset GalleryBook.page 3\nframes 3\nscreenshot " +
                             widgets.string() + "\nset GalleryBook.page 0\nframes 1\nscreenshot " +
                             towers.string() + "\n";
  EXPECT_EQ(runner.RunText(script, "gallery"), 0) << err.str();
  ExpectWidgetsPage(engine::ReadPngFile(widgets));

  // The towers page: the grass shows and the first tower stands on it.
  const engine::RgbImage t = engine::ReadPngFile(towers);
  ASSERT_FALSE(t.empty());
  const Rgb grass = At(t, 640, 120);
  EXPECT_GT(grass.g, grass.r + 30) << Describe(grass);
  EXPECT_GT(grass.g, grass.b + 30) << Describe(grass);
  const Rgb tower = At(t, 88, 186);  // the gatling's grey body, kind 1 level 1
  EXPECT_FALSE(grass.g > tower.r + 30 && grass.g > tower.b + 30) << Describe(tower);

  EXPECT_NE(runner.RunText("screenshot /proc/no/such/dir/x.png\n", "bad"), 0);
}

TEST_F(GalleryTest, WindowDrawsTheSamePageUnderXOrOffscreen) {
  // Under Xvfb this is a real X window; with no display the offscreen driver
  // stands in, named here so SDL doesn't probe Wayland first.
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "SDL's video drivers leak at init, which the leak checker can't tell from ours";
#endif
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  std::unique_ptr<engine::SdlWindow> window =
      engine::SdlWindow::Open({1280, 720, false, false, "test"});
  if (!window) GTEST_SKIP() << "no video driver at all";
  engine::SdlPresenter presenter(window->renderer());
  int w = 0, h = 0;
  window->OutputSize(w, h);
  if (w != 1280 || h != 720) GTEST_SKIP() << "the window manager gave " << w << "x" << h;
  engine.SetScreenSize(w, h);
  engine.LoadSceneNow("Gallery");
  engine.SetPresenter(&presenter);
  engine.RunTicks(2);
  // Page 3 through the inspector path a script would use.
  std::ostringstream out, err;
  engine::ScenarioRunner runner(engine, out, err);
  ASSERT_EQ(runner.RunText("set GalleryBook.page 3\nframes 2\n", "page"), 0) << err.str();
  engine::RgbImage image;
  ASSERT_TRUE(presenter.Capture(image));
  engine.SetPresenter(nullptr);
  ExpectWidgetsPage(image);
}

}  // namespace
