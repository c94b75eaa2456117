/*
 * Builds the whole editor scene in one pass. It first completes the session it is given, adding a
 * new level or a HUD measurement where either is missing, and then makes the frame, the ground,
 * the layers for pieces and marks, and the LevelEditor component. The editor gets its pointers to
 * the session, data and layers before the bars and panels are built around it. The bars come
 * before the panels because the panels need the buttons that the bars return.
 */
#include "content/editor/EditorScene.h"

#include "content/FlowContent.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "content/SceneFrame.h"
#include "content/UiFactory.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorBars.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorField.h"
#include "content/editor/EditorPanels.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/LevelGround.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

// Given to both the field's renderer and its LevelGround, so the two name the same picture.
constexpr const char* kEditorGround = "battlefield/editor";

// Turns the box's corners into the centre and size a sprite needs: x from -2 to 4 gives a centre
// at 1 and a width of 6.
engine::SpriteRenderer& Box(GameObject& parent, const rules::Box& box, engine::Color color,
                            int order) {
  GameObject& object = parent.CreateChild("Box");
  object.transform().localPosition = {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, 0};
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "editor/square";
  sprite.size = {box.x1 - box.x0, box.y1 - box.y0};
  sprite.color = color;
  sprite.sortingOrder = order;
  return sprite;
}

// Where the battle's HUD stands on the screens a level is played on, shaded
// (darker where more screens have something), and the frame of what every
// screen shows.
void BuildHudShade(engine::Scene& scene, const rules::HudMap& hud) {
  GameObject& shade = scene.CreateObject("HudShade");
  for (const auto& boxes : hud.plain)
    for (const rules::Box& box : boxes) Box(shade, box, {0.05f, 0.04f, 0.1f, 0.06f}, 30);
  // Starts larger than any screen, so the first one replaces it and the smallest half extents
  // remain.
  float halfWidth = 1e9f, halfHeight = 1e9f;
  for (const rules::Screen& screen : rules::Screens()) {
    // The camera size is half the view's height in world units, and the aspect turns it into half
    // the width: size 5 at 1920 by 1080 gives about 8.9. The cast keeps the division from being
    // done in integers.
    const float size = rules::CameraSize(screen);
    halfHeight = std::min(halfHeight, size);
    halfWidth = std::min(halfWidth, size * static_cast<float>(screen.width) / screen.height);
  }
  const engine::Color edge{1, 1, 1, 0.35f};
  constexpr float kLine = 0.05f;
  // Each strip lies just inside the frame's edge, one sorting order above the shading so the
  // shading does not cover it.
  Box(shade, {-halfWidth, halfHeight - kLine, halfWidth, halfHeight}, edge, 31);
  Box(shade, {-halfWidth, -halfHeight, halfWidth, -halfHeight + kLine}, edge, 31);
  Box(shade, {-halfWidth, -halfHeight, -halfWidth + kLine, halfHeight}, edge, 31);
  Box(shade, {halfWidth - kLine, -halfHeight, halfWidth, halfHeight}, edge, 31);
}

}  // namespace

void BuildEditorScene(engine::Scene& scene, const GameData& data,
                      std::shared_ptr<CustomSession> session) {
  // A caller may pass no session; the new one is kept alive by the editor's own pointer to it.
  if (!session) session = std::make_shared<CustomSession>();
  // A level already being edited is kept, so coming back with the same session goes on with the
  // same document. Without a folder of the player's own, the new document gets a bare file name.
  if (!session->editing)
    session->editing = std::make_unique<EditorDocument>(
        EditorDocument::New(session->folders.own().empty() ? std::filesystem::path("new-level.json")
                                                           : session->folders.FreshFile()));
  // Measured in an engine of its own, before this scene has a sound service
  // for the measuring to take over.
  if (!session->hud) session->hud = rules::MeasureHud(data);

  const SceneFrame frame = BuildFrame(scene);
  if (auto* camera = frame.camera->GetComponent<engine::Camera>())
    camera->backgroundColor = {0.12f, 0.16f, 0.12f, 1};
  BuildSoundManager(scene);

  GameObject& field = scene.CreateObject("Battlefield");
  auto& groundSprite = field.AddComponent<engine::SpriteRenderer>();
  groundSprite.sprite = kEditorGround;
  groundSprite.size = kGroundSize;
  groundSprite.sortingOrder = -100;
  auto& ground = field.AddComponent<LevelGround>();
  ground.sprite = kEditorGround;
  ground.live = true;
  // Plan and seed are derived as in LevelEditor::Draw, which shows the ground again when either
  // differs from what the ground holds.
  ground.Show(GroundPlanOf(session->editing->level()), GroundSeed(session->editing->level()));
  ground.Prepare();
  GameObject& pieces = scene.CreateObject("EditorPieces");
  BuildHudShade(scene, *session->hud);
  GameObject& marks = scene.CreateObject("EditorMarks");

  auto& editor = scene.CreateObject("LevelEditor").AddComponent<LevelEditor>();
  editor.session = session;
  editor.data = &data;
  editor.pieces = &pieces;
  editor.marks = &marks;
  editor.ground = &ground;

  GameObject& canvas = *frame.canvas;
  // Stretched to the canvas's corners with no extra size, so it covers the canvas at any window
  // shape. Its colour has zero alpha: it is there to carry EditorField, not to be seen.
  engine::Image& surface = ui::Picture(canvas, "Field", "", {}, true);
  if (engine::RectTransform* rect = surface.gameObject().rectTransform()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {};
  }
  surface.color = {0, 0, 0, 0};
  surface.gameObject().AddComponent<EditorField>().editor = &editor;
  // The arrow keys turn the wheel over the field, which nudges the selection.
  ui::ForAction(surface.gameObject(), "scroll");

  const EditorButtons buttons = BuildEditorBars(canvas, editor);
  BuildEditorPanels(canvas, editor, data, buttons);
  BuildGateCanvas(scene);
}

}  // namespace content
