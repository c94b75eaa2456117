#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace vornhold {
class SoundManager;
}

namespace content {

struct SceneFrame {
  engine::GameObject* camera;  // "Main Camera", tagged "MainCamera"
  engine::GameObject* canvas;  // "Canvas", screen space at 1280x720
};

// Every scene has a main camera at orthographic size 5 and a screen-space
// canvas at the reference resolution; the scenes built on top add to these.
SceneFrame BuildFrame(engine::Scene& scene);

// The object "SoundManager" with its four sources ("Efx", "Enemy", "Music",
// "ButtonClick" children) and every clip the service plays.
vornhold::SoundManager& BuildSoundManager(engine::Scene& scene);

}  // namespace content
