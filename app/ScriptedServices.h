#pragma once

#include <memory>

#include "platform/Settings.h"

namespace engine {
class Engine;
class ScenarioRunner;
}  // namespace engine

namespace vornhold {

namespace platform {
class PlayerPlatform;
class ScriptedPlatform;
}  // namespace platform

// The outside services of one run of the game and the settings they read,
// registered with the engine for as long as this lives (create it before the
// first scene loads, destroy it before the engine). Headless runs use the
// scripted services, which a scenario steers with its `ads` and `leaderboard`
// commands; a player's run uses the desktop's (or, in the browser, the page's).
class ScriptedServices {
 public:
  enum class Kind { Scripted, Desktop };

  ScriptedServices(engine::Engine& engine, platform::Settings settings, Kind kind);
  ~ScriptedServices();
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  // The scenario commands and the "ads" and "leaderboard" dump sections; the
  // desktop services add nothing.
  void AddTo(engine::ScenarioRunner& runner);

  const platform::Settings& settings() const { return settings_; }
  platform::ScriptedPlatform* scripted() const { return scripted_.get(); }

 private:
  engine::Engine* engine_;
  platform::Settings settings_;
  std::unique_ptr<platform::ScriptedPlatform> scripted_;
  std::unique_ptr<platform::PlayerPlatform> player_;
};

}  // namespace vornhold
