/*
 * Creates the objects a scene starts from: a tagged camera with a canvas, and the sound service
 * with its sources and clips. The two builders don't depend on each other. The sound builder gives
 * each kind of sound a child object with a source of its own, then loads the clips by name, so the
 * service is fully filled when it is returned.
 */
#include "content/SceneFrame.h"

#include <string>

#include "content/Assets.h"
#include "content/GameData.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace content {

namespace {

// Each source sits on its own child, so volume and looping are set per channel. Play on awake is
// off: nothing sounds until the service asks for it.
engine::AudioSource& Source(engine::GameObject& owner, std::string name, float volume, bool loop) {
  engine::GameObject& child = owner.CreateChild(std::move(name));
  auto& source = child.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.volume = volume;
  source.loop = loop;
  return source;
}

}  // namespace

SceneFrame BuildFrame(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  // Set back along z, so that objects at z 0 lie in front of the camera.
  camera.transform().localPosition = {0, 0, -10};
  // The orthographic size is half the view's height, so 10 world units are visible from top to
  // bottom.
  camera.AddComponent<engine::Camera>().orthographicSize = 5;
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddRectTransform();
  canvas.AddComponent<engine::Canvas>();
  return {&camera, &canvas};
}

vornhold::SoundManager& BuildSoundManager(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("SoundManager");
  auto& sound = object.AddComponent<vornhold::SoundManager>();
  // Effects sit above the music; every effect is short, so one source each
  // for effects, deaths and buttons is enough.
  sound.efxSource = Source(object, "Efx", 0.8f, false);
  sound.enemySource = Source(object, "Enemy", 0.7f, false);
  sound.musicSource = Source(object, "Music", 0.45f, true);
  sound.ButtonClick = Source(object, "ButtonClick", 0.9f, false);
  // The clip folders count from 1, but the sets are appended from the front: kind 1 loads
  // "death/1/0" to "death/1/2" and becomes the first set added.
  for (int kind = 1; kind <= GameData::kDeathSoundSets; ++kind) {
    vornhold::SoundManager::Sound set;
    for (int i = 0; i < 3; ++i)
      set.dieSound.push_back(
          Assets::Clip("death/" + std::to_string(kind) + "/" + std::to_string(i)));
    sound.enemySound.push_back(std::move(set));
  }
  sound.Clickbtn_sound = Assets::Clip("click");
  sound.takeMONEYSound = Assets::Clip("coin_taken");
  sound.Clickbtn_scroll = Assets::Clip("scroll_click");
  sound.Sound_SellGun = Assets::Clip("sell");
  sound.Sound_upgrade = Assets::Clip("upgrade");
  sound.Sound_BuildGun = Assets::Clip("build");
  sound.GateCloseSound = Assets::Clip("gate_close");
  sound.GateOpenSound = Assets::Clip("gate_open");
  sound.DisableBtnClick = Assets::Clip("refused");
  sound.cameraClicked = Assets::Clip("camera_shutter");
  sound.Sound_Victory = Assets::Clip("victory");
  sound.Sound_Defeat = Assets::Clip("defeat");
  sound.Sound_BeforeEnemy = Assets::Clip("wave_warning");
  sound.Sound_PullGun = Assets::Clip("tower_pull");
  sound.Sound_BombSupport = Assets::Clip("bomb_strike");
  return sound;
}

}  // namespace content
