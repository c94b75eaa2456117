/*
 * Pairs each clip name with a function that renders it, and runs those functions one at a time or
 * all together. The name does double duty as lookup key and as part of the random seed, so both
 * routes give a clip the same generator. Finished clips are kept in a sorted map that Find and
 * Names read.
 */
#include "content/audio/SoundLibrary.h"

#include <functional>
#include <future>
#include <map>
#include <utility>

#include "content/audio/BattleMusic.h"
#include "content/audio/EnemySounds.h"
#include "content/audio/EventSounds.h"
#include "content/audio/MapMusic.h"
#include "content/audio/Rng.h"
#include "content/audio/TowerSounds.h"
#include "content/audio/UiSounds.h"

namespace content {
namespace {

using audio::Rng;
using Recipe = std::function<engine::Pcm(Rng&)>;

// Names must be unique, as the maps filled from this list keep only the first of two equal names.
// Renaming a clip also changes its seed, and with it any random detail in its sound.
std::vector<std::pair<std::string, Recipe>> Recipes() {
  std::vector<std::pair<std::string, Recipe>> recipes = {
      {"click", audio::SynthClick},
      {"scroll_click", audio::SynthScrollClick},
      {"coin_taken", audio::SynthCoinTaken},
      {"sell", audio::SynthSell},
      {"upgrade", audio::SynthUpgrade},
      {"build", audio::SynthBuild},
      {"gate_close", audio::SynthGateClose},
      {"gate_open", audio::SynthGateOpen},
      {"refused", audio::SynthRefused},
      {"camera_shutter", audio::SynthCameraShutter},
      {"victory", audio::SynthVictory},
      {"defeat", audio::SynthDefeat},
      {"wave_warning", audio::SynthWaveWarning},
      {"tower_pull", audio::SynthTowerPull},
      {"bomb_strike", audio::SynthBombStrike},
      {"base_reached", audio::SynthBaseReached},
      {"shot/electric", audio::SynthElectricShot},
      {"music/map", audio::SynthMapMusic},
      {"music/battle", audio::SynthBattleMusic},
  };
  for (int kind = 1; kind <= audio::kEnemyKinds; ++kind) {
    for (int i = 0; i < audio::kDeathVariants; ++i) {
      // The lambda copies kind and i, because it is called long after the loop has ended.
      recipes.emplace_back("death/" + std::to_string(kind) + "/" + std::to_string(i),
                           [kind, i](Rng& rng) { return audio::SynthDeath(kind, i, rng); });
    }
  }
  // Kinds come from a list with gaps, so the names run "shot/1/0", "shot/1/1", "shot/3/0" and so
  // on.
  for (int kind : audio::kShootingTowerKinds) {
    for (int i = 0; i < audio::kShotVariants; ++i) {
      recipes.emplace_back("shot/" + std::to_string(kind) + "/" + std::to_string(i),
                           [kind, i](Rng& rng) { return audio::SynthShot(kind, i, rng); });
    }
  }
  for (int kind : audio::kPulseTowerKinds) {
    recipes.emplace_back("pulse/" + std::to_string(kind),
                         [kind](Rng& rng) { return audio::SynthPulse(kind, rng); });
  }
  return recipes;
}

using RecipeMap = std::map<std::string, Recipe, std::less<>>;

const RecipeMap& RecipesByName() {
  // Built on the first call and shared afterwards; the language makes this initialisation happen
  // once even if threads race to it. The transparent comparison lets a string_view be looked up
  // without making a string.
  static const RecipeMap recipes = [] {
    RecipeMap map;
    for (auto& [name, recipe] : Recipes()) map.emplace(std::move(name), std::move(recipe));
    return map;
  }();
  return recipes;
}

}  // namespace

bool SoundLibrary::Synthesize(std::string_view name, uint32_t seed, engine::Pcm& out) {
  const RecipeMap& recipes = RecipesByName();
  const auto it = recipes.find(name);
  // An unknown name leaves `out` untouched.
  if (it == recipes.end()) return false;
  Rng rng = Rng::ForClip(seed, it->first);
  out = it->second(rng);
  return true;
}

std::vector<std::string> SoundLibrary::AllNames() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : RecipesByName()) names.push_back(name);
  return names;
}

SoundLibrary SoundLibrary::SynthesizeAll(uint32_t seed) {
  // Each clip draws from its own generator seeded by its name, so clips are
  // independent and the two music loops, which cost the most, can render on
  // their own threads while the effects render on this one; the result is
  // the same as rendering everything in order.
  SoundLibrary library;
  // Each call makes its own generator and captures only the seed, so calls on several threads
  // share no changing state.
  const auto render = [seed](const std::string& name, const Recipe& recipe) {
    Rng rng = Rng::ForClip(seed, name);
    return recipe(rng);
  };
  std::vector<std::pair<std::string, std::future<engine::Pcm>>> music;
  for (auto& [name, recipe] : Recipes()) {
    if (name.starts_with("music/")) {
      // std::async copies the name and the recipe into the task. That matters because the list
      // from Recipes() is destroyed when the loop ends, possibly while the music is still
      // rendering.
      music.emplace_back(name, std::async(std::launch::async, render, name, recipe));
    } else {
      library.clips_.emplace(name, render(name, recipe));
    }
  }
  // Waiting only after the loop is what lets the effects and the music overlap. get() also
  // rethrows whatever a music recipe threw, and clips_ is filled by this thread alone, so it needs
  // no lock.
  for (auto& [name, pcm] : music) library.clips_.emplace(name, pcm.get());
  return library;
}

// The pointer leads into the map, so it must not be used after the library is gone.
const engine::Pcm* SoundLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, pcm] : clips_) names.push_back(name);
  return names;
}

}  // namespace content
