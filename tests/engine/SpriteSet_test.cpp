/*
 * Follows sprites through SpriteSet, both those added as finished pictures and those added as
 * functions that paint them. Picture() supplies small images whose bytes follow from one number,
 * and counters in the paint functions tell when painting really happens. One test walks a single
 * sprite from adding through release to repainting, one replaces a sprite under an existing name,
 * and the last has several threads prepare the same names at once.
 */
#include "engine/gfx/SpriteSet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A 4x2 picture whose bytes depend on `shade`, so a remade picture can be
// told from another.
SpriteAsset Picture(uint8_t shade) {
  SpriteAsset asset;
  asset.image = Bitmap(4, 2);
  // Eight pixels of four bytes make 32 values counting up from shade: Picture(7) holds 7 to 38.
  // The cast wraps values above 255.
  for (size_t i = 0; i < asset.image.rgba.size(); ++i)
    asset.image.rgba[i] = static_cast<uint8_t>(shade + i);
  asset.pivot = {0.25f, 1};
  asset.pixelsPerUnit = 40;
  return asset;
}

TEST(SpriteSet, AMadeSpriteIsMadeOnFirstUseAndItsReleasedPixelsComeBackTheSame) {
  SpriteSet set;
  int made = 0;
  set.AddMade("tower", [&made] {
    ++made;
    return Picture(7);
  });
  EXPECT_FALSE(set.IsMade("tower"));
  EXPECT_EQ(made, 0) << "adding paints nothing";

  const SpriteAsset* first = set.Find("tower");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(made, 1);
  // This has to be a copy, because the release below empties the very vector that first points to.
  const std::vector<uint8_t> pixels = first->image.rgba;
  EXPECT_EQ(set.Find("tower"), first);
  EXPECT_EQ(made, 1) << "a made sprite is not made again";

  EXPECT_TRUE(set.ReleasePixels("tower"));
  EXPECT_TRUE(first->image.rgba.empty());
  EXPECT_EQ(set.PixelBytes(), 0u);
  // Size and pivot stay for the renderer's layout.
  EXPECT_EQ(first->image.width, 4);
  // 4 pixels at 40 per unit are 0.1 units, so the size can still be worked out once the pixels are
  // gone.
  EXPECT_EQ(first->worldSize().x, 0.1f);
  EXPECT_EQ(first->pivot.x, 0.25f);
  EXPECT_EQ(set.Find("tower"), first);
  EXPECT_EQ(made, 1) << "Find does not need the pixels back";

  const SpriteAsset* again = set.Pixels("tower");
  EXPECT_EQ(again, first) << "entries never move";
  EXPECT_EQ(made, 2);
  EXPECT_EQ(again->image.rgba, pixels);
}

TEST(SpriteSet, GivenPicturesKeepTheirPixelsAndReplacingBumpsOnlyThatRevision) {
  SpriteSet set;
  set.Add("given", Picture(1));
  set.AddMade("made", [] { return Picture(2); });
  EXPECT_FALSE(set.ReleasePixels("given")) << "nothing could bring them back";
  EXPECT_EQ(set.Find("given")->image.rgba.size(), 32u);
  EXPECT_FALSE(set.ReleasePixels("made")) << "not made yet";
  EXPECT_FALSE(set.ReleasePixels("nothing"));
  EXPECT_EQ(set.Find("nothing"), nullptr);
  EXPECT_EQ(set.Pixels("nothing"), nullptr);

  const unsigned given = set.Revision("given"), made = set.Revision("made");
  const SpriteAsset* before = set.Find("made");
  // The old picture was already painted by the Find above, so the new bytes checked below can only
  // come from running the new function.
  set.AddMade("made", [] { return Picture(9); });
  EXPECT_EQ(set.Revision("given"), given);
  EXPECT_NE(set.Revision("made"), made);
  EXPECT_EQ(set.Find("made"), before) << "replaced in place";
  EXPECT_EQ(set.Find("made")->image.rgba, Picture(9).image.rgba);
  EXPECT_EQ(set.Revision("nothing"), 0u);
  EXPECT_EQ(set.Names(), (std::vector<std::string>{"given", "made"}));
}

TEST(SpriteSet, ThreadsAskingAtOnceMakeEachSpriteOnce) {
  SpriteSet set;
  std::atomic<int> made{0};
  for (int i = 0; i < 50; ++i) {
    // The function runs after this loop step is over, so i is captured by value. The shared
    // counter is atomic because different sprites may be painted on different threads.
    set.AddMade("s" + std::to_string(i), [&made, i] {
      ++made;
      return Picture(static_cast<uint8_t>(i));
    });
  }
  const std::vector<std::string> names = set.Names();
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) threads.emplace_back([&] { set.Prepare(names, 3); });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(made, 50);
  // The first byte of Picture(i) is i, which shows that each name got its own picture.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(set.Find("s" + std::to_string(i))->image.rgba[0], i) << i;
}

}  // namespace
}  // namespace engine
