// The level editor in a real window, worked by a hand: X pointer events
// through SDL to the editor's field (a road pulled into a bend, a spot
// dragged in from the bar, each pressed, held, moved and let go as a mouse
// does) and X key events with Control held for undo, redo and save.

#include <filesystem>

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

class Editor : public WindowGame {
 protected:
  static size_t Count(const nlohmann::json& map, const std::string& path) {
    size_t n = 0;
    while (Find(map, path, n)) ++n;
    return n;
  }
  void WaitCount(const std::string& path, size_t count) {
    WaitFor(std::to_string(count) + " of " + path,
            [&](const nlohmann::json& m) { return Count(m, path) == count; });
  }
};

TEST_F(Editor, AHandPullsARoadIntoABendDragsInASpotAndUndoesRedoesAndSavesByKeys) {
  Launch(1280, 720);
  Tap(WaitShown("/panelStart/btn_Start"));
  Tap(WaitShown("/panelMap/btn_Custom"));
  Tap(WaitShown("/panel_Custom/Fit/Box/btn_New"));
  // The new level's one road, from its entry to the castle, with its two waypoints.
  WaitShown("/Canvas/TopBar/btn_Save", 0, 20);
  WaitCount("/EditorMarks/Waypoint", 2);
  const Point leg = WaitShown("/EditorMarks/Leg");
  Drag(leg, {leg.x, leg.y - 110});
  WaitCount("/EditorMarks/Waypoint", 3);

  Tap(WaitShown("/Canvas/BottomBar/btn_Tool1"));
  const Point spot = WaitShown("/Canvas/SpotStrip/Spot");
  Drag(spot, {leg.x - 220, leg.y + 110});
  WaitCount("/EditorPieces/Spot", 1);

  screen_->KeyWithControl("z");
  WaitCount("/EditorPieces/Spot", 0);
  screen_->KeyWithControl("z");
  WaitCount("/EditorMarks/Waypoint", 2);
  screen_->KeyWithControl("y");
  screen_->KeyWithControl("y");
  WaitCount("/EditorPieces/Spot", 1);
  WaitCount("/EditorMarks/Waypoint", 3);

  // A wave from its panel, then Ctrl+S writes the file.
  Tap(WaitShown("/Canvas/BottomBar/btn_Waves"));
  Tap(WaitShown("/panel_Waves/Fit/Box/btn_AddWave"));
  Tap(WaitShown("/panel_Waves/Fit/Box/btn_Close"));
  WaitGone("/panel_Waves/Fit/Box/btn_AddWave", 3);
  screen_->KeyWithControl("s");
  WaitFor("the level saved", [](const nlohmann::json& m) {
    const auto file = Find(m, "/Canvas/TopBar/text_File");
    return file && (*file)["text"] == "level-1.json";
  });
  EXPECT_TRUE(
      std::filesystem::is_regular_file(work_ / "data" / "vornhold" / "levels" / "level-1.json"));
}

}  // namespace
}  // namespace window_test
