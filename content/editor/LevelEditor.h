#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/LevelRules.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {

class EditorDocument;
class LevelGround;
struct CustomSession;
struct GameData;
struct LevelData;

// The level editor at work: what the field's presses and drags do to the
// level, the bars' buttons, and the level drawn as it stands after every
// change, with what breaks a rule in red.
//
// On the field: a press takes hold of what lies under it (a waypoint, the
// castle, a spot, a decoration) and a drag moves it; a drag that starts on a
// road between two waypoints puts a new waypoint there. A tap selects; on
// open ground a tap adds to the tool's work: a bend before the end of the
// chosen road, a spot, or the chosen decoration. Spots and decorations are
// also dragged in from the bar.
class LevelEditor : public engine::Component {
  VH_COMPONENT(LevelEditor)
 public:
  enum class Tool { Roads, Spots, Decorations };
  struct Pick {
    enum class Kind { None, Waypoint, Leg, Base, Spot, Decoration };
    Kind kind = Kind::None;
    size_t index = 0;  // the road, spot or decoration
    size_t point = 0;  // the waypoint, or the leg's first waypoint
  };

  std::shared_ptr<CustomSession> session;
  const GameData* data = nullptr;
  engine::Ref<engine::GameObject> pieces;  // the castle, spots and decorations as drawn
  engine::Ref<engine::GameObject> marks;   // roads, handles and the selection ring
  engine::Ref<LevelGround> ground;
  engine::Ref<engine::Text> text_Title;  // the level's name
  engine::Ref<engine::Text> text_File;   // its file, and whether it is saved
  engine::Ref<engine::Text> text_Status;
  engine::Ref<engine::Button> btn_Undo, btn_Redo, btn_Save, btn_Verdict;
  std::vector<engine::Ref<engine::Button>> btn_Tool;   // Roads, Spots, Decorations
  std::vector<engine::Ref<engine::GameObject>> strip;  // each tool's row of the bar
  std::vector<engine::Ref<engine::Button>> btn_Road;   // roads 1 to 5
  engine::Ref<engine::Button> btn_AddRoad, btn_Split, btn_Merge, btn_Delete;
  engine::Ref<engine::GameObject> panel_Leave;  // asks before unsaved changes are left
  engine::Ref<engine::GameObject> panel_Test;   // the grade to try the level at
  // Every panel and question, the one in front last: the back key closes the
  // one in front, and with none open it leaves.
  std::vector<engine::Ref<engine::GameObject>> panels;
  // The chosen decoration for a tap, and the palette's row of the land's
  // decorations to drag.
  std::string decoration;
  engine::Ref<engine::GameObject> decorationPalette;

  Tool tool = Tool::Roads;
  size_t road = 0;
  Pick selected;
  std::vector<rules::Finding> findings;

  // --- the field, in world units ---------------------------------------------
  void Press(engine::Vec2 at);
  void BeginDrag(engine::Vec2 at);
  void DragTo(engine::Vec2 at);
  void EndDrag();
  void Tap(engine::Vec2 at);
  // Moves what is selected (the arrow keys, the wheel).
  void Nudge(engine::Vec2 by);
  // A spot ("spot") or a decoration (its sprite) dragged in from the bar.
  void Drop(const std::string& what, engine::Vec2 at);

  // --- the bars --------------------------------------------------------------
  void SetTool(Tool next);
  void ChooseRoad(size_t index);
  void AddRoad();
  void Split();
  void Merge();
  void Delete();
  void Undo();
  void Redo();
  void Save();
  void AskTest();
  void TestPlay(int grade);
  void Leave(bool evenUnsaved = false);
  // Asks the simulator for the verdict of the saved file, unless it has it
  // already (or `again`).
  void Judge(bool again);

  // A change made somewhere else (a panel): one step of history, then the
  // level is drawn again.
  bool Change(const std::function<bool(LevelData&)>& edit);
  // Says something on the status line until the next change.
  void Tell(engine::Message message);

  EditorDocument* document() const;
  const LevelData* level() const;
  // Whether the piece breaks a rule (it is drawn red).
  bool Fails(rules::Finding::Part part, size_t index) const;
  bool LegFails(size_t road, size_t leg) const;
  std::string SelectionText() const;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Pick PickAt(engine::Vec2 at) const;
  void Changed();
  void Draw();
  void DrawPieces(const LevelData& level);
  void DrawMarks(const LevelData& level);
  void RefreshBars();
  void FitCamera();
  engine::Routine GoTo(std::string scene);

  Pick held_;                // what the press took hold of
  engine::Vec2 grabOffset_;  // from the pointer to the piece held
  bool dragging_ = false;
  engine::Message message_;
  unsigned drawnPlan_ = 0;
  bool leaving_ = false;
  int paletteLand_ = -1;  // the land the decoration palette shows
};

}  // namespace content
