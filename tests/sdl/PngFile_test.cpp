// Screenshots go only where a folder already is, through an exclusive temporary: no folder tree
// is made and nothing planted under the file's or a temporary's name is followed.
#include "engine/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;

// A small image of one flat grey, not square, so swapped width and height would show when it is
// read back.
engine::RgbImage Swatch() {
  engine::RgbImage image(4, 3);
  for (auto& byte : image.rgb) byte = 200;
  return image;
}

TEST(PngFile, WritesAPngThatReadsBack) {
  TempDir dir;
  const fs::path file = dir.path() / "shot.png";
  ASSERT_TRUE(engine::WritePngFile(Swatch(), file));
  const engine::RgbImage back = engine::ReadPngFile(file);
  EXPECT_EQ(back.width, 4);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"shot.png"}) << "no temporary left";
}

TEST(PngFile, MakesNoFoldersAndFollowsNoLinks) {
  TempDir dir;
  TempDir elsewhere;
  const fs::path victim = elsewhere.path() / "victim";
  WriteFile(victim, "precious");
  store_test::LogCapture log;

  // The parent folders are missing, so the write must fail. Looking for "a" alone is enough, as
  // "b" could not exist without it.
  EXPECT_FALSE(engine::WritePngFile(Swatch(), dir.path() / "a" / "b" / "shot.png"));
  EXPECT_FALSE(fs::exists(dir.path() / "a"));

  const fs::path linked = dir.path() / "linked.png";
  fs::create_symlink(victim, linked);
  EXPECT_FALSE(engine::WritePngFile(Swatch(), linked));
  // The refused write must also leave the link in place, neither removed nor replaced by a file.
  EXPECT_TRUE(fs::is_symlink(linked));

  const fs::path shot = dir.path() / "shot.png";
  // Links already sit under names a temporary could be given, and the write must still succeed
  // without going through them.
  for (const char* suffix : {".part", ".tmp", ".tmp-XXXXXX"})
    fs::create_symlink(victim, shot.string() + suffix);
  EXPECT_TRUE(engine::WritePngFile(Swatch(), shot));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shot)));
  // Checked last, so it covers both the refused write and the one that succeeded.
  EXPECT_EQ(ReadFile(victim), "precious");
}

}  // namespace
