/*
 * Drives the editor's document through changes, undo, saving and opening, and reads the files back
 * to see what reached the disk. Edits go in as functions on the level, each recorded as a step,
 * while the moves of a drag are gathered into one. A save runs the level past the loader's rules
 * first, then writes to the document's own file, or to a fresh name in the player's folder when
 * that file is not the one the document knows. Much of the checking is about what must stay
 * untouched: files changed, replaced or refused outside the editor.
 */
#include "content/editor/EditorDocument.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameData.h"
#include "content/editor/CustomLevels.h"
#include "content/editor/LevelEdits.h"
#include "engine/locale/Catalogue.h"
#include "tests/engine/StoreTestSupport.h"

namespace content {
namespace {

// What the player is told, in the game's own English.
std::string English(const engine::Message& words) {
  return words.Render(engine::Catalogue());
}

namespace fs = std::filesystem;

// Loaded once for all the tests; saving and reading back both need its enemies.
const GameData& Shipped() {
  static const GameData data = LoadGameData(fs::path(VH_SOURCE_DIR) / "data");
  return data;
}

// Adds the build spot and the wave that turn a new level into one the loader accepts. The result
// tells Change whether anything was altered, as every function given to Change must.
bool MakeReady(LevelData& l) {
  edits::AddSpot(l, {0, 1.5f});
  return edits::AddWave(l, std::nullopt, "1Enemy");
}

// The order of the members matters: folders_ is built from the path of dir_, so dir_ has to be
// declared first.
class Document : public ::testing::Test {
 protected:
  Document() : folders_(dir_.path() / "levels", {}) { fs::create_directories(folders_.own()); }
  fs::path Own(const std::string& name) const { return folders_.own() / name; }
  // Both edits go through a single Change and so make one undo step. The file name is picked here
  // but not reserved, and someone else can still take it before the save.
  EditorDocument NewReady() {
    EditorDocument doc = EditorDocument::New(folders_.FreshFile());
    doc.Change(MakeReady);
    return doc;
  }
  EditorDocument::SaveResult Save(EditorDocument& doc) {
    return doc.Save(Shipped().enemies, folders_);
  }

  store_test::TempDir dir_;
  CustomLevelFolders folders_;
};

TEST_F(Document, EveryChangeIsAStepAndADragIsOne) {
  EditorDocument doc = NewReady();
  ASSERT_TRUE(doc.canUndo());
  // Adding 0 leaves the money as it was, so the edit reports false and no step is recorded.
  EXPECT_FALSE(doc.Change([](LevelData& l) { return edits::ChangeMoney(l, 1, 0); }))
      << "a change that changes nothing";
  // Moves take effect at once but stay one open step until EndMove, so two positions of the drag
  // make a single entry in the history.
  doc.Move([](LevelData& l) { edits::MoveBase(l, {6, 0}); });
  doc.Move([](LevelData& l) { edits::MoveBase(l, {5, 0}); });
  doc.EndMove();
  EXPECT_EQ(doc.level().base, (engine::Vec2{5, 0}));
  ASSERT_TRUE(doc.Undo());
  // The base is back where the new level had it, not at the halfway position {6, 0}.
  EXPECT_EQ(doc.level().base, (engine::Vec2{7.4f, -0.4f})) << "the whole drag went back";
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.level().base, (engine::Vec2{5, 0}));
  // Leaves a step waiting to be redone, which the next change must then discard.
  ASSERT_TRUE(doc.Undo());
  doc.Change([](LevelData& l) { return edits::ChangeMoney(l, 1, 10); });
  EXPECT_FALSE(doc.canRedo()) << "a new change drops what was undone";
  // Undo returns false once nothing is left to take back, which ends the loop.
  while (doc.Undo()) {
  }
  EXPECT_TRUE(doc.level().spots.empty()) << "back to the new level";
}

TEST_F(Document, TheHistoryKeepsItsLastChanges) {
  EditorDocument doc = NewReady();
  // With the step from NewReady this makes kHistory + 21 steps, so the 21 oldest fall out of the
  // history.
  for (size_t i = 0; i < EditorDocument::kHistory + 20; ++i)
    doc.Change([](LevelData& l) { return edits::ChangeHealth(l, 1, 1); });
  size_t undone = 0;
  while (doc.Undo()) ++undone;
  EXPECT_EQ(undone, EditorDocument::kHistory);
  // Health starts at 20 and each change adds 1. Undo takes back only the last kHistory changes, so
  // the first 20 remain and the value is 40.
  EXPECT_EQ(doc.level().health[0], 20 + 20);
}

TEST_F(Document, ALevelTheLoaderRefusesIsNotWritten) {
  // No MakeReady here: the level has no build spot, which is what the loader objects to.
  EditorDocument doc = EditorDocument::New(folders_.FreshFile());
  const EditorDocument::SaveResult result = Save(doc);
  EXPECT_FALSE(result.saved);
  EXPECT_NE(English(result.message).find("spots should hold 1 to 24 build spots"),
            std::string::npos)
      << English(result.message);
  // A refused save leaves nothing at all in the folder, not even a partly written file.
  EXPECT_TRUE(fs::is_empty(folders_.own()));
  EXPECT_TRUE(doc.dirty());
}

TEST_F(Document, ASavedLevelIsTheFileThePageReads) {
  EditorDocument doc = NewReady();
  const EditorDocument::SaveResult result = Save(doc);
  ASSERT_TRUE(result.saved) << English(result.message);
  EXPECT_EQ(English(result.message), "Saved as level-1.json");
  EXPECT_FALSE(doc.dirty());
  // Read back by the function the page's files go through, so hash and level are compared as the
  // page would see them.
  const CustomLevelFile read = ReadCustomLevel(Own("level-1.json"), Shipped().enemies);
  ASSERT_TRUE(read.level) << read.error;
  EXPECT_EQ(read.hash, doc.savedHash()) << "the page keeps its stars by the same hash";
  EXPECT_TRUE(*read.level == doc.level());
  // Saved again after a change, the same file.
  doc.Change([](LevelData& l) { return edits::ChangeMoney(l, 2, 10); });
  ASSERT_TRUE(Save(doc).saved);
  EXPECT_EQ(fs::directory_iterator(folders_.own())->path().filename(), "level-1.json");
  // The edits count difficulties from 1, so 2 stands for money[1], which goes from 180 to 190.
  EXPECT_EQ(ReadCustomLevel(Own("level-1.json"), Shipped().enemies).level->money[1], 190);
}

// The editor writes only the file it opened: a new level's name that someone
// took meanwhile, or an opened file someone changed, is left as it is.
TEST_F(Document, NothingIsWrittenOverAFileTheEditorDidNotOpen) {
  EditorDocument fresh = NewReady();
  // The name level-1.json was free when the document was made and is taken now, so the save itself
  // has to find out and move on to level-2.json.
  std::ofstream(Own("level-1.json")) << "someone else's";
  ASSERT_TRUE(Save(fresh).saved);
  EXPECT_EQ(store_test::ReadFile(Own("level-1.json")), "someone else's");
  EXPECT_EQ(fresh.file().filename(), "level-2.json");

  const CustomLevelFile opened = ReadCustomLevel(Own("level-2.json"), Shipped().enemies);
  ASSERT_TRUE(opened.level);
  EditorDocument doc = EditorDocument::Open(opened);
  // One newline changes the bytes but not the level, and that already counts as a change from
  // outside.
  std::ofstream(Own("level-2.json"), std::ios::app) << "\n";  // changed outside the editor
  const std::string theirs = store_test::ReadFile(Own("level-2.json"));
  doc.Change([](LevelData& l) { return edits::ChangeHealth(l, 3, 1); });
  const EditorDocument::SaveResult result = Save(doc);
  ASSERT_TRUE(result.saved) << English(result.message);
  EXPECT_EQ(English(result.message),
            "level-2.json was changed outside the editor; Saved as level-3.json");
  EXPECT_EQ(store_test::ReadFile(Own("level-2.json")), theirs);
  // The edit is not lost: the third health value, 10 plus 1, is in the new file.
  EXPECT_EQ(ReadCustomLevel(Own("level-3.json"), Shipped().enemies).level->health[2], 11);

  // A link put in the file's place is not written through.
  EditorDocument linked =
      EditorDocument::Open(ReadCustomLevel(Own("level-3.json"), Shipped().enemies));
  // The document was opened while this was still a plain file. The link put in its place leads to
  // an existing file, so a write that followed it would show in that file's text.
  fs::remove(Own("level-3.json"));
  fs::create_symlink(Own("level-1.json"), Own("level-3.json"));
  linked.Change([](LevelData& l) { return edits::ChangeHealth(l, 3, 1); });
  ASSERT_TRUE(Save(linked).saved);
  EXPECT_EQ(store_test::ReadFile(Own("level-1.json")), "someone else's");
  // Names 1 to 3 are all taken, the third by the link, so the next free one is 4.
  EXPECT_EQ(linked.file().filename(), "level-4.json");
}

// What a file says never picks where the editor writes: a sent level whose
// name and author read as paths is saved in the file it came in, and a file
// the loader refused is left as it is while the level made in its place gets
// a name of the game's own in the player's folder.
TEST_F(Document, NoWordOfAFileSteersWhereItIsSaved) {
  const fs::path sent = dir_.path() / "sent";
  fs::create_directories(sent);
  nlohmann::json level = nlohmann::json::parse(
      store_test::ReadFile(fs::path(VH_SOURCE_DIR) / "data" / "levels" / "level01.json"));
  // One path that climbs out of the folder and, below, one that is absolute; both have to remain
  // mere text inside the level.
  level["name"] = "../../escaped.json";
  level["author"] = "/tmp/" + dir_.path().filename().string() + "/author.json";
  std::ofstream(sent / "gift.json") << level.dump();
  EditorDocument gift =
      EditorDocument::Open(ReadCustomLevel(sent / "gift.json", Shipped().enemies));
  // A level that loaded counts as already saved in the file it came from, so the next save goes
  // back there.
  ASSERT_TRUE(gift.saved());
  gift.Change([](LevelData& l) { return edits::ChangeHealth(l, 1, 1); });
  ASSERT_TRUE(Save(gift).saved);
  EXPECT_EQ(gift.file(), sent / "gift.json");
  // The value on disk is the one sent plus 1, so the file was really rewritten and not just left
  // in place.
  EXPECT_EQ(ReadCustomLevel(sent / "gift.json", Shipped().enemies).level->health[0],
            level["health"][0].get<int>() + 1);

  // Valid JSON that the loader refuses, unlike the gift above, which loads.
  std::ofstream(sent / "broken.json") << R"({"name": "../../escaped.json", "paths": [[[0, 0]]]})";
  const std::string broken = store_test::ReadFile(sent / "broken.json");
  EditorDocument remade =
      EditorDocument::Open(ReadCustomLevel(sent / "broken.json", Shipped().enemies));
  // Nothing could be loaded, so the document starts as a new level and does not claim the broken
  // file as its own.
  ASSERT_FALSE(remade.saved());
  remade.Change(MakeReady);
  ASSERT_TRUE(Save(remade).saved);
  EXPECT_EQ(remade.file(), Own("level-1.json"));
  EXPECT_EQ(store_test::ReadFile(sent / "broken.json"), broken);

  // Lists the whole temporary tree, so a file written in an unexpected place inside it would show.
  // Sorted, because a directory iterator promises no order.
  std::vector<std::string> everything;
  for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
    everything.push_back(fs::relative(e.path(), dir_.path()).string());
  std::sort(everything.begin(), everything.end());
  EXPECT_EQ(everything, (std::vector<std::string>{"levels", "levels/level-1.json", "sent",
                                                  "sent/broken.json", "sent/gift.json"}));
}

TEST_F(Document, AFileOutsideThePlayersFolderIsSavedInPlaceOrNotAtAll) {
  fs::create_directories(dir_.path() / "elsewhere");
  const fs::path file = dir_.path() / "elsewhere" / "mine.json";
  EditorDocument doc = EditorDocument::New(file);
  doc.Change(MakeReady);
  // Names no folder of the player's, so there is nowhere to put a copy when the document's own
  // file cannot be written.
  CustomLevelFolders none;
  ASSERT_TRUE(doc.Save(Shipped().enemies, none).saved);
  // The same kind of outside change that led to a new name above; here the save has to give up and
  // say so.
  std::ofstream(file, std::ios::app) << " ";
  doc.Change([](LevelData& l) { return edits::ChangeHealth(l, 1, 1); });
  const EditorDocument::SaveResult result = doc.Save(Shipped().enemies, none);
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(English(result.message),
            "Not saved: mine.json was changed outside the editor, and is not overwritten");
}

}  // namespace
}  // namespace content
