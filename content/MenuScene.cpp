#include "content/MenuScene.h"

#include "battle/GameManagerBehavior.h"
#include "content/Assets.h"
#include "content/SceneFrame.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"

namespace content {

void BuildMenuScene(engine::Scene& scene) {
  const SceneFrame frame = BuildFrame(scene);
  BuildSoundManager(scene);
  engine::Image& badge =
      ui::Picture(*frame.canvas, "RedCircle", "ui/badge", {{1, 1}, {1, 1}, {-20, -20}, {52, 52}});
  engine::Text& count = ui::Label(badge.gameObject(), "Text_Achi", "", 28,
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {52, 52}});
  badge.gameObject().SetActive(false);

  engine::GameObject& object = scene.CreateObject("GameManager");
  auto& gm = object.AddComponent<vornhold::GameManagerBehavior>();
  gm.scenesValue = 0;
  gm.SoundMap = Assets::Clip("music/map");
  gm.SoundLevel = Assets::Clip("music/battle");
  gm.RedCircle = &badge.gameObject();
  gm.Text_Achi = &count;
}

}  // namespace content
