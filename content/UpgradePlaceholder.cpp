#include "content/UpgradePlaceholder.h"

#include "battle/GameManagerBehavior.h"
#include "content/Assets.h"
#include "content/FlowContent.h"
#include "content/MenuScene.h"
#include "content/SceneFrame.h"
#include "content/ServicesContent.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "flow/EscapeEvent.h"
#include "frontend/UpgradeShopBack.h"
#include "services/AspectCam.h"

namespace content {

void BuildUpgradePlaceholder(engine::Scene& scene) {
  const SceneFrame frame = BuildFrame(scene);
  frame.camera->AddComponent<vornhold::AspectCam>();
  BuildMenuBackdrop(scene, *frame.camera);
  BuildSoundManager(scene);
  AddServiceObjects(scene);

  constexpr engine::Vec2 kCentre{0.5f, 0.5f};
  // The final argument makes the panel catch touches, so they do not pass through to what lies
  // behind it.
  engine::Image& box =
      ui::Picture(*frame.canvas, "Shop", "ui/panel", {kCentre, kCentre, {}, {760, 420}}, true);
  // Anchor and pivot are both at the top centre, so -24 hangs the title 24 units below the panel's
  // upper edge.
  ui::Label(box.gameObject(), "Title", "TOWER UPGRADES", 50,
            {{0.5f, 1}, {0.5f, 1}, {0, -24}, {680, 70}})
      .color = ui::kGold;
  ui::Picture(box.gameObject(), "Gem", "ui/gem", {kCentre, kCentre, {0, 40}, {110, 110}});
  ui::Label(box.gameObject(), "Message", "The upgrade shop opens soon.", 30,
            {kCentre, kCentre, {0, -50}, {680, 50}});
  auto& back = box.gameObject().AddComponent<vornhold::UpgradeShopBack>();
  // UpgradeShopBack sits on the panel rather than on the button, so it has to be handed the button
  // here.
  back.btn_Back = &ui::TextButton(box.gameObject(), "btn_Back", "ui/button", "BACK", 34,
                                  {{0.5f, 0}, {0.5f, 0}, {0, 30}, {260, 88}});

  // The shop plays the map's music, as the menu does.
  auto& gm = scene.CreateObject("GameManager").AddComponent<vornhold::GameManagerBehavior>();
  gm.scenesValue = 0;
  gm.SoundMap = Assets::Clip("music/map");
  gm.SoundLevel = Assets::Clip("music/battle");

  auto& escape = scene.CreateObject("EscapeEvent").AddComponent<vornhold::EscapeEvent>();
  escape.sceneName = "GameMenu";
  BuildGateCanvas(scene);
}

}  // namespace content
