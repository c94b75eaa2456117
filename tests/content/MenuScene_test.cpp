#include <gtest/gtest.h>

#include <memory>

#include "content/Game.h"
#include "content/GameData.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace {

// The very first launch: the menu scene as the game builds it, on a store
// that has never seen the game. The first-run values are written before the
// music is chosen, so the new player hears the menu's music at once.
TEST(MenuScene, TheFirstLaunchPlaysTheMenuMusic) {
  engine::ProgressStore store;
  engine::Engine engine;
  engine.SetStore(store);
  content::RegisterGame(engine, std::make_shared<const content::GameData>(
                                    content::LoadGameData(VH_SOURCE_DIR "/data")));
  engine.LoadSceneNow(0);
  engine.Tick();
  EXPECT_EQ(store.GetInt("Music"), 1);
  const vornhold::SoundManager* sound = vornhold::SoundManager::instance.get();
  ASSERT_NE(sound, nullptr);
  const engine::AudioSource* music = sound->musicSource.get();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->isPlaying());
  EXPECT_EQ(music->playingClip()->name, "music/map");
}

}  // namespace
