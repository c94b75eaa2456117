#include <gtest/gtest.h>

#include <memory>

#include "content/Game.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "frontend/SelectLevel.h"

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

// Pressing a level on the map starts its ground on the ground worker, while
// the player chooses a grade and towers, and paints no other level's.
TEST(MenuScene, ALevelPressedOnTheMapHasItsGroundPaintedAhead) {
  engine::ProgressStore store;
  store.SetInt("CountLevelPass", 2);
  engine::Engine engine;
  engine.SetStore(store);
  const auto data =
      std::make_shared<const content::GameData>(content::LoadGameData(VH_SOURCE_DIR "/data"));
  content::RegisterGame(engine, data);
  const auto presentation = content::Presentation::Build(*data);
  presentation->Install(engine);
  engine.LoadSceneNow(0);
  engine.Tick();
  // The map is hidden behind the title until Start is pressed.
  const auto* select = static_cast<const vornhold::SelectLevel*>(
      engine.FindComponentByTypeName(vornhold::SelectLevel::kTypeName, true));
  ASSERT_NE(select, nullptr);
  ASSERT_GE(select->btn_Level.size(), 3u);
  select->btn_Level[1]->onClick.Invoke();
  presentation->FinishGroundWork();
  EXPECT_TRUE(presentation->sprites.IsMade("battlefield/02"));
  EXPECT_FALSE(presentation->sprites.IsMade("battlefield/03"));
  EXPECT_FALSE(presentation->sprites.IsMade("battlefield/01")) << "nothing was drawn";
}

}  // namespace
