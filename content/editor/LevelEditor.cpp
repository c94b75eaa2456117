/*
 * Runs the editor: turns presses, drags, taps, keys and button calls into edits of the session's
 * document, then checks and draws the result. A drag goes through Press, BeginDrag, DragTo and
 * EndDrag and edits with the document's Move, while single edits go through Change. Either way
 * Changed follows, which drops a stale selection, refills `findings` and refreshes the drawing and
 * the bars. A Pick holds indices into the level's lists, so it is good only until those lists
 * change. Verdicts arrive apart from this: Judge starts a run and Update collects its outcome.
 */
#include "content/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/GameData.h"
#include "content/Presentation.h"
#include "content/editor/CustomLevelScene.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorLayout.h"
#include "content/editor/EditorWords.h"
#include "content/editor/LevelEdits.h"
#include "content/editor/LevelGround.h"
#include "content/editor/Verdict.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/input/Input.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"
#include "flow/GateTransition.h"
#include "flow/NextSceneAnimation.h"

namespace content {

namespace {

using engine::Vec2;
using Kind = LevelEditor::Pick::Kind;
using Part = rules::Finding::Part;

// How far from a handle a press still takes it, in screen pixels of the
// 720-row screen: a fingertip.
constexpr float kReachPixels = 30;
// Shorter than the reach for a waypoint, as a road offers its whole length to press on.
constexpr float kLegReachPixels = 22;

// The sound of an accepted action, as Refuse is of a declined one. Without a sound manager both
// stay silent.
void Click() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
}

void Refuse() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get()) sound->DisableBtn();
}

// The edges count as inside.
bool Inside(const rules::Box& box, Vec2 p) {
  return p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1;
}

}  // namespace

// Null without a session and once Leave has dropped the document, so callers check it before use.
EditorDocument* LevelEditor::document() const {
  return session ? session->editing.get() : nullptr;
}

// Points into the document. After an edit the methods ask for it again rather than rely on an
// older pointer.
const LevelData* LevelEditor::level() const {
  const EditorDocument* doc = document();
  return doc ? &doc->level() : nullptr;
}

void LevelEditor::Start() {
  FitCamera();
  Changed();
}

void LevelEditor::Update() {
  FitCamera();
  if (engine().input().GetKeyDown(engine::Key::Escape) &&
      !vornhold::NextSceneAnimation::TransitionRunning()) {
    // One press closes one panel, the last in the list that is open. With none open, Escape asks
    // to leave.
    bool closed = false;
    for (auto it = panels.rbegin(); it != panels.rend() && !closed; ++it)
      if (engine::GameObject* panel = it->get(); panel && panel->activeSelf()) {
        Click();
        panel->SetActive(false);
        closed = true;
      }
    if (!closed) Leave();
  }
  if (!session || !session->judge) return;
  // Asked on each frame without waiting; it is empty until a run has something to report.
  std::optional<VerdictRunner::Outcome> outcome = session->judge->Take();
  if (!outcome) return;
  // A run that brought no verdict leaves its error for display, and the verdicts gathered earlier
  // stay.
  if (!outcome->verdict) {
    session->judgeError = outcome->error;
    return;
  }
  session->judgeError.clear();
  const Verdict& verdict = *outcome->verdict;
  session->judged[verdict.hash] = verdict;
  const EditorDocument* doc = document();
  // The player may have saved again while the run went on. The verdict is kept under its hash
  // either way, but announced only if it is about the file as now saved.
  if (doc && doc->savedHash() == verdict.hash)
    Tell(words::VerdictLine(verdict.withTowers, verdict.warnings.size()));
}

// Without `again`, a file whose hash already has a verdict is not judged twice, and a run under
// way is left alone. With it, a new run is started in either case.
void LevelEditor::Judge(bool again) {
  EditorDocument* doc = document();
  if (!doc || !doc->saved() || !session || !session->judge) return;
  if (!again && (session->judged.count(doc->savedHash()) || session->judge->running())) return;
  session->judgeError.clear();
  // With an error code, `absolute` reports a failure there instead of throwing.
  std::error_code ec;
  session->judge->Start(std::filesystem::absolute(doc->file(), ec));
}

// The field between the bars holds the part of the ground every screen shows
// and the roads' way in from the left, whatever the window's shape.
void LevelEditor::FitCamera() {
  engine::Camera* camera = engine::Camera::main(engine());
  // A window without height would make the aspect divide by zero.
  if (!camera || engine().screenHeight() <= 0) return;
  using namespace editorlayout;
  const float aspect =
      static_cast<float>(engine().screenWidth()) / static_cast<float>(engine().screenHeight());
  const float free = 720 - kTopReserve - kBottomReserve;
  // The size is half the height of the whole screen, bars included, so the height wanted is scaled
  // up by 720 over the free rows. If the bars took 180 rows, a half height of 6 would need 6 * 720
  // / 540 = 8. The larger of the two needs wins, so both height and width fit.
  const float size = std::max(kViewHalfHeight * 720 / free, kViewHalfWidth / aspect);
  camera->orthographicSize = size;
  const float worldPerCanvas = 2 * size / 720;
  // How far the middle of the free rows lies above the screen's middle. With 120 reserved below
  // and 60 above it is 30 rows, and lowering the camera by as much in world units lifts the
  // world's origin to that middle.
  const float centre = (kBottomReserve - kTopReserve) / 2;
  camera->transform().localPosition = {0, -centre * worldPerCanvas, -10};
}

// Looks in a fixed order: waypoints, spots, decorations, the castle, then the legs between
// waypoints. The first kind that matches wins, even if something of a later kind is nearer.
LevelEditor::Pick LevelEditor::PickAt(Vec2 at) const {
  Pick pick;
  const LevelData* l = level();
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!l || !camera) return pick;
  // Brings the scale to a 720-row screen, so the reach is the same share of any window: 200 pixels
  // a unit on 1440 rows count as 100, and a reach of 30 becomes 0.3 units.
  const float perUnit = camera->pixelsPerUnit() * 720 / std::max(1, engine().screenHeight());
  const float reach = kReachPixels / perUnit, legReach = kLegReachPixels / perUnit;
  // Waypoints first, the chosen road's before the others, so a bend shared by
  // two roads goes with the road being drawn.
  float nearest = reach;
  for (size_t pass = 0; pass < 2 && pick.kind == Kind::None; ++pass)
    for (size_t r = 0; r < l->paths.size(); ++r) {
      // The first pass looks at the chosen road alone, the second at all the others.
      if ((pass == 0) != (r == road)) continue;
      for (size_t i = 0; i < l->paths[r].size(); ++i) {
        // `nearest` starts at the reach and shrinks with each hit, so the closest waypoint is
        // left; at equal distance the later one wins.
        const float d = (l->paths[r][i] - at).Length();
        if (d <= nearest) nearest = d, pick = {Kind::Waypoint, r, i};
      }
    }
  if (pick.kind != Kind::None) return pick;
  // Runs from the end because new pieces are added there: where two overlap, the newer is taken.
  // Testing before the decrement keeps the unsigned index from wrapping below zero.
  for (size_t s = l->spots.size(); s-- > 0;)
    if (Inside(rules::SpotBox(l->spots[s]), at)) return {Kind::Spot, s, 0};
  for (size_t d = l->deco.size(); d-- > 0;)
    if (Inside(rules::DecorationBox(l->deco[d]), at)) return {Kind::Decoration, d, 0};
  if (Inside(rules::CastleBox(*l), at)) return {Kind::Base, 0, 0};
  // Legs come last, so a road running under a piece does not take the press from it. The pick's
  // point is the leg's first waypoint.
  nearest = legReach;
  for (size_t r = 0; r < l->paths.size(); ++r)
    for (size_t i = 0; i + 1 < l->paths[r].size(); ++i) {
      const float d = rules::SegmentDistance(at, l->paths[r][i], l->paths[r][i + 1]);
      if (d <= nearest) nearest = d, pick = {Kind::Leg, r, i};
    }
  return pick;
}

// Remembers what lies under the pointer but changes nothing yet; BeginDrag acts on it if the press
// turns into a drag.
void LevelEditor::Press(Vec2 at) {
  held_ = PickAt(at);
  dragging_ = false;
  const LevelData* l = level();
  if (!l) return;
  // Stays at the pointer for a leg or open ground, which makes the offset zero.
  Vec2 piece = at;
  switch (held_.kind) {
    case Kind::Waypoint:
      piece = l->paths[held_.index][held_.point];
      break;
    case Kind::Spot:
      piece = l->spots[held_.index];
      break;
    case Kind::Decoration:
      piece = l->deco[held_.index].at;
      break;
    case Kind::Base:
      piece = l->base;
      break;
    case Kind::Leg:
    case Kind::None:
      break;
  }
  // Keeps the piece from jumping to the pointer. One at x = 2 pressed at 2.2 has an offset of
  // -0.2, so dragging to 3 puts it at 2.8.
  grabOffset_ = piece - at;
}

void LevelEditor::BeginDrag(Vec2 at) {
  EditorDocument* doc = document();
  if (!doc || held_.kind == Kind::None) return;
  dragging_ = true;
  if (held_.kind == Kind::Leg) {
    // Pulling a road between two waypoints makes a bend there.
    const Pick leg = held_;
    bool made = false;
    // Uses Move, as DragTo does, so the new bend and the drag that follows are closed together by
    // EndMove.
    doc->Move([&](LevelData& l) { made = edits::InsertWaypoint(l, leg.index, leg.point, at); });
    if (!made) {
      // Clearing the drag makes the DragTo calls that follow do nothing.
      dragging_ = false;
      held_ = {};
      Refuse();
      return;
    }
    // The bend lies between the leg's two ends, so pulling leg 0 makes waypoint 1. It was made at
    // the pointer, hence no offset.
    held_ = {Kind::Waypoint, leg.index, leg.point + 1};
    grabOffset_ = {};
    road = leg.index;
  }
  selected = held_;
  if (selected.kind == Kind::Waypoint) road = selected.index;
  DragTo(at);
}

void LevelEditor::DragTo(Vec2 at) {
  EditorDocument* doc = document();
  if (!doc || !dragging_) return;
  // The target comes from the pointer's position, not from the last step, so steps do not add up
  // to a drift.
  const Vec2 to = at + grabOffset_;
  const Pick h = held_;
  doc->Move([&](LevelData& l) {
    switch (h.kind) {
      case Kind::Waypoint:
        edits::MoveWaypoint(l, h.index, h.point, to);
        break;
      case Kind::Spot:
        edits::MoveSpot(l, h.index, to);
        break;
      case Kind::Decoration:
        edits::MoveDecoration(l, h.index, to);
        break;
      case Kind::Base:
        edits::MoveBase(l, to);
        break;
      case Kind::Leg:
      case Kind::None:
        break;
    }
  });
  // A message about an earlier action no longer fits the level once a piece moves.
  message_ = {};
  // The rules follow the hand: what the drag breaks turns red as it breaks it.
  Changed();
}

void LevelEditor::EndDrag() {
  // Closes the move in the document before the state here is cleared; DragTo does nothing after
  // that until another BeginDrag.
  if (EditorDocument* doc = document()) doc->EndMove();
  dragging_ = false;
  held_ = {};
  Changed();
}

// On a piece it selects; elsewhere it adds what the current tool makes. An addition that is
// refused clears the selection.
void LevelEditor::Tap(Vec2 at) {
  const Pick pick = PickAt(at);
  if (pick.kind != Kind::None && pick.kind != Kind::Leg) {
    selected = pick;
    if (pick.kind == Kind::Waypoint) road = pick.index;
    Changed();
    return;
  }
  // Open ground (or a road between bends): the tool adds to the level there.
  bool added = false;
  switch (tool) {
    case Tool::Roads:
      added = Change([&](LevelData& l) { return edits::AddWaypoint(l, road, at); });
      // The new waypoint goes in before the road's last: a road of four becomes five, and the new
      // one has index 3.
      if (added) selected = {Kind::Waypoint, road, level()->paths[road].size() - 2};
      break;
    case Tool::Spots:
      added = Change([&](LevelData& l) { return edits::AddSpot(l, at); });
      if (added) selected = {Kind::Spot, level()->spots.size() - 1, 0};
      break;
    case Tool::Decorations:
      // With no decoration chosen the edit is not tried, and the tap is refused.
      added = !decoration.empty() &&
              Change([&](LevelData& l) { return edits::AddDecoration(l, decoration, at); });
      if (added) selected = {Kind::Decoration, level()->deco.size() - 1, 0};
      break;
  }
  if (!added) {
    Refuse();
    selected = {};
  }
  // Change has already drawn the level, but before the new selection was set, so it is drawn
  // again.
  Changed();
}

// Moves the selected piece by a step. It goes through Change and not Move, so each nudge is an
// edit of its own with no EndMove to follow. The indices are in range because Changed drops a
// selection that no longer exists.
void LevelEditor::Nudge(Vec2 by) {
  EditorDocument* doc = document();
  const LevelData* l = level();
  if (!doc || !l || selected.kind == Kind::None || selected.kind == Kind::Leg) return;
  const Pick s = selected;
  Change([&](LevelData& level) {
    switch (s.kind) {
      case Kind::Waypoint:
        edits::MoveWaypoint(level, s.index, s.point, level.paths[s.index][s.point] + by);
        break;
      case Kind::Spot:
        edits::MoveSpot(level, s.index, level.spots[s.index] + by);
        break;
      case Kind::Decoration:
        edits::MoveDecoration(level, s.index, level.deco[s.index].at + by);
        break;
      case Kind::Base:
        edits::MoveBase(level, level.base + by);
        break;
      case Kind::Leg:
      case Kind::None:
        break;
    }
    return true;
  });
}

// The word "spot" is reserved; any other text is taken as a decoration's name. A drop that is
// refused leaves the selection as it was, unlike a refused tap.
void LevelEditor::Drop(const std::string& what, Vec2 at) {
  bool added = false;
  if (what == "spot") {
    added = Change([&](LevelData& l) { return edits::AddSpot(l, at); });
    if (added) selected = {Kind::Spot, level()->spots.size() - 1, 0};
  } else {
    added = Change([&](LevelData& l) { return edits::AddDecoration(l, what, at); });
    if (added) {
      selected = {Kind::Decoration, level()->deco.size() - 1, 0};
      // Later taps with the decoration tool put down the same one.
      decoration = what;
    }
  }
  if (!added) Refuse();
  Changed();
}

void LevelEditor::SetTool(Tool next) {
  Click();
  tool = next;
  // The level is unchanged, so there is nothing to check or draw again.
  RefreshBars();
}

void LevelEditor::ChooseRoad(size_t index) {
  const LevelData* l = level();
  if (!l || index >= l->paths.size()) return;
  Click();
  road = index;
  // The old selection may belong to another road.
  selected = {};
  Changed();
}

void LevelEditor::AddRoad() {
  const LevelData* l = level();
  if (!l) return;
  // Each new road comes in at its own height, clear of the others' entries.
  const float heights[] = {0, 1.8f, -1.6f, 1.0f, -0.8f, 2.2f};
  // Heights are tried in the order listed, and one is taken if a road's first waypoint is less
  // than 0.5 from it. With entries at 0 and 1.5, both 0 and 1.8 are taken and the new road gets
  // -1.6. If all are taken it stays at 0. Each road must have at least one waypoint.
  float y = 0;
  for (float h : heights) {
    bool taken = false;
    for (const auto& path : l->paths) taken = taken || std::fabs(path.front().y - h) < 0.5f;
    if (!taken) {
      y = h;
      break;
    }
  }
  if (Change([y](LevelData& level) { return edits::AddRoad(level, y); })) {
    Click();
    road = level()->paths.size() - 1;
    selected = {};
    Changed();
  } else {
    Refuse();
  }
}

// Needs a selected waypoint, the place where the road divides; without one it says so in the
// status.
void LevelEditor::Split() {
  if (selected.kind != Kind::Waypoint) {
    Refuse();
    Tell(words::kChooseAWaypoint);
    return;
  }
  const Pick s = selected;
  if (Change([s](LevelData& l) { return edits::SplitRoad(l, s.index, s.point); })) {
    Click();
    // The new road is the last in the list and becomes the chosen one, with the selection at the
    // same waypoint number on it.
    road = level()->paths.size() - 1;
    selected = {Kind::Waypoint, road, s.point};
    Changed();
  } else {
    Refuse();
  }
}

void LevelEditor::Merge() {
  if (selected.kind != Kind::Waypoint) {
    Refuse();
    Tell(words::kChooseAWaypoint);
    return;
  }
  const Pick s = selected;
  if (Change([s](LevelData& l) { return edits::MergeRoad(l, s.index, s.point); })) {
    Click();
    // The selection is left to Changed, which drops it if that waypoint is gone.
    Changed();
  } else {
    Refuse();
  }
}

void LevelEditor::Delete() {
  const Pick s = selected;
  bool gone = false;
  switch (s.kind) {
    case Kind::Waypoint:
      gone = Change([s](LevelData& l) { return edits::DeleteWaypoint(l, s.index, s.point); });
      break;
    case Kind::Spot:
      gone = Change([s](LevelData& l) { return edits::DeleteSpot(l, s.index); });
      break;
    case Kind::Decoration:
      gone = Change([s](LevelData& l) { return edits::DeleteDecoration(l, s.index); });
      break;
    // The castle cannot be deleted, so trying it is refused like an empty selection.
    case Kind::Base:
    case Kind::Leg:
    case Kind::None:
      break;
  }
  if (!gone) {
    Refuse();
    return;
  }
  Click();
  selected = {};
  if (const LevelData* l = level(); l && road >= l->paths.size()) road = l->paths.size() - 1;
  Changed();
}

void LevelEditor::Undo() {
  EditorDocument* doc = document();
  if (!doc || !doc->Undo()) {
    Refuse();
    return;
  }
  Click();
  // The same index may mean another piece in the level brought back, so the selection is not
  // carried over.
  selected = {};
  Changed();
}

void LevelEditor::Redo() {
  EditorDocument* doc = document();
  if (!doc || !doc->Redo()) {
    Refuse();
    return;
  }
  Click();
  selected = {};
  Changed();
}

void LevelEditor::Save() {
  EditorDocument* doc = document();
  if (!doc || !data || !session) return;
  const EditorDocument::SaveResult result = doc->Save(data->enemies, session->folders);
  if (result.saved) {
    Click();
    // Without `again`, saving a file whose contents already have a verdict starts no new run.
    Judge(false);
  } else {
    Refuse();
  }
  Changed();
  // Set for success and failure alike. Changed has already refreshed the bars with the older
  // message, so they are refreshed once more.
  message_ = result.message;
  RefreshBars();
}

void LevelEditor::AskTest() {
  Click();
  if (engine::GameObject* panel = panel_Test.get()) panel->SetActive(true);
}

void LevelEditor::TestPlay(int grade) {
  EditorDocument* doc = document();
  // Grades run from 1 to 3, and a scene change already under way blocks another.
  if (!doc || !session || leaving_ || grade < 1 || grade > 3) return;
  // The loader's checks stand between the editor and the battle, as between
  // a file and the battle.
  const EditorDocument::SaveResult check = doc->Check(data->enemies);
  // Check answers in the same form as Save; here `saved` tells whether the level passed.
  if (!check.saved) {
    Refuse();
    Tell(check.message);
    return;
  }
  Click();
  if (engine::GameObject* panel = panel_Test.get()) panel->SetActive(false);
  // The document stays in the session, so the editor can take it up again after the battle. The
  // grade travels apart from it, through the store.
  session->play = CustomSession::Play{doc->level(), {}, true};
  engine().store().SetInt(vornhold::keys::kGrade, grade);
  leaving_ = true;
  StartCoroutine(GoTo(kCustomLevelScene));
}

// Unsaved changes bring up the question instead of leaving, unless `evenUnsaved` says to go
// regardless.
void LevelEditor::Leave(bool evenUnsaved) {
  if (leaving_) return;
  EditorDocument* doc = document();
  if (doc && doc->dirty() && !evenUnsaved) {
    Click();
    if (engine::GameObject* panel = panel_Leave.get()) panel->SetActive(true);
    return;
  }
  Click();
  leaving_ = true;
  if (session) {
    // From here on document() is null, so the editing methods return early while the gate closes.
    session->editing.reset();
    session->backToCustomPage = true;
  }
  StartCoroutine(GoTo("GameMenu"));
}

// Takes the name by value and moves it on, so the routine does not depend on the caller's string.
engine::Routine LevelEditor::GoTo(std::string scene) {
  return vornhold::GateTransition(engine(), vornhold::SceneTarget::Named(std::move(scene)));
}

// The way for single edits. An edit that is refused keeps the last message, yet Changed runs in
// both cases. Callers that then alter the selection or the road must call Changed again to show
// it.
bool LevelEditor::Change(const std::function<bool(LevelData&)>& edit) {
  EditorDocument* doc = document();
  if (!doc) return false;
  const bool changed = doc->Change(edit);
  if (changed) message_ = {};
  Changed();
  return changed;
}

// The message stays until an edit succeeds, a drag moves something or another message replaces it.
void LevelEditor::Tell(engine::Message message) {
  message_ = std::move(message);
  RefreshBars();
}

void LevelEditor::Changed() {
  const LevelData* l = level();
  if (!l) return;
  // A selection the change took away goes.
  const auto gone = [l](const Pick& p) {
    switch (p.kind) {
      case Kind::Waypoint:
        return p.index >= l->paths.size() || p.point >= l->paths[p.index].size();
      case Kind::Spot:
        return p.index >= l->spots.size();
      case Kind::Decoration:
        return p.index >= l->deco.size();
      case Kind::Leg:
        // A leg can be held for a drag but does not stay selected.
        return true;
      case Kind::Base:
      case Kind::None:
        return false;
    }
    return true;
  };
  // Selection and road are put right before drawing, because the code that follows uses them as
  // indices.
  if (gone(selected)) selected = {};
  if (road >= l->paths.size()) road = 0;
  // Without a HUD measurement the check is given null in its place.
  findings = rules::CheckLevel(*l, session && session->hud ? &*session->hud : nullptr);
  Draw();
  RefreshBars();
}

bool LevelEditor::Fails(Part part, size_t index) const {
  for (const rules::Finding& f : findings)
    if (f.part == part && static_cast<size_t>(f.index) == index) return true;
  return false;
}

// A finding with a negative leg is about the whole road: index 1 with leg -1 fails every leg of
// road 1, while leg 2 fails just that one.
bool LevelEditor::LegFails(size_t r, size_t leg) const {
  for (const rules::Finding& f : findings)
    if (f.part == Part::Road && static_cast<size_t>(f.index) == r &&
        (f.leg < 0 || static_cast<size_t>(f.leg) == leg))
      return true;
  return false;
}

void LevelEditor::Draw() {
  const LevelData* l = level();
  if (!l) return;
  if (LevelGround* g = ground.get()) {
    // Changed runs on each step of a drag, so the ground is shown anew only when its plan or seed
    // differs; the pieces and marks are drawn each time.
    GroundPlan plan = GroundPlanOf(*l);
    if (!(g->plan() == plan) || g->seed() != GroundSeed(*l))
      g->Show(std::move(plan), GroundSeed(*l));
  }
  DrawPieces(*l);
  DrawMarks(*l);
}

// What is selected and where, as a script reads it: "spot 1 at 0.5, -1.2".
std::string LevelEditor::SelectionText() const {
  const LevelData* l = level();
  if (!l) return {};
  const auto at = [](Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, " at %g, %g", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return std::string(text);
  };
  switch (selected.kind) {
    case Kind::Waypoint:
      // Numbers are shown from 1 though stored from 0: road 0, point 2 reads "road 1 waypoint 3".
      return "road " + std::to_string(selected.index + 1) + " waypoint " +
             std::to_string(selected.point + 1) + at(l->paths[selected.index][selected.point]);
    case Kind::Spot:
      return "spot " + std::to_string(selected.index + 1) + at(l->spots[selected.index]);
    case Kind::Decoration:
      return "decoration " + std::to_string(selected.index + 1) + at(l->deco[selected.index].at);
    case Kind::Base:
      return "the castle" + at(l->base);
    case Kind::Leg:
    case Kind::None:
      break;
  }
  return {};
}

void LevelEditor::Inspect(engine::Inspector& in) {
  in("pieces", pieces);
  in("marks", marks);
  in("text_Title", text_Title);
  in("text_File", text_File);
  in("text_Status", text_Status);
  in("btn_Undo", btn_Undo);
  in("btn_Redo", btn_Redo);
  in("btn_Save", btn_Save);
  in("btn_Verdict", btn_Verdict);
  in("btn_Tool", btn_Tool);
  in("strip", strip);
  in("btn_Road", btn_Road);
  in("btn_AddRoad", btn_AddRoad);
  in("btn_Split", btn_Split);
  in("btn_Merge", btn_Merge);
  in("btn_Delete", btn_Delete);
  in("panel_Leave", panel_Leave);
  in("panel_Test", panel_Test);
  in("decoration", decoration);
  // These values are worked out from the state and cannot be set from outside. With no document
  // the counts are 0, the flags false and the texts empty.
  in.ReadOnly("tool", static_cast<int>(tool));
  in.ReadOnly("road", static_cast<int>(road));
  in.ReadOnly("findings", static_cast<int>(findings.size()));
  const LevelData* l = level();
  in.ReadOnly("roads", l ? static_cast<int>(l->paths.size()) : 0);
  in.ReadOnly("spots", l ? static_cast<int>(l->spots.size()) : 0);
  in.ReadOnly("waves", l ? static_cast<int>(l->waves.size()) : 0);
  in.ReadOnly("decorations", l ? static_cast<int>(l->deco.size()) : 0);
  in.ReadOnly("selection", SelectionText());
  const EditorDocument* doc = document();
  in.ReadOnly("dirty", doc && doc->dirty());
  in.ReadOnly("canUndo", doc && doc->canUndo());
  in.ReadOnly("file", doc ? doc->file().filename().string() : std::string());
}

}  // namespace content
