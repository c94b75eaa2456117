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

// A cache folder of a test's own under the system's temp directory. The name keeps the tests apart
// and the process id keeps test programs running side by side apart. It is removed on the way in
// and on the way out, but never created here: the folder appears only once a cache writes its
// first entry.
class CacheFolder {
 public:
  // Clears what an earlier process with the same id may have left, so the first lookup in a test
  // is sure to be a miss. Removing a folder that does not exist is no error.
  explicit CacheFolder(const std::string& name)
      : dir_(fs::temp_directory_path() / ("vh-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
  }
  ~CacheFolder() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }
  // Cuts every entry in the folder to half its length.
  void Truncate() const {
    // The cut is made in place, so each entry keeps its inode. A different inode afterwards can
    // then only come from a new file, which is what the ground test relies on. The folder must
    // exist, or the iterator throws.
    for (const auto& entry : fs::directory_iterator(dir_))
      fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
  }

 private:
  fs::path dir_;
};

// Tells a file left alone from one written anew at the same path, even when the bytes are equal. A
// file that cannot be examined gives 0.
ino_t Inode(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(PreparedAssets, SpritesPaintedOnFirstUseMatchThePaintingOfEverything) {
  // The same 25 goes to both ways of painting; with different numbers the pixels could not be
  // compared.
  const ArtLibrary all = ArtLibrary::PaintAll(25);
  engine::SpriteSet set;
  AddPaintedSprites(set, 25);
  ASSERT_EQ(set.Names(), all.Names());
  // This has to come before the first Find, because Find is what paints a sprite.
  EXPECT_EQ(set.PixelBytes(), 0u) << "nothing is painted before it is asked for";
  const std::vector<std::string> names = all.Names();
  // The names are compared in full above, the pixels only for every seventh name: 0, 7, 14 and so
  // on.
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
  // One road of three points. The stream that crosses it is added below, so land, road and water
  // can each be varied later on.
  GroundPlan roads{Land::River, {{{-8, 0}, {0, 2}, {8, -1}}}, {}};
  roads.water.push_back({{{2, 5}, {2.5f, -5}}, 1.2f, Water::Kind::Stream, Water::Crossing::Ford});
  // Painted directly, with no cache involved; the pictures made from this plan below are held
  // against it.
  const engine::Bitmap painted = PaintBattlefield(320, 180, 20, roads, 5);
  const auto cache = std::make_shared<const AssetCache>(folder.dir(), "build 1");

  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, nullptr).rgba, painted.rgba);
  // The folder is still empty, so this call has to paint, and it leaves the entry that the next
  // checks look at.
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, cache).rgba, painted.rgba);
  ASSERT_TRUE(fs::exists(cache->FileOf("battlefield/05"))) << "the painting was kept";
  EXPECT_LT(fs::file_size(cache->FileOf("battlefield/05")), painted.rgba.size() / 4) << "packed";
  // A hit reads the entry and leaves it be; a miss would write a new file.
  const ino_t kept = Inode(cache->FileOf("battlefield/05"));
  const engine::Bitmap hit = GroundPicture("battlefield/05", 320, 180, 20, roads, 5, cache);
  EXPECT_EQ(hit.rgba, painted.rgba);
  EXPECT_EQ(hit.width, 320);
  EXPECT_EQ(Inode(cache->FileOf("battlefield/05")), kept);

  // From here `kept` is the inode of the damaged entry, since cutting a file does not replace it.
  folder.Truncate();
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, cache).rgba, painted.rgba);
  EXPECT_NE(Inode(cache->FileOf("battlefield/05")), kept) << "the cut entry was painted again";
  const ino_t remade = Inode(cache->FileOf("battlefield/05"));
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, cache).rgba, painted.rgba);
  EXPECT_EQ(Inode(cache->FileOf("battlefield/05")), remade) << "and kept whole";

  // Other roads, another land, other water or another build do not take the
  // kept picture.
  GroundPlan moved = roads;
  // Moves the middle point of the road from y 2 to y 2.5 and leaves its ends where they are.
  moved.roads[0][1].y = 2.5f;
  GroundPlan snowy = roads;
  snowy.land = Land::Snow;
  GroundPlan bridged = roads;
  bridged.water[0].crossing = Water::Crossing::Bridge;
  for (const GroundPlan* other : {&moved, &snowy, &bridged}) {
    EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, *other, 5, cache).rgba,
              PaintBattlefield(320, 180, 20, *other, 5).rgba);
    // Without this the check above could prove nothing: if the changed plan painted the same
    // pixels, the old picture would pass for the right one.
    EXPECT_NE(PaintBattlefield(320, 180, 20, *other, 5).rgba, painted.rgba);
  }
  // The same folder and the first plan again, under another build string.
  const auto newer = std::make_shared<const AssetCache>(folder.dir(), "build 2");
  EXPECT_EQ(GroundPicture("battlefield/05", 320, 180, 20, roads, 5, newer).rgba, painted.rgba);
}

TEST(PreparedAssets, OnlyAGroundAskedForIsPaintedAndKeptAndALaterRunReadsIt) {
  const CacheFolder folder("grounds-ahead");
  GameData data = LoadGameData(fs::path(VH_SOURCE_DIR) / "data");
  // Three levels give ground 2 a neighbour on either side, which shows that asking for one does
  // not paint the ones next to it.
  data.levels.resize(3);
  auto cache = std::make_shared<const AssetCache>(folder.dir(), "build 1");
  auto plain = Presentation::Build(data, nullptr);
  {
    // This presentation is gone at the end of the block, so only what it left on disk can reach
    // `later`.
    auto first = Presentation::Build(data, cache);
    first->PaintAhead(GroundSpriteName(2));
    // An unknown name is passed over; the count of files at the end shows that it left nothing
    // behind.
    first->PaintAhead("no such sprite");
    // Painting and packing happen on a worker, so the checks below have to wait for it to finish.
    first->FinishGroundWork();
    // IsMade is asked before Find is called on this set, as Find would make the sprite itself and
    // hide whether the worker had.
    EXPECT_TRUE(first->sprites.IsMade(GroundSpriteName(2))) << "painted on the worker";
    EXPECT_FALSE(first->sprites.IsMade(GroundSpriteName(1)));
    EXPECT_FALSE(first->sprites.IsMade(GroundSpriteName(3)));
    // Drawn, it is the painted one; its entry was packed on the worker too.
    EXPECT_EQ(first->sprites.Find(GroundSpriteName(2))->image.rgba,
              plain->sprites.Find(GroundSpriteName(2))->image.rgba);
    ASSERT_TRUE(fs::exists(cache->FileOf(GroundSpriteName(2))));
    EXPECT_FALSE(fs::exists(cache->FileOf(GroundSpriteName(1)))) << "nothing shown, nothing kept";
    EXPECT_FALSE(fs::exists(cache->FileOf(GroundSpriteName(3))));
    // Asked for again once made, nothing more is done.
    first->PaintAhead(GroundSpriteName(2));
    first->FinishGroundWork();
  }
  const ino_t kept = Inode(cache->FileOf(GroundSpriteName(2)));
  auto later = Presentation::Build(data, cache);
  EXPECT_EQ(later->sprites.Find(GroundSpriteName(2))->image.rgba,
            plain->sprites.Find(GroundSpriteName(2))->image.rgba);
  // Lets any packing still under way end first, so that a rewritten entry would show in the inode.
  later->FinishGroundWork();
  EXPECT_EQ(Inode(cache->FileOf(GroundSpriteName(2))), kept) << "read, not painted again";
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.dir())) ++files;
  // One file in all: neither the other two grounds nor the unknown name left an entry.
  EXPECT_EQ(files, 1u);
}

TEST(PreparedAssets, SoundsFromTheCacheAreTheSynthesisedSamples) {
  const CacheFolder folder("sound-cache");
  const AssetCache cache(folder.dir(), "build 1");
  for (const char* name : {"click", "death/4/2", "victory"}) {
    engine::Pcm synthesised;
    // MakeSamples takes no such number, so the 1 given here has to agree with the one it uses
    // itself.
    ASSERT_TRUE(SoundLibrary::Synthesize(name, 1, synthesised)) << name;
    EXPECT_EQ(Assets::MakeSamples(name, nullptr)->samples, synthesised.samples) << name;
    // The first call with the cache meets no entry and has to synthesise; the same call on the
    // next line can be answered from what the first one kept.
    EXPECT_EQ(Assets::MakeSamples(name, &cache)->samples, synthesised.samples) << name;
    EXPECT_EQ(Assets::MakeSamples(name, &cache)->samples, synthesised.samples) << name;
  }
  folder.Truncate();
  // A cut entry must lead to a fresh synthesis, not to half a clip.
  EXPECT_EQ(Assets::MakeSamples("click", &cache)->samples,
            SoundLibrary::SynthesizeAll(1).Find("click")->samples);
  // An unknown name gives a null pointer, not an empty clip, with a cache as well.
  EXPECT_EQ(Assets::MakeSamples("no such sound", &cache), nullptr);
}

TEST(PreparedAssets, EachClipAloneIsTheClipOfTheWholeLibrary) {
  const SoundLibrary all = SoundLibrary::SynthesizeAll(3);
  // The list of names can be had without making a sound, so it has to agree with what the full
  // synthesis really holds.
  ASSERT_EQ(SoundLibrary::AllNames(), all.Names());
  for (const std::string& name : all.Names()) {
    if (name.starts_with("music/")) continue;  // the loops are long; they share the rule
    engine::Pcm one;
    ASSERT_TRUE(SoundLibrary::Synthesize(name, 3, one));
    EXPECT_EQ(one.samples, all.Find(name)->samples) << name;
  }
  engine::Pcm none;
  // A name outside the library is refused by the return value.
  EXPECT_FALSE(SoundLibrary::Synthesize("shot/2/0", 3, none));
}

}  // namespace
}  // namespace content
