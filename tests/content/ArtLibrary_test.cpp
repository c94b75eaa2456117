/*
 * Paints the whole sprite library and checks what the rest of the game relies on: the exact set of
 * names, sizes and pivots, straight alpha, directions, colours and stretchable borders. The suite
 * paints once into a shared library that its tests only read, looking sprites up through Get.
 * Measure and Dominant reduce a picture to its extent or its main colour, and Fingerprint tells
 * pictures apart. Lengths are turned into world units at 100 pixels to the unit, with y growing
 * downwards in the bitmaps.
 */
#include "content/art/ArtLibrary.h"
#include "content/art/Land.h"

#include "content/art/ContactSheet.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace content {
namespace {

// The names the renderer and the scene designer rely on, spelled out here on
// their own so that a renamed or missing sprite fails loudly.
std::vector<std::string> DocumentedNames() {
  // Built in family order; the test that compares it with the library sorts it first.
  std::vector<std::string> n;
  auto add = [&](std::string s) { n.push_back(std::move(s)); };
  for (int k = 1; k <= 10; ++k) {
    for (int l = 1; l <= 3; ++l) add("tower/" + std::to_string(k) + "/" + std::to_string(l));
  }
  // The kinds that aim. The other four have no gun sprites, and the tests below depend on that.
  for (int k : {1, 3, 5, 7, 8, 10}) {
    for (int l = 1; l <= 3; ++l) {
      // A full turn in 24 steps of 15 degrees, counter-clockwise from east: 6 is north, 12 west
      // and 18 south.
      for (int d = 0; d < 24; ++d) {
        add("gun/" + std::to_string(k) + "/" + std::to_string(l) + "/" + std::to_string(d));
      }
    }
  }
  for (const char* s :
       {"tower/electric", "spot", "spot/highlight/blue", "spot/highlight/red", "range", "grid/cell",
        "healthbar/back", "healthbar/fill", "shell", "bolt", "blast", "fx/impact", "fx/money",
        "fx/smoke", "fx/spark", "fx/arrow", "editor/handle", "editor/ring", "editor/square"}) {
    add(s);
  }
  // Each land's castle, the gate, and what stands on each land's ground.
  for (Land land : kLands) add(CastleSprite(land));
  add("base/gate");
  for (int i = 0; i < 4; ++i) {
    add("deco/tree/" + std::to_string(i));
    add("deco/autumn/" + std::to_string(i));
  }
  for (int i = 0; i < 3; ++i) {
    add("deco/rock/" + std::to_string(i));
    add("deco/bush/" + std::to_string(i));
    add("deco/pine/" + std::to_string(i));
  }
  for (int i = 0; i < 2; ++i)
    for (const char* family :
         {"deco/willow/", "deco/reeds/", "deco/snowrock/", "deco/deadtree/", "deco/ruin/"})
      add(family + std::to_string(i));
  for (const char* s : {"deco/windmill", "deco/mill", "deco/stump", "deco/log", "deco/snowman",
                        "deco/brazier", "deco/stakes", "deco/banner"})
    add(s);
  for (std::string e : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9s"}) {
    for (int d = 0; d < 8; ++d) add("enemy/" + e + "/" + std::to_string(d));
  }
  for (int k : {1, 3, 5, 8}) {
    for (int l = 1; l <= 3; ++l) add("bullet/" + std::to_string(k) + "/" + std::to_string(l));
  }
  for (int l = 1; l <= 3; ++l) add("missile/" + std::to_string(l));
  for (int k = 1; k <= 10; ++k) add("icon/tower/" + std::to_string(k));
  for (const char* s :
       {"fx/wave/frost", "fx/wave/voltage", "fx/wave/tesla/0", "fx/wave/tesla/1", "fx/wave/tesla/2",
        "fx/reach/2", "fx/reach/4", "fx/reach/6", "fx/reach/9", "fx/toxic", "fx/snowflake"})
    add(s);
  for (int f = 0; f < 6; ++f) {
    for (const char* fx : {"fx/explosion/", "fx/death/", "fx/strike/"}) add(fx + std::to_string(f));
  }
  for (const char* s : {"panel",
                        "panel/dark",
                        "button",
                        "button/pressed",
                        "button/disabled",
                        "button/green",
                        "button/red",
                        "tab",
                        "tab/active",
                        "star",
                        "star/empty",
                        "coin",
                        "gem",
                        "heart",
                        "lock",
                        "pause",
                        "play",
                        "x2",
                        "x1",
                        "gear",
                        "music",
                        "music/off",
                        "sound",
                        "sound/off",
                        "vibration",
                        "grid",
                        "share",
                        "trophy",
                        "globe",
                        "gift",
                        "back",
                        "close",
                        "skull",
                        "clock",
                        "entry",
                        "bolt",
                        "upgrade",
                        "upgrade/spent",
                        "sell",
                        "damage",
                        "slow",
                        "range",
                        "cursor",
                        "ring",
                        "pip",
                        "pip/empty",
                        "custom",
                        "undo",
                        "redo",
                        "bin",
                        "badge",
                        "sunburst",
                        "title",
                        "levelbutton",
                        "levelbutton/locked",
                        "gate/left",
                        "gate/right"}) {
    // The prefix keeps these apart from world sprites of the same name, such as range and bolt.
    add(std::string("ui/") + s);
  }
  return n;
}

// A fingerprint of the pixels, to tell pictures apart without comparing them pairwise.
uint64_t Fingerprint(const engine::Bitmap& img) {
  // Each byte is mixed in before the multiplication, so the order of the pixels matters as well as
  // their values. Overflow simply wraps, as it does for unsigned types. The size of the picture is
  // not part of the result.
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : img.rgba) h = (h ^ b) * 1099511628211ull;
  return h;
}

// The extremes start inside out, so the first counted pixel replaces all four. A blank picture
// keeps them, which makes maxX - minX + 1 hugely negative and fails every lower bound on size.
struct Stats {
  int opaque = 0;  // pixels with alpha above half
  double cx = 0, cy = 0;
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Finds the centre and the bounding box of the solid pixels. The half-alpha threshold leaves out
// soft shadows and faint edges, which would widen the box.
Stats Measure(const engine::Bitmap& img) {
  Stats s;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.Pixel(x, y)[3] <= 128) continue;
      ++s.opaque;
      s.cx += x;
      s.cy += y;
      s.minX = std::min(s.minX, x);
      s.maxX = std::max(s.maxX, x);
      s.minY = std::min(s.minY, y);
      s.maxY = std::max(s.maxY, y);
    }
  }
  // Up to here cx and cy are sums; the guard leaves them at 0 for a picture with no solid pixel.
  if (s.opaque > 0) {
    s.cx /= s.opaque;
    s.cy /= s.opaque;
  }
  return s;
}

// Hue in degrees, saturation and value from 0 to 1.
struct Hsv {
  double h, s, v;
};

// Takes the red, green and blue bytes of a straight-alpha pixel and ignores its alpha. Greys have
// no hue and come out as 0 with saturation 0, so callers must test the saturation before using the
// hue.
Hsv ToHsv(const uint8_t* p) {
  double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
  double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  double h = 0;
  if (d > 0) {
    if (mx == r) {
      // Adding 6 before the remainder keeps reds that lean to blue positive: for 255, 0, 51 the
      // quotient is -0.2, which becomes 5.8 and gives 348 degrees.
      h = 60 * std::fmod((g - b) / d + 6, 6.0);
    } else if (mx == g) {
      h = 60 * ((b - r) / d + 2);
    } else {
      h = 60 * ((r - g) / d + 4);
    }
  }
  // Black has a largest channel of 0, so the saturation is set to 0 instead of dividing by it.
  return {h, mx > 0 ? d / mx : 0, mx};
}

// The hue that covers most of the opaque, clearly coloured pixels, and how
// much of the sprite is clearly coloured at all.
struct Palette {
  // The last two are shares and averages over the nearly opaque pixels, from 0 to 1.
  double hue = 0, colourful = 0, brightness = 0;
};

// Sorts the coloured pixels into 36 bins of 10 degrees, takes the heaviest and averages it with
// its two neighbours, so that a hue lying on the border of two bins is not pushed to one side.
Palette Dominant(const engine::Bitmap& img) {
  std::vector<double> bins(36, 0);
  double opaque = 0, coloured = 0, value = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.Pixel(x, y);
      // Half-transparent edges mix with nothing here and would blur the colour statistics.
      if (p[3] < 200) continue;
      Hsv c = ToHsv(p);
      opaque += 1;
      value += c.v;
      // Such a pixel still counts as opaque and towards brightness, which is what lets a grey or
      // white tower show a low colourful share.
      if (c.s < 0.35 || c.v < 0.25) continue;
      coloured += 1;
      // Weighted by saturation, so vivid areas outweigh washed-out ones of the same size.
      bins[static_cast<int>(c.h / 10) % 36] += c.s;
    }
  }
  Palette out;
  int best = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
  double sum = 0, wsum = 0;
  for (int d = -1; d <= 1; ++d) {
    // The index wraps round the circle, so bin 35 and bin 0 are neighbours.
    double w = bins[(best + d + 36) % 36];
    // The angle is deliberately not wrapped: next to bin 35, bin 0 counts as 365 and not 5. Equal
    // weights in the two then average to 360, a red, where 355 and 5 would give a cyan 180.
    sum += w * (best * 10 + 5 + d * 10);
    wsum += w;
  }
  // Brings the average back into 0 to 360, including the negative angles that arise when bin 0 is
  // the heaviest. With no coloured pixel the weight is 0 and the hue stays 0.
  out.hue = wsum > 0 ? std::fmod(sum / wsum + 360, 360) : 0;
  out.colourful = opaque > 0 ? coloured / opaque : 0;
  out.brightness = opaque > 0 ? value / opaque : 0;
  return out;
}

// The shorter way round the circle: 350 and 10 are 20 degrees apart, not 340.
double HueDistance(double a, double b) {
  double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

// Painting the logo fills process-wide font caches; freeing them after the
// last test keeps the sanitizer build's leak check quiet.
class FontCacheRelease : public ::testing::Environment {
 public:
  // Runs after the suites have been torn down, so no test can paint again once the caches are
  // gone.
  void TearDown() override { ArtLibrary::ReleaseFontCaches(); }
};
// Initialising this constant registers the environment before main starts the tests. GoogleTest
// owns the object and deletes it, so the pointer must not be deleted here.
[[maybe_unused]] const auto* const kFontCacheRelease =
    ::testing::AddGlobalTestEnvironment(new FontCacheRelease);

class ArtLibraryTest : public ::testing::Test {
 protected:
  // Painting everything is the costly part, so the suite does it once. Tests must treat art_ as
  // read-only, since a change would reach the tests that follow.
  static void SetUpTestSuite() { art_ = new ArtLibrary(ArtLibrary::PaintAll()); }
  static void TearDownTestSuite() {
    delete art_;
    art_ = nullptr;
  }
  // A missing name is recorded as a failure without ending the test, and the shared empty sprite
  // lets the caller carry on. The reference lasts as long as art_, until the suite is torn down.
  static const Sprite& Get(const std::string& name) {
    const Sprite* s = art_->Find(name);
    if (!s) ADD_FAILURE() << "missing sprite " << name;
    static const Sprite kEmpty;
    return s ? *s : kEmpty;
  }
  static ArtLibrary* art_;
};

ArtLibrary* ArtLibraryTest::art_ = nullptr;

TEST_F(ArtLibraryTest, PaintsExactlyTheDocumentedNames) {
  std::vector<std::string> expected = DocumentedNames();
  std::sort(expected.begin(), expected.end());
  // Names must come back sorted. Comparing the whole lists catches extra and repeated names as
  // well as missing ones.
  EXPECT_EQ(art_->Names(), expected);
  EXPECT_EQ(art_->Find("tower/11/1"), nullptr);
  EXPECT_EQ(art_->Find("gun/2/1/0"), nullptr);  // aura towers have no gun
  EXPECT_EQ(art_->Find(""), nullptr);
}

TEST_F(ArtLibraryTest, EverySpriteHasASaneSizeAndSomethingToShow) {
  for (const std::string& name : DocumentedNames()) {
    const Sprite& s = Get(name);
    EXPECT_GE(s.image.width, 8) << name;
    EXPECT_GE(s.image.height, 8) << name;
    EXPECT_LE(s.image.width, 800) << name;
    EXPECT_LE(s.image.height, 800) << name;
    EXPECT_EQ(s.image.rgba.size(), static_cast<size_t>(s.image.width) * s.image.height * 4) << name;
    EXPECT_GE(s.pivotX, 0.f) << name;
    EXPECT_LE(s.pivotX, 1.f) << name;
    EXPECT_GE(s.pivotY, 0.f) << name;
    EXPECT_LE(s.pivotY, 1.f) << name;
    // The tests below that divide by 100 to get world units depend on this.
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 100) << name;
    int visible = 0;
    // Starts at the first alpha byte and steps by four, one pixel at a time; each comparison adds
    // 0 or 1.
    for (size_t i = 3; i < s.image.rgba.size(); i += 4) visible += s.image.rgba[i] > 8;
    EXPECT_GT(visible, 20) << name << " is blank";
  }
}

TEST_F(ArtLibraryTest, AlphaIsStraightNotPremultiplied) {
  // The middle of the range ring is white at a low alpha; premultiplied data
  // would show it as a dark grey.
  const engine::Bitmap& img = Get("range").image;
  const uint8_t* p = img.Pixel(img.width / 2, img.height / 2);
  ASSERT_GT(p[3], 0);
  // The alpha has to be low for the test to tell the two forms apart: white at alpha 40 is stored
  // as 255 when straight but as 40 when premultiplied, while at full alpha both would be 255.
  ASSERT_LT(p[3], 64);
  EXPECT_GT(p[0], 230);
  EXPECT_GT(p[1], 230);
  EXPECT_GT(p[2], 230);
}

TEST_F(ArtLibraryTest, TowersAreAboutOneUnitAndGrowWithLevel) {
  for (int k = 1; k <= 10; ++k) {
    double widths[3];
    for (int l = 1; l <= 3; ++l) {
      std::string name = "tower/" + std::to_string(k) + "/" + std::to_string(l);
      Stats st = Measure(Get(name).image);
      // Both end columns belong to the sprite, hence the + 1.
      widths[l - 1] = (st.maxX - st.minX + 1) / 100.0;
      EXPECT_GT(widths[l - 1], 0.55) << name;
      EXPECT_LT(widths[l - 1], 1.3) << name;
    }
    // Level 3 must be more than 15 percent wider than level 1, so an upgrade can be seen on the
    // field.
    EXPECT_GT(widths[2], widths[0] * 1.15) << "level 3 of kind " << k << " is not grander";
  }
}

TEST_F(ArtLibraryTest, GunsShareTheirTowersCanvasAndTurnCounterClockwise) {
  for (int k : {1, 3, 5, 7, 8, 10}) {
    for (int l = 1; l <= 3; ++l) {
      std::string stem = "gun/" + std::to_string(k) + "/" + std::to_string(l) + "/";
      const Sprite& tower = Get("tower/" + std::to_string(k) + "/" + std::to_string(l));
      // The centre of the solid pixels shifts towards the barrel, so comparing opposite directions
      // shows which way the gun points.
      Stats east = Measure(Get(stem + "0").image), north = Measure(Get(stem + "6").image);
      Stats west = Measure(Get(stem + "12").image), south = Measure(Get(stem + "18").image);
      EXPECT_GT(east.cx, west.cx + 8) << stem;
      // Rows are counted from the top, so pointing north means a smaller cy.
      EXPECT_LT(north.cy, south.cy - 6) << stem;
      EXPECT_LT(north.cy, (east.cy + west.cy) / 2) << stem;
      std::set<uint64_t> distinct;
      for (int d = 0; d < 24; ++d) {
        const Sprite& g = Get(stem + std::to_string(d));
        // With the same canvas and pivot, a gun drawn at its tower's position lands in the right
        // place with no offset of its own.
        EXPECT_EQ(g.image.width, tower.image.width) << stem << d;
        EXPECT_EQ(g.image.height, tower.image.height) << stem << d;
        EXPECT_EQ(g.pivotX, tower.pivotX) << stem << d;
        EXPECT_EQ(g.pivotY, tower.pivotY) << stem << d;
        distinct.insert(Fingerprint(g.image));
      }
      // A set keeps equal pictures once, so fewer than 24 entries means that two directions look
      // the same.
      EXPECT_EQ(distinct.size(), 24u) << stem << " has repeated directions";
    }
  }
}

// The palette, the drag copy and the loadout show a kind by its icon: the
// aiming kinds with their gun in place over the body, the aura kinds as the
// body alone.
TEST_F(ArtLibraryTest, TowerIconsCarryTheGunOfTheAimingKinds) {
  for (int k = 1; k <= 10; ++k) {
    const std::string name = "icon/tower/" + std::to_string(k);
    const Sprite& icon = Get(name);
    const Sprite& body = Get("tower/" + std::to_string(k) + "/1");
    ASSERT_EQ(icon.image.width, body.image.width) << name;
    ASSERT_EQ(icon.image.height, body.image.height) << name;
    EXPECT_EQ(icon.pivotX, body.pivotX) << name;
    EXPECT_EQ(icon.pivotY, body.pivotY) << name;
    // Direction 3 is 45 degrees, up and to the right. For the kinds without a gun the lookup gives
    // null, and the icon must then be the body pixel for pixel.
    const Sprite* gun = art_->Find("gun/" + std::to_string(k) + "/1/3");
    if (!gun) {
      EXPECT_EQ(Fingerprint(icon.image), Fingerprint(body.image)) << name;
      continue;
    }
    // Every pixel the gun covers solidly is the gun's colour in the icon, and
    // the icon covers at least what the body does.
    int gunPixels = 0, matching = 0, lostBody = 0;
    for (int y = 0; y < icon.image.height; ++y) {
      for (int x = 0; x < icon.image.width; ++x) {
        const uint8_t* g = gun->image.Pixel(x, y);
        const uint8_t* i = icon.image.Pixel(x, y);
        // Adding the gun may cover the body but must not make a hole in it.
        if (body.image.Pixel(x, y)[3] > 128 && i[3] <= 128) ++lostBody;
        // Where the gun is partly transparent, the body shows through and the colours rightly
        // differ, so only fully opaque pixels are compared.
        if (g[3] < 255) continue;
        ++gunPixels;
        // A difference of 2 per channel leaves room for rounding in the conversion between
        // premultiplied and straight colour.
        matching += std::abs(g[0] - i[0]) <= 2 && std::abs(g[1] - i[1]) <= 2 &&
                    std::abs(g[2] - i[2]) <= 2 && i[3] == 255;
      }
    }
    // Without this, a blank gun would pass the next check with 0 matching out of 0.
    EXPECT_GT(gunPixels, 100) << name;
    EXPECT_EQ(matching, gunPixels) << name << ": the gun is not on top";
    EXPECT_EQ(lostBody, 0) << name;
  }
}

// The aura effects grow a wave sprite to a size that puts its ring on the
// tower's range, taking the ring to reach 0.92 of the half width: the ring
// must be brightest there and nothing may show beyond it.
TEST_F(ArtLibraryTest, AuraWavesEndAtTheRangeTheirEffectsAssume) {
  for (const char* name : {"fx/wave/frost", "fx/wave/voltage", "fx/wave/tesla/0", "fx/wave/tesla/1",
                           "fx/wave/tesla/2"}) {
    const engine::Bitmap& img = Get(name).image;
    ASSERT_EQ(img.width, img.height) << name;
    const double half = img.width / 2.0;
    double ringAlpha = 0, outside = 0, middle = 0;
    int ringCount = 0, outsideCount = 0, middleCount = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // Distance from the centre as a share of the half width, measured at the middle of the
        // pixel: 0 at the centre, 1 at the edge of the canvas, more in the corners.
        const double r = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
        const double a = img.Pixel(x, y)[3];
        // A narrow band around 0.92, where the ring should lie. Pixels that fall into none of the
        // three bands are ignored, the corners past 1 among them.
        if (r > 0.88 && r < 0.93) {
          ringAlpha += a;
          ++ringCount;
        } else if (r > 0.98 && r <= 1) {
          outside += a;
          ++outsideCount;
        } else if (r > 0.55 && r < 0.65) {
          middle += a;
          ++middleCount;
        }
      }
    }
    ringAlpha /= ringCount;
    EXPECT_GT(ringAlpha, 70) << name;
    EXPECT_LT(outside / outsideCount, 12) << name << " shows past the range";
    // The ring must be half as strong again as the area around 0.6 of the radius, or the wave
    // would look like a plain disc.
    EXPECT_GT(ringAlpha, 1.5 * middle / middleCount) << name << " has no edge";
  }
}

TEST_F(ArtLibraryTest, TowerKindsDifferInDominantHue) {
  // Machine (1) is steel grey and Mission (10) white: told apart by being
  // colourless and by brightness. Every other kind owns a hue.
  std::vector<std::pair<int, Palette>> coloured;
  for (int k = 1; k <= 10; ++k) {
    for (int l = 1; l <= 3; ++l) {
      std::string name = "tower/" + std::to_string(k) + "/" + std::to_string(l);
      Palette p = Dominant(Get(name).image);
      if (k == 1 || k == 10) {
        EXPECT_LT(p.colourful, 0.3) << name;
      } else {
        EXPECT_GT(p.colourful, 0.3) << name;
        // One level per kind goes into the comparison between kinds, while the share of colour is
        // checked at all three levels.
        if (l == 2) coloured.push_back({k, p});
      }
    }
  }
  // Both are nearly colourless, so this difference in brightness is what separates them.
  EXPECT_LT(Dominant(Get("tower/1/2").image).brightness,
            Dominant(Get("tower/10/2").image).brightness - 0.1);
  for (size_t i = 0; i < coloured.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a kind with itself.
    for (size_t j = i + 1; j < coloured.size(); ++j) {
      EXPECT_GE(HueDistance(coloured[i].second.hue, coloured[j].second.hue), 12)
          << "kinds " << coloured[i].first << " (" << coloured[i].second.hue << ") and "
          << coloured[j].first << " (" << coloured[j].second.hue << ")";
    }
  }
}

TEST_F(ArtLibraryTest, EnemiesFaceTheirDirectionAndBossesAreBigger) {
  // The longer side of the solid area in world units, so long and tall enemies are judged alike.
  auto size = [](const Sprite& s) {
    Stats st = Measure(s.image);
    return std::max(st.maxX - st.minX + 1, st.maxY - st.minY + 1) / 100.0;
  };
  double largestCommon = 0;
  for (std::string e : {"1", "2", "3", "4", "5", "6", "7"}) {
    double sz = size(Get("enemy/" + e + "/0"));
    EXPECT_GT(sz, 0.45) << e;
    EXPECT_LT(sz, 1.0) << e;
    largestCommon = std::max(largestCommon, sz);
    std::set<uint64_t> distinct;
    for (int d = 0; d < 8; ++d) {
      distinct.insert(Fingerprint(Get("enemy/" + e + "/" + std::to_string(d)).image));
    }
    EXPECT_EQ(distinct.size(), 8u) << "enemy " << e;
  }
  // The bosses are measured against the largest of the seven common kinds, not against their
  // average.
  EXPECT_GT(size(Get("enemy/8/0")), largestCommon);
  EXPECT_GT(size(Get("enemy/9/0")), largestCommon);
  // The 9s sprite must stay under 70 percent of the size of the full 9.
  EXPECT_LT(size(Get("enemy/9s/0")), size(Get("enemy/9/0")) * 0.7);
}

TEST_F(ArtLibraryTest, StretchablePiecesCarryABorderAndAFlatMiddle) {
  for (const char* name :
       {"ui/panel", "ui/panel/dark", "ui/button", "ui/button/pressed", "ui/button/disabled",
        "ui/button/green", "ui/button/red", "ui/tab", "ui/tab/active"}) {
    const Sprite& s = Get(name);
    ASSERT_GT(s.sliceBorder, 0) << name;
    // Two borders that met would leave no middle to stretch, and the loops below would check
    // nothing.
    ASSERT_LT(2 * s.sliceBorder, std::min(s.image.width, s.image.height)) << name;
    // Stretching repeats the middle columns, so each row must be uniform there.
    for (int y = s.sliceBorder; y < s.image.height - s.sliceBorder; ++y) {
      const uint8_t* first = s.image.Pixel(s.sliceBorder, y);
      for (int x = s.sliceBorder; x < s.image.width - s.sliceBorder; ++x) {
        // Compares all four channels with the first middle pixel of the row. The assertion stops
        // at the first difference, so one bad sprite does not report thousands of pixels.
        ASSERT_TRUE(std::equal(first, first + 4, s.image.Pixel(x, y)))
            << name << " varies at " << x << "," << y;
      }
    }
  }
  // Art that is not meant to stretch must carry no border.
  EXPECT_EQ(Get("ui/coin").sliceBorder, 0);
}

TEST_F(ArtLibraryTest, LayoutContractsForTheRenderer) {
  const Sprite& back = Get("healthbar/back");
  const Sprite& fill = Get("healthbar/fill");
  // The same size lets the fill lie exactly over the back.
  EXPECT_EQ(back.image.width, fill.image.width);
  EXPECT_EQ(back.image.height, fill.image.height);
  EXPECT_EQ(fill.pivotX, 0.f);  // shrinks towards the left
  EXPECT_EQ(Get("bolt").pivotX, 0.f);
  EXPECT_EQ(Get("bolt").image.width, 100);  // one unit long
  Stats ring = Measure(Get("range").image);
  // Half the width of the solid area is the radius: 100 pixels, or one unit, so scaling the sprite
  // by a tower's range gives the right circle.
  EXPECT_NEAR((ring.maxX - ring.minX + 1) / 2.0, 100, 3);  // radius one unit
  for (const char* gate : {"ui/gate/left", "ui/gate/right"}) {
    const engine::Bitmap& img = Get(gate).image;
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.height, 720);
    // Counting each pixel as solid rules out transparent gaps and soft edges through which the
    // scene would show.
    EXPECT_EQ(Measure(img).opaque, 640 * 720) << gate << " must cover its half of the screen";
  }
}

TEST(ArtLibraryScale, PixelsPerUnitScalesWorldAndUiArt) {
  // At half the default density the pixel sizes halve while the size in world units stays the
  // same: 70 pixels at 50 to the unit is 1.4 units, and the 640 by 720 gate becomes 320 by 360.
  ArtLibrary half = ArtLibrary::PaintAll(50);
  const Sprite* tower = half.Find("tower/4/2");
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->image.width, 70);
  EXPECT_FLOAT_EQ(tower->pixelsPerUnit, 50);
  const Sprite* gate = half.Find("ui/gate/left");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->image.width, 320);
  EXPECT_EQ(gate->image.height, 360);
}

TEST_F(ArtLibraryTest, PaintingAgainGivesTheSamePixels) {
  ArtLibrary again = ArtLibrary::PaintAll();
  // Asserted first because the loop dereferences what Find returns for each of these names.
  ASSERT_EQ(again.Names(), art_->Names());
  for (const std::string& name : art_->Names()) {
    // Any unseeded randomness or state left over from the first painting would show up as a
    // difference here.
    EXPECT_EQ(again.Find(name)->image.rgba, art_->Find(name)->image.rgba) << name;
  }
}

// Writes the contact sheet for a person to look at: set VH_ART_SHEET to a
// path to keep it, otherwise it goes to a temporary file and is checked.
TEST_F(ArtLibraryTest, WritesAContactSheetOfEverySprite) {
  const char* keep = std::getenv("VH_ART_SHEET");
  std::string path =
      keep ? keep : (std::filesystem::temp_directory_path() / "vh_art_sheet_test.png").string();
  // The last two arguments are the cell size in pixels and the number of columns, as the width
  // check below confirms.
  ASSERT_TRUE(WriteContactSheet(*art_, path, "", 100, 20));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // Reading the file back proves that it is a valid picture and not just that the write reported
  // success.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // Adding 19 before dividing by 20 rounds up, so a last row that is only partly filled still
  // counts: 41 names need 3 rows.
  int rows = (static_cast<int>(art_->Names().size()) + 19) / 20;
  EXPECT_EQ(cairo_image_surface_get_width(png), 20 * 100);
  // Only a lower bound, so the sheet may be taller than its bare cells.
  EXPECT_GE(cairo_image_surface_get_height(png), rows * 100);
  cairo_surface_destroy(png);
  EXPECT_TRUE(WriteContactSheet(*art_, path, "ui/gate,enemy/9s", 100, 4));
  // A path that cannot be written must be reported through the result.
  EXPECT_FALSE(WriteContactSheet(*art_, "/nonexistent-dir/sheet.png"));
  // A sheet asked for through the variable stays on disk; the temporary one goes.
  if (!keep) std::filesystem::remove(path);
}

}  // namespace
}  // namespace content
