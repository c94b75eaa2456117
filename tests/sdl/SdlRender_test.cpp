#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/WorldPass.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using sdltest::At;
using sdltest::Describe;
using sdltest::Near;
using sdltest::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBackground{0, 0, 0};

// A 320x180 screen (orthographic size 5 gives 18 pixels per unit) with a red
// and a blue unit square, and a canvas at the reference 1280x720 (so a canvas
// unit is a quarter pixel).
class SdlRenderTest : public ::testing::Test {
 protected:
  SdlRenderTest() : engine(Options()), screen(engine) {
    sprites.Add("red", sdltest::Solid(100, 100, 255, 0, 0));
    sprites.Add("blue", sdltest::Solid(100, 100, 0, 0, 255));
    engine.SetService<engine::SpriteSet>(&sprites);
    engine::GameObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // Static because it is called while the engine member is still being built.
  static engine::Engine::Options Options() {
    engine::Engine::Options o;
    o.screenWidth = 320;
    o.screenHeight = 180;
    return o;
  }
  // The name is also the key of the sprite, so it has to be one that the constructor added, "red"
  // or "blue".
  engine::SpriteRenderer& Sprite(const std::string& name, engine::Vec3 at, int order = 0) {
    engine::GameObject& o = engine.CreateObject(name);
    o.transform().localPosition = at;
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = name;
    r.sortingOrder = order;
    return r;
  }
  // A UI box by its top-left corner in canvas units (y down).
  engine::GameObject& Box(engine::GameObject& parent, float x, float y, float w, float h) {
    engine::GameObject& o = engine.CreateObject("Box", &parent);
    engine::RectTransform& rt = o.AddRectTransform();
    // Anchor and pivot both sit at the parent's top-left corner, (0, 1) with y pointing up. That
    // is why y is negated below: a box at y 100 gets an anchored position of -100.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {x, -y};
    rt.sizeDelta = {w, h};
    return o;
  }
  // The tick has to fall between BeginFrame and EndFrame for its drawing to land in the captured
  // picture. Each call also moves the engine on by one frame.
  engine::RgbImage Frame() {
    screen.BeginFrame();
    engine.Tick();
    screen.EndFrame();
    engine::RgbImage image;
    EXPECT_TRUE(screen.Capture(image));
    return image;
  }

  // Declared before the engine, which holds a pointer to it, so it is destroyed after the engine.
  engine::SpriteSet sprites;
  engine::Engine engine;
  engine::OffscreenScreen screen;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
};

// Red covers x -0.5 to 0.5 and blue 0 to 1. The sampled column 165 is 5 pixels, about 0.28 units,
// right of the centre, where both lie. The second case gives red the lower z on purpose, to show
// that the order is compared first.
TEST_F(SdlRenderTest, SortingOrderThenLowerZDrawsOnTop) {
  struct Case {
    const char* name;
    int redOrder, blueOrder;
    float redZ, blueZ;
    Rgb top;
  };
  const Case cases[] = {
      {"higher order wins over creation", 1, 0, 0, 0, kRed},
      {"higher order wins over z", 0, 1, -5, 5, kBlue},
      {"same order: lower z on top", 0, 0, -1, 0, kRed},
      {"same order and z: later on top", 0, 0, 0, 0, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& red = Sprite("red", {0, 0, c.redZ}, c.redOrder);
    auto& blue = Sprite("blue", {0.5f, 0, c.blueZ}, c.blueOrder);
    const engine::RgbImage image = Frame();
    // The squares overlap over x 0..0.5 units right of the centre.
    EXPECT_TRUE(Near(At(image, 165, 90), c.top)) << Describe(At(image, 165, 90));
    engine.Destroy(red.gameObject());
    engine.Destroy(blue.gameObject());
    // Lets the destroyed squares go before the next case draws its own pair.
    engine.Tick();
  }
}

// Walkers are drawn by their height on the screen, each as one piece: the
// lower one in front, and the health bar of the one behind hidden behind the
// front one's body like the rest of it, whichever was made first.
TEST_F(SdlRenderTest, GroupsDrawnByHeightKeepTheirPartsTogether) {
  sprites.Add("green", sdltest::Solid(100, 100, 0, 255, 0));
  const Rgb kGreen{0, 255, 0};
  struct Case {
    const char* name;
    float redY, blueY;
    bool blueFirst;
    Rgb overlap, redBar;
  };
  const Case cases[] = {
      {"the lower walker in front", 0.4f, 0, false, kBlue, kBlue},
      {"made first, still in front", 0.4f, 0, true, kBlue, kBlue},
      {"the other way up", 0, 0.4f, false, kRed, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A walker: its body, and a bar over its body's lower part drawn in a
    // higher order than any body.
    const auto walker = [this](const char* body, engine::Vec3 at) -> engine::GameObject& {
      engine::GameObject& root = engine.CreateObject(body);
      root.transform().localPosition = at;
      auto& group = root.AddComponent<engine::SortingGroup>();
      group.sortingOrder = 10;
      group.byHeight = true;
      auto& look = root.AddComponent<engine::SpriteRenderer>();
      look.sprite = body;
      engine::GameObject& bar = engine.CreateObject("Bar", &root);
      bar.transform().localPosition = {0.1f, -0.3f, 0};
      auto& fill = bar.AddComponent<engine::SpriteRenderer>();
      fill.sprite = "green";
      fill.size = {0.3f, 0.2f};
      fill.sortingOrder = 2;
      return root;
    };
    engine::GameObject* blue = c.blueFirst ? &walker("blue", {0.3f, c.blueY, 0}) : nullptr;
    engine::GameObject& red = walker("red", {0, c.redY, 0});
    if (!blue) blue = &walker("blue", {0.3f, c.blueY, 0});
    // Loose art of the same order lies under every group of it.
    auto& loose = Sprite("green", {0.15f, 0.2f, -5}, 10);
    const engine::RgbImage image = Frame();
    // Both bodies cover world (0.2, 0.2); the red bar sits at (0.1, redY - 0.3).
    EXPECT_TRUE(Near(At(image, 164, 86), c.overlap)) << Describe(At(image, 164, 86));
    const int barY = 90 - static_cast<int>(std::lround((c.redY - 0.3f) * 18));
    EXPECT_TRUE(Near(At(image, 162, barY), c.redBar)) << Describe(At(image, 162, barY));
    engine.Destroy(red);
    engine.Destroy(*blue);
    engine.Destroy(loose.gameObject());
    engine.Tick();
  }
}

TEST_F(SdlRenderTest, OrthographicSizeAndCameraPositionPlaceTheWorld) {
  struct Case {
    float size;
    engine::Vec2 cameraAt;
    float halfWidthPixels;
    float centreX;
  };
  // A unit square centred on the origin: 180 px / (2 * size) pixels per unit.
  const Case cases[] = {{5, {0, 0}, 9, 160}, {2.5f, {0, 0}, 18, 160}, {5, {2, 0}, 9, 124}};
  auto& red = Sprite("red", {0, 0, 0});
  (void)red;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    camera->orthographicSize = c.size;
    camera->transform().localPosition = {c.cameraAt.x, c.cameraAt.y, -10};
    const engine::RgbImage image = Frame();
    // Two pixels either side of the square's right edge. In the first case the edge is at 169, so
    // columns 167 and 171 are read.
    const int inside = static_cast<int>(c.centreX + c.halfWidthPixels - 2);
    const int outside = static_cast<int>(c.centreX + c.halfWidthPixels + 2);
    EXPECT_TRUE(Near(At(image, static_cast<int>(c.centreX), 90), kRed));
    EXPECT_TRUE(Near(At(image, inside, 90), kRed)) << Describe(At(image, inside, 90));
    EXPECT_TRUE(Near(At(image, outside, 90), kBackground)) << Describe(At(image, outside, 90));
  }
}

TEST_F(SdlRenderTest, FilledImageDrawsOnlyItsShare) {
  engine::GameObject& bar = Box(*canvas, 0, 0, 800, 200);
  auto& image = bar.AddComponent<engine::Image>();
  image.sprite = "red";
  image.type = engine::Image::Type::Filled;
  image.fillAmount = 0.25f;
  const engine::RgbImage image25 = Frame();
  // 800 canvas units are 200 pixels; a quarter is the first 50.
  EXPECT_TRUE(Near(At(image25, 45, 20), kRed));
  EXPECT_TRUE(Near(At(image25, 55, 20), kBackground)) << Describe(At(image25, 55, 20));
  // The bar is 200 canvas units or 50 pixels tall, so a vertical quarter fills from about row 37.5
  // down to 50. Row 48 lies inside it and row 30 above it.
  image.fillMethod = engine::Image::FillMethod::Vertical;
  const engine::RgbImage vertical = Frame();
  EXPECT_TRUE(Near(At(vertical, 100, 48), kRed));  // the bottom quarter
  EXPECT_TRUE(Near(At(vertical, 100, 30), kBackground));
}

TEST_F(SdlRenderTest, MaskClipsChildrenAndChildrenDrawOverParents) {
  engine::GameObject& view = Box(*canvas, 100, 100, 400, 200);
  view.AddComponent<engine::RectMask2D>();
  view.AddComponent<engine::Image>().sprite = "blue";
  // Without the mask the item would reach pixel (175, 150). The last two samples lie inside the
  // item but beyond the view, one to the right and one below, so they show background only if the
  // mask clips both ways.
  engine::GameObject& item = Box(view, 200, 100, 400, 400);  // runs past the view's corner
  item.AddComponent<engine::Image>().sprite = "red";
  const engine::RgbImage image = Frame();
  // Pixels: the view spans x 25..125, y 25..75; the item starts at (75, 50).
  EXPECT_TRUE(Near(At(image, 50, 40), kBlue));
  EXPECT_TRUE(Near(At(image, 100, 60), kRed));
  EXPECT_TRUE(Near(At(image, 140, 60), kBackground)) << Describe(At(image, 140, 60));
  EXPECT_TRUE(Near(At(image, 100, 90), kBackground)) << Describe(At(image, 100, 90));
}

TEST_F(SdlRenderTest, ButtonThatCannotBePressedIsGreyed) {
  engine::GameObject& button = Box(*canvas, 0, 0, 400, 400);
  auto& graphic = button.AddComponent<engine::Image>();
  graphic.sprite = "red";
  auto& b = button.AddComponent<engine::Button>();
  b.targetGraphic = &graphic;
  // Both colours are read from the middle of the same 100 pixel button, and only `interactable`
  // changes between the frames. Red must drop below 255 * 2 / 3 = 170.
  const Rgb normal = At(Frame(), 50, 50);
  b.interactable = false;
  const Rgb disabled = At(Frame(), 50, 50);
  EXPECT_TRUE(Near(normal, kRed));
  EXPECT_LT(disabled.r, normal.r * 2 / 3) << Describe(disabled);
}

TEST_F(SdlRenderTest, RichTextColoursItsRuns) {
  engine::GameObject& label = Box(*canvas, 0, 0, 1280, 200);
  auto& text = label.AddComponent<engine::Text>();
  text.text = "<color=#00ff00>GGGG</color>";
  text.fontSize = 120;
  const engine::RgbImage image = Frame();
  // The label is 200 canvas units or 50 pixels tall, so the scan covers all of it. The tolerance
  // of 40 also counts slightly blended pixels at the edges of the letters.
  int green = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 320; ++x)
      if (Near(At(image, x, y), {0, 255, 0}, 40)) ++green;
  EXPECT_GT(green, 100);
}

// A world text stands where its object is, on its pivot, sized in world
// units, and takes its place among the sprites by sorting order.
TEST_F(SdlRenderTest, WorldTextStandsOnItsPivotAmongTheSprites) {
  const auto greenIn = [](const engine::RgbImage& image, int x0, int x1, int y0, int y1) {
    int green = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Near(At(image, x, y), {0, 255, 0}, 60)) ++green;
    return green;
  };
  engine::GameObject& sign = engine.CreateObject("Sign");
  sign.transform().localPosition = {2, 0, 0};  // 36 px right of the centre
  auto& text = sign.AddComponent<engine::WorldText>();
  text.text = "+55";
  text.height = 2;  // 36 px
  text.color = {0, 1, 0, 1};
  text.outline = false;
  text.pivot = {1, 0.5f};  // its right end at the object
  text.sortingOrder = 1;
  engine::RgbImage image = Frame();
  EXPECT_GT(greenIn(image, 120, 196, 70, 110), 100) << "left of the point";
  EXPECT_EQ(greenIn(image, 200, 320, 0, 180), 0) << "nothing right of it";
  EXPECT_EQ(greenIn(image, 0, 320, 0, 60), 0) << "centred on it vertically";

  auto& cover = Sprite("red", {0.5f, 0, 0}, 2);
  cover.size = {6, 6};
  image = Frame();
  EXPECT_EQ(greenIn(image, 120, 196, 70, 110), 0) << "a sprite of a higher order covers it";
}

}  // namespace

namespace {

// Made sprites are held once: as the texture, after their pixels are dropped
// from the set. A large one out of sight for a while goes altogether and comes
// back from its maker, looking the same.
TEST_F(SdlRenderTest, MadeSpritesKeepOnlyTheirTextureAndALargeOneUnseenIsMadeAgain) {
  int smallMade = 0, largeMade = 0;
  const size_t given = sprites.PixelBytes();  // the fixture's own squares keep theirs
  sprites.AddMade("small", [&smallMade] {
    ++smallMade;
    return sdltest::Solid(100, 100, 0, 0, 255);
  });
  // More than a mebibyte of pixels, drawn 1 unit wide.
  sprites.AddMade("large", [&largeMade] {
    ++largeMade;
    engine::SpriteAsset asset = sdltest::Solid(600, 600, 255, 0, 0);
    asset.pixelsPerUnit = 600;
    return asset;
  });
  Sprite("small", {-2, 0, 0});
  engine::SpriteRenderer& large = Sprite("large", {2, 0, 0});
  const engine::RgbImage first = Frame();
  EXPECT_TRUE(Near(At(first, 196, 90), kRed)) << Describe(At(first, 196, 90));
  EXPECT_TRUE(Near(At(first, 124, 90), kBlue)) << Describe(At(first, 124, 90));
  EXPECT_EQ(sprites.PixelBytes(), given) << "the textures are the only copies";
  EXPECT_EQ(screen.presenter()->textureBytes(), (100u * 100 + 600u * 600) * 4);

  large.gameObject().SetActive(false);
  for (uint64_t i = 0; i < engine::TextureCache::kEvictAfterFrames; ++i) Frame();
  EXPECT_EQ(screen.presenter()->textureBytes(), 100u * 100 * 4) << "the unseen ground went";
  large.gameObject().SetActive(true);
  const engine::RgbImage again = Frame();
  EXPECT_EQ(again.rgb, first.rgb);
  EXPECT_EQ(largeMade, 2);
  EXPECT_EQ(smallMade, 1) << "small textures stay";
  EXPECT_EQ(sprites.PixelBytes(), given);
}

}  // namespace

// The sprites at the back are kept in a picture across frames: what shows is the same as
// drawing them every frame, and every change shows in the very next frame.
TEST_F(SdlRenderTest, KeptBackLooksTheSameAndShowsEveryChangeAtOnce) {
  constexpr int kSettle = engine::WorldPass::kSettleFrames;
  sprites.Add("green", sdltest::Solid(100, 100, 0, 255, 0));
  constexpr Rgb kGreen{0, 255, 0};
  struct Case {
    const char* name;
    std::function<void(engine::SpriteRenderer& ground, engine::SpriteRenderer& spot)> change;
    int x, y;  // where the change shows
    Rgb now;
  };
  // The ground covers x 70..250 (10 units at 18 px), the spot sits 2 units right of the centre.
  const Case cases[] = {
      {"a spot tinted",
       [](auto&, auto& spot) {
         spot.color = {1, 1, 0.5f, 1};
       },
       196,
       90,
       {0, 0, 128}},
      {"a spot hidden", [](auto&, auto& spot) { spot.gameObject().SetActive(false); }, 196, 90,
       kRed},
      {"a spot removed",
       [this](auto&, auto& spot) {
         engine.Destroy(spot.gameObject());
         engine.Tick();
       },
       196, 90, kRed},
      {"a sprite added",
       [this](auto&, auto&) {
         Sprite("green", {-2, 0, 0}, -5);
       },
       124, 90, kGreen},
      {"the camera moved", [this](auto&, auto&) { camera->transform().localPosition.x = 2; }, 160,
       90, kBlue},
      {"the background changed",
       [this](auto&, auto&) {
         camera->backgroundColor = {0, 1, 0, 1};
       },
       10, 90, kGreen},
      {"a sprite painted again",
       [this](auto&, auto&) { sprites.Add("blue", sdltest::Solid(100, 100, 255, 255, 0)); },
       196,
       90,
       {255, 255, 0}},
      {"the ground shrunk",
       [](auto& ground, auto&) {
         ground.size = {4, 10};
       },
       100, 90, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->transform().localPosition = {0, 0, -10};
    camera->backgroundColor = {0, 0, 0, 1};
    sprites.Add("blue", sdltest::Solid(100, 100, 0, 0, 255));
    engine::SpriteRenderer& ground = Sprite("red", {0, 0, 0}, -10);
    ground.size = {10, 10};
    engine::SpriteRenderer& spot = Sprite("blue", {2, 0, 0}, -5);
    const engine::RgbImage direct = Frame();
    const int draws = screen.presenter()->layerDraws();
    for (int i = 0; i < kSettle + 1; ++i) EXPECT_TRUE(Frame().rgb == direct.rgb) << i;
    EXPECT_EQ(screen.presenter()->layerDraws(), draws + 1);
    EXPECT_EQ(screen.presenter()->keptSprites(), 2u);

    c.change(ground, spot);
    const engine::RgbImage changed = Frame();
    EXPECT_TRUE(Near(At(changed, c.x, c.y), c.now)) << Describe(At(changed, c.x, c.y));
    // Taken into the picture once it stays, looking the same.
    for (int i = 0; i < kSettle + 1; ++i) EXPECT_TRUE(Frame().rgb == changed.rgb) << i;
    const int after = screen.presenter()->layerDraws();
    EXPECT_GT(after, draws + 1);
    EXPECT_TRUE(Frame().rgb == changed.rgb);
    EXPECT_EQ(screen.presenter()->layerDraws(), after);

    for (engine::SpriteRenderer* r : engine.FindObjectsOfType<engine::SpriteRenderer>())
      engine.Destroy(r->gameObject());
    engine.Tick();
  }
}

// A walker crossing the kept back is drawn where it is each frame, and the picture behind it is
// not drawn again for it.
TEST_F(SdlRenderTest, WhatMovesOverTheKeptBackLeavesItAlone) {
  engine::SpriteRenderer& ground = Sprite("red", {0, 0, 0}, -10);
  ground.size = {20, 12};
  engine::SpriteRenderer& walker = Sprite("blue", {-6, 0, 0}, 5);
  int draws = 0;
  const int settle = engine::WorldPass::kSettleFrames;
  for (int i = 0; i < settle + 7; ++i) {
    const int step = i % 7;
    walker.transform().localPosition.x = static_cast<float>(-6 + 2 * step);
    const engine::RgbImage image = Frame();
    if (i == settle) draws = screen.presenter()->layerDraws();
    const int at = 160 + 18 * (-6 + 2 * step);
    EXPECT_TRUE(Near(At(image, at, 90), kBlue)) << i << " " << Describe(At(image, at, 90));
    EXPECT_TRUE(Near(At(image, at - 20, 90), kRed)) << i << " " << Describe(At(image, at - 20, 90));
  }
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(screen.presenter()->layerDraws(), draws);
  EXPECT_EQ(screen.presenter()->keptSprites(), 1u);
  EXPECT_EQ(screen.presenter()->spritesDrawn(), 2);
}

// Pictures wholly off the screen or outside their mask are not drawn at all; one reaching in,
// or turned so that a corner may, is.
TEST_F(SdlRenderTest, UiPicturesOffTheScreenAreNotDrawn) {
  struct Case {
    const char* name;
    float x, y, degrees;
    bool masked;
    int drawn;
  };
  // The canvas is 1280x720 units on a 320x180 screen.
  const Case cases[] = {
      {"left of the screen (a parked gate)", -400, 0, 0, false, 0},
      {"right of the screen", 1280, 0, 0, false, 0},
      {"below the screen", 0, 720, 0, false, 0},
      {"reaching in from the left", -390, 0, 0, false, 1},
      {"turned just beside the screen", -420, 0, 45, false, 1},
      {"on the screen but outside its mask", 800, 0, 0, true, 0},
      {"inside its mask", 100, 100, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* parent = canvas;
    engine::GameObject* mask = nullptr;
    if (c.masked) {
      mask = &Box(*canvas, 0, 0, 400, 400);
      mask->AddComponent<engine::RectMask2D>();
      parent = mask;
    }
    engine::GameObject& box = Box(*parent, c.x, c.y, 400, 400);
    box.transform().localRotation = engine::Quat::FromEulerZ(c.degrees);
    box.AddComponent<engine::Image>().color = {0, 0, 1, 1};
    Frame();
    EXPECT_EQ(screen.presenter()->widgetsDrawn(), c.drawn);
    engine.Destroy(mask ? *mask : box);
    engine.Tick();
  }
}
