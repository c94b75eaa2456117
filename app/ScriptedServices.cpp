/*
 * Registers the settings with the engine, then opens one of two platforms by kind: the scripted
 * one or the player's. The one not chosen stays null, so AddTo does nothing in a player's run.
 */
#include "app/ScriptedServices.h"

#include "engine/loop/Engine.h"
#include "engine/store/DataDir.h"
#include "platform/PlayerPlatform.h"
#include "platform/ScriptedPlatform.h"

namespace vornhold {

ScriptedServices::ScriptedServices(engine::Engine& engine, platform::Settings settings, Kind kind)
    : engine_(&engine), settings_(std::move(settings)) {
  // Registered first: the scene builders read the identifiers from it.
  engine.SetService<platform::Settings>(&settings_);
  if (kind == Kind::Scripted) {
    scripted_ = std::make_unique<platform::ScriptedPlatform>(engine);
  } else {
    player_ = platform::OpenPlayerPlatform(
        engine, settings_,
        engine::DataDirectory() / platform::PlayerPlatform::kLeaderboardFileName);
  }
}

ScriptedServices::~ScriptedServices() {
  // Both platforms go before the settings are withdrawn, so their destructors still run with the
  // settings registered.
  scripted_.reset();
  player_.reset();
  engine_->SetService<platform::Settings>(nullptr);
}

void ScriptedServices::AddTo(engine::ScenarioRunner& runner) {
  if (scripted_) scripted_->AddTo(runner);
}

}  // namespace vornhold
