// Packed pictures and sounds come back exactly; damaged or foreign bytes come
// back as nothing (so the entry is made again), never as a crash or a
// picture of another size.
#include "content/AssetPacking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "content/art/Battlefield.h"

namespace content::packing {
namespace {

// Every fourth byte is alpha. Unless seeThrough is set it is 255 and draws no random number, so an
// opaque pixel uses three draws and a see-through one four. The same seed gives the same picture
// on each run.
engine::Bitmap Noise(int width, int height, bool seeThrough, uint32_t seed) {
  engine::Bitmap image(width, height);
  std::mt19937 random(seed);
  for (size_t i = 0; i < image.rgba.size(); ++i)
    image.rgba[i] = (i % 4 == 3 && !seeThrough) ? 255 : static_cast<uint8_t>(random());
  return image;
}

TEST(AssetPacking, PicturesComeBackPixelForPixel) {
  GroundPlan plan{Land::River, {{{-8, 0}, {0, 2}, {8, -1}}}, {}};
  struct Case {
    const char* what;
    engine::Bitmap image;
  };
  // Noise has no pattern to exploit, and sizes such as 37 by 11 or a single pixel catch code that
  // counts on even or round dimensions.
  const Case cases[] = {
      {"a painted ground", PaintBattlefield(320, 180, 20, plan, 5)},
      {"opaque noise", Noise(37, 11, false, 1)},
      {"see-through noise keeps its straight alpha", Noise(13, 29, true, 2)},
      {"one pixel", Noise(1, 1, false, 3)},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> packed = PackPicture(c.image);
    ASSERT_FALSE(packed.empty()) << c.what;
    const auto back = UnpackPicture(packed, c.image.width, c.image.height);
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(back->rgba, c.image.rgba) << c.what;
    EXPECT_EQ(back->width, c.image.width) << c.what;
    EXPECT_FALSE(UnpackPicture(packed, c.image.width + 1, c.image.height)) << c.what;
    EXPECT_FALSE(UnpackPicture(packed, c.image.width, c.image.height * 2)) << c.what;
  }
  const engine::Bitmap ground = PaintBattlefield(320, 180, 20, plan, 5);
  // 320 by 180 is 57600 pixels of four bytes, so the limit is under one byte a pixel.
  EXPECT_LT(PackPicture(ground).size(), ground.rgba.size() / 4) << "a ground packs small";
  // A picture without pixels is refused, and an empty result is how packing says so.
  EXPECT_TRUE(PackPicture(engine::Bitmap{}).empty());
}

TEST(AssetPacking, SoundsComeBackSampleForSample) {
  std::mt19937 random(7);
  std::vector<int16_t> noise(20001 * 2);
  for (int16_t& s : noise) s = static_cast<int16_t>(random());
  std::vector<int16_t> tone;
  for (int i = 0; i < 44100; ++i) {
    // The peak of 20000 fits in 16 bits. At i = 1 the sine gives 999.58, cut to 999, and the
    // second channel gets 499.
    const auto v = static_cast<int16_t>(20000 * std::sin(i * 0.05));
    tone.push_back(v);
    tone.push_back(static_cast<int16_t>(v / 2));
  }
  // Neighbouring samples of a channel jump by as much as 65535, from -32768 to 32767, so a packer
  // that stores differences has to survive 16-bit wraparound.
  const std::vector<int16_t> extremes{-32768, 32767, 32767, -32768, -32768, -32768, 32767, 0};
  for (const std::vector<int16_t>* samples :
       std::initializer_list<const std::vector<int16_t>*>{&noise, &tone, &extremes}) {
    const std::vector<uint8_t> packed = PackSamples(*samples);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(UnpackSamples(packed), *samples);
  }
  EXPECT_LT(PackSamples(tone).size(), tone.size()) << "a tone packs to under half its bytes";
  // A sound of no length is valid, unlike a picture without pixels. It must pack to some bytes,
  // because no bytes at all unpack to nothing.
  const auto none = UnpackSamples(PackSamples({}));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_TRUE(PackSamples({1, 2, 3}).empty()) << "stereo samples come in pairs";
}

TEST(AssetPacking, DamagedBytesUnpackToNothing) {
  const engine::Bitmap opaque = Noise(40, 30, false, 4), seeThrough = Noise(40, 30, true, 5);
  std::vector<int16_t> samples(4000);
  // The cast wraps the ramp: 886 * 37 = 32782 becomes -32754.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i * 37);
  // Pairs packed bytes with the matching unpacker, reduced to yes or no so that one loop can run
  // pictures and sound alike.
  struct Packed {
    const char* what;
    std::vector<uint8_t> bytes;
    std::function<bool(const std::vector<uint8_t>&)> unpacks;
  };
  const Packed packings[] = {
      {"opaque picture", PackPicture(opaque),
       [](const auto& b) { return bool(UnpackPicture(b, 40, 30)); }},
      {"see-through picture", PackPicture(seeThrough),
       [](const auto& b) { return bool(UnpackPicture(b, 40, 30)); }},
      {"sound", PackSamples(samples), [](const auto& b) { return bool(UnpackSamples(b)); }},
  };
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
  };
  // The flips use xor, which is sure to change the byte, where assigning a fixed value might leave
  // it as it was.
  const Damage damages[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"only the kind", [](auto& b) { b.resize(1); }},
      {"cut in the header", [](auto& b) { b.resize(7); }},
      {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
      {"the last byte gone", [](auto& b) { b.pop_back(); }},
      {"a byte in the middle flipped", [](auto& b) { b[b.size() / 2] ^= 0x40; }},
      {"the last byte flipped", [](auto& b) { b.back() ^= 1; }},
      {"another kind", [](auto& b) { b[0] = 'Q'; }},
      {"a larger size", [](auto& b) { b[4] ^= 0x10; }},
      {"text instead", [](auto& b) { b.assign(64, 'a'); }},
  };
  for (const Packed& packing : packings) {
    // Without this check a packing that never unpacks would pass the whole loop below.
    ASSERT_TRUE(packing.unpacks(packing.bytes)) << packing.what;
    for (const Damage& damage : damages) {
      std::vector<uint8_t> bytes = packing.bytes;
      damage.apply(bytes);
      EXPECT_FALSE(packing.unpacks(bytes)) << packing.what << ": " << damage.what;
    }
  }
}

}  // namespace
}  // namespace content::packing
