#include "engine/sdl/StaticLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::SpriteDraw;
using engine::StaticLayer;

// A stand-in texture address: the layer only compares them.
SDL_Texture* Texture(int n) {
  static char textures[8];
  return reinterpret_cast<SDL_Texture*>(&textures[n]);
}

SpriteDraw Draw(int texture, float x, float y, float size) {
  SpriteDraw d;
  d.texture = Texture(texture);
  d.dest = {x, y, size, size};
  d.tint = {1, 1, 1, 1};
  d.pivot = {0.5f, 0.5f};
  return d;
}

struct Frame {
  std::vector<SpriteDraw> run;
  int width = 320, height = 180;
  engine::Color background{0, 0, 0, 1};
  uint64_t textures = 0;
};

// The ground, a decoration and a spot.
Frame Settled() {
  return {{Draw(0, 0, 0, 320), Draw(1, 40, 40, 20), Draw(2, 100, 60, 18)}};
}

struct Step {
  size_t kept;
  bool redraw;
};

// Three frames of the settled world (the picture is drawn on the second, when the sprites
// stayed the same for one frame, and kept on the third), then the changed world for as long as
// `after` has steps.
TEST(StaticLayer, KeepsWhatStaysAndDrawsAgainWhatChanged) {
  struct Case {
    const char* name;
    std::function<void(Frame&)> change;
    std::vector<Step> after;
  };
  const Case cases[] = {
      {"nothing changes: the picture is never drawn again",
       [](Frame&) {},
       {{3, false}, {3, false}}},
      {"a spot lit: drawn at once without it, then with it once it stays",
       [](Frame& f) {
         f.run[2].tint = {0.5f, 0.7f, 1, 1};
       },
       {{2, true}, {3, true}, {3, false}}},
      {"a tower built in front: drawn over the picture, then taken in",
       [](Frame& f) { f.run.push_back(Draw(3, 100, 50, 24)); },
       {{3, false}, {4, true}, {4, false}}},
      {"a decoration removed",
       [](Frame& f) { f.run.erase(f.run.begin() + 1); },
       {{1, true}, {2, true}, {2, false}}},
      {"a sprite turned", [](Frame& f) { f.run[1].degrees = 90; }, {{1, true}, {3, true}}},
      {"a sprite flipped", [](Frame& f) { f.run[2].flipX = true; }, {{2, true}, {3, true}}},
      {"a sprite faded", [](Frame& f) { f.run[1].tint.a = 0.5f; }, {{1, true}, {3, true}}},
      {"a sprite given another texture",
       [](Frame& f) { f.run[0].texture = Texture(5); },
       {{0, false}, {3, true}}},
      {"the camera moved: every sprite moves, nothing is kept for a frame",
       [](Frame& f) {
         for (SpriteDraw& d : f.run) d.dest.x += 1;
       },
       {{0, false}, {3, true}, {3, false}}},
      {"the window resized", [](Frame& f) { f.width = 640; }, {{0, false}, {3, true}}},
      {"the background changed",
       [](Frame& f) {
         f.background = {0.2f, 0, 0, 1};
       },
       {{0, false}, {3, true}}},
      {"a texture destroyed (another may take its address)",
       [](Frame& f) { f.textures = 1; },
       {{0, false}, {3, true}}},
      {"everything hidden", [](Frame& f) { f.run.clear(); }, {{0, false}, {0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticLayer layer;
    Frame frame = Settled();
    std::vector<Step> expected = {{0, false}, {3, true}, {3, false}};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    for (size_t i = 0; i < expected.size(); ++i) {
      if (i == 3) c.change(frame);
      const StaticLayer::Plan plan =
          layer.Next(frame.run, frame.width, frame.height, frame.background, frame.textures);
      EXPECT_EQ(plan.kept, expected[i].kept) << "frame " << i;
      EXPECT_EQ(plan.redraw, expected[i].redraw) << "frame " << i;
    }
  }
}

// What moves every frame (a walker, a road's arrows) stays out of the picture, so the picture
// behind it is drawn once, not every frame; and a picture lost with its target is drawn again.
TEST(StaticLayer, WhatMovesEveryFrameStaysOutAndALostPictureIsDrawnAgain) {
  StaticLayer layer;
  Frame frame = Settled();
  frame.run.push_back(Draw(3, 0, 100, 10));
  std::vector<Step> seen;
  for (int i = 0; i < 6; ++i) {
    frame.run.back().dest.x = static_cast<float>(i * 3);
    const StaticLayer::Plan plan = layer.Next(frame.run, 320, 180, frame.background, 0);
    seen.push_back({plan.kept, plan.redraw});
  }
  const std::vector<Step> expected = {{0, false}, {3, true},  {3, false},
                                      {3, false}, {3, false}, {3, false}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].kept, expected[i].kept) << "frame " << i;
    EXPECT_EQ(seen[i].redraw, expected[i].redraw) << "frame " << i;
  }
  layer.Drop();
  frame.run.back().dest.x = 100;
  const StaticLayer::Plan plan = layer.Next(frame.run, 320, 180, frame.background, 0);
  EXPECT_EQ(plan.kept, 3u);
  EXPECT_TRUE(plan.redraw);
}

// What changes now and then (road arrows stepping along) stays out of the picture until it has
// been still for the frames the layer waits for, so the picture is not drawn again at every step.
TEST(StaticLayer, WhatStepsNowAndThenJoinsOnlyOnceItHasSettled) {
  StaticLayer layer(3);
  Frame frame = Settled();
  frame.run.resize(2);
  frame.run.push_back(Draw(3, 0, 100, 10));
  const std::vector<Step> expected = {{0, false}, {0, false}, {0, false}, {2, true},
                                      {2, false}, {2, false}, {2, false}, {2, false},
                                      {2, false}, {2, false}, {3, true},  {3, false}};
  for (size_t i = 0; i < expected.size(); ++i) {
    // A step on every odd frame up to the seventh, then still.
    if (i % 2 == 1 && i <= 7) frame.run.back().dest.x += 4;
    const StaticLayer::Plan plan = layer.Next(frame.run, 320, 180, frame.background, 0);
    EXPECT_EQ(plan.kept, expected[i].kept) << "frame " << i;
    EXPECT_EQ(plan.redraw, expected[i].redraw) << "frame " << i;
  }
}

}  // namespace
