// Art painted on first use and sound made on first use, with and without the
// cache of earlier runs: each way gives the very pixels and samples the
// up-front painting and synthesis give.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/AssetCache.h"
#include "content/Assets.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Battlefield.h"
#include "content/audio/SoundLibrary.h"

namespace content {
namespace {

namespace fs = std::filesystem;

class CacheFolder {
 public:
  explicit CacheFolder(const std::string& name)
      : dir_(fs::temp_directory_path() / ("vh-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
  }
  ~CacheFolder() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }
  // Cuts every entry in the folder to half its length.
  void Truncate() const {
    for (const auto& entry : fs::directory_iterator(dir_))
      fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
  }

 private:
  fs::path dir_;
};

ino_t Inode(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(PreparedAssets, SpritesPaintedOnFirstUseMatchThePaintingOfEverything) {
  const ArtLibrary all = ArtLibrary::PaintAll(25);
  engine::SpriteSet set;
  AddPaintedSprites(set, 25);
  ASSERT_EQ(set.Names(), all.Names());
  EXPECT_EQ(set.PixelBytes(), 0u) << "nothing is painted before it is asked for";
  const std::vector<std::string> names = all.Names();
  for (size_t i = 0; i < names.size(); i += 7) {
    const Sprite* painted = all.Find(names[i]);
    const engine::SpriteAsset* made = set.Find(names[i]);
    ASSERT_NE(made, nullptr) << names[i];
    EXPECT_EQ(made->image.rgba, painted->image.rgba) << names[i];
    EXPECT_EQ(made->image.width, painted->image.width) << names[i];
    EXPECT_EQ(made->pivot.y, painted->pivotY) << names[i];
    EXPECT_EQ(made->sliceBorder, painted->sliceBorder) << names[i];
  }
}

TEST(PreparedAssets, AGroundReadFromTheCacheIsThePaintedOneAndADamagedEntryIsPaintedAgain) {
  const CacheFolder folder("ground-cache");
  GroundPlan roads{Land::River, {{{-8, 0}, {0, 2}, {8, -1}}}, {}};
  roads.water.push_back({{{2, 5}, {2.5f, -5}}, 1.2f, Water::Kind::Stream, Water::Crossing::Ford});
  const engine::Bitmap painted = PaintBattlefield(320, 180, 20, roads, 5);
  const AssetCache cache(folder.dir(), "build 1");

  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, nullptr).rgba, painted.rgba);
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, &cache).rgba, painted.rgba);
  ASSERT_TRUE(fs::exists(cache.FileOf("battlefield/05"))) << "the painting was kept";
  // A hit reads the entry and leaves it be; a miss would write a new file.
  const ino_t kept = Inode(cache.FileOf("battlefield/05"));
  const engine::Bitmap hit = GroundPicture("battlefield/05", 320, 180, 20, roads, 5, &cache);
  EXPECT_EQ(hit.rgba, painted.rgba);
  EXPECT_EQ(hit.width, 320);
  EXPECT_EQ(Inode(cache.FileOf("battlefield/05")), kept);

  folder.Truncate();
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, &cache).rgba, painted.rgba);
  EXPECT_NE(Inode(cache.FileOf("battlefield/05")), kept) << "the cut entry was painted again";
  const ino_t remade = Inode(cache.FileOf("battlefield/05"));
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, &cache).rgba, painted.rgba);
  EXPECT_EQ(Inode(cache.FileOf("battlefield/05")), remade) << "and kept whole";

  // Other roads, another land, other water or another build do not take the
  // kept picture.
  GroundPlan moved = roads;
  moved.roads[0][1].y = 2.5f;
  GroundPlan snowy = roads;
  snowy.land = Land::Snow;
  GroundPlan bridged = roads;
  bridged.water[0].crossing = Water::Crossing::Bridge;
  for (const GroundPlan* other : {&moved, &snowy, &bridged}) {
    EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, *other, 5, &cache).rgba,
              PaintBattlefield(320, 180, 20, *other, 5).rgba);
    EXPECT_NE(PaintBattlefield(320, 180, 20, *other, 5).rgba, painted.rgba);
  }
  const AssetCache newer(folder.dir(), "build 2");
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, &newer).rgba, painted.rgba);
}

TEST(PreparedAssets, TheGroundsCachedInTheBackgroundAreTheOnesALaterRunDraws) {
  const CacheFolder folder("grounds-background");
  GameData data = LoadGameData(fs::path(VH_SOURCE_DIR) / "data");
  data.levels.resize(2);
  auto cache = std::make_shared<const AssetCache>(folder.dir(), "build 1");
  {
    auto first = Presentation::Build(data, cache);
    first->CacheGroundsInBackground();
    // Waits for the worker: a presentation that goes stops it after the
    // ground it is painting, so this one stays until both are kept.
    for (int i = 0; i < 3000 && !(fs::exists(cache->FileOf("battlefield/01")) &&
                                  fs::exists(cache->FileOf("battlefield/02")));
         ++i)
      usleep(10'000);
    EXPECT_EQ(first->sprites.PixelBytes(), 0u) << "the worker keeps no pixels in the set";
  }
  ASSERT_TRUE(fs::exists(cache->FileOf("battlefield/02")));
  const ino_t kept = Inode(cache->FileOf("battlefield/02"));
  auto later = Presentation::Build(data, cache);
  auto plain = Presentation::Build(data, nullptr);
  EXPECT_EQ(later->sprites.Find("battlefield/02")->image.rgba,
            plain->sprites.Find("battlefield/02")->image.rgba);
  EXPECT_EQ(Inode(cache->FileOf("battlefield/02")), kept) << "read, not painted again";
  // Without a cache there is nothing to do in the background.
  plain->CacheGroundsInBackground();
  EXPECT_EQ(plain->sprites.IsMade("battlefield/01"), false);
}

TEST(PreparedAssets, SoundsFromTheCacheAreTheSynthesisedSamples) {
  const CacheFolder folder("sound-cache");
  const AssetCache cache(folder.dir(), "build 1");
  for (const char* name : {"click", "death/4/2", "victory"}) {
    engine::Pcm synthesised;
    ASSERT_TRUE(SoundLibrary::Synthesize(name, 1, synthesised)) << name;
    EXPECT_EQ(Assets::MakeSamples(name, nullptr)->samples, synthesised.samples) << name;
    EXPECT_EQ(Assets::MakeSamples(name, &cache)->samples, synthesised.samples) << name;
    EXPECT_EQ(Assets::MakeSamples(name, &cache)->samples, synthesised.samples) << name;
  }
  folder.Truncate();
  EXPECT_EQ(Assets::MakeSamples("click", &cache)->samples,
            SoundLibrary::SynthesizeAll(1).Find("click")->samples);
  EXPECT_EQ(Assets::MakeSamples("no such sound", &cache), nullptr);
}

TEST(PreparedAssets, EachClipAloneIsTheClipOfTheWholeLibrary) {
  const SoundLibrary all = SoundLibrary::SynthesizeAll(3);
  ASSERT_EQ(SoundLibrary::AllNames(), all.Names());
  for (const std::string& name : all.Names()) {
    if (name.starts_with("music/")) continue;  // the loops are long; they share the rule
    engine::Pcm one;
    ASSERT_TRUE(SoundLibrary::Synthesize(name, 3, one));
    EXPECT_EQ(one.samples, all.Find(name)->samples) << name;
  }
  engine::Pcm none;
  EXPECT_FALSE(SoundLibrary::Synthesize("shot/2/0", 3, none));
}

}  // namespace
}  // namespace content
