#include "content/Game.h"

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace content {

namespace {

// Every scene has a main camera and a screen-space canvas at the reference
// resolution; the scenes built on top add their objects to these.
void BuildFrame(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>();
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddRectTransform();
  canvas.AddComponent<engine::Canvas>();
}

}  // namespace

void RegisterGame(engine::Engine& engine) {
  engine::SceneManager& scenes = engine.sceneManager();
  scenes.AddToBuild("GameMenu", BuildFrame);
}

}  // namespace content
