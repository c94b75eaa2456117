#include "platform/ScriptedPlatform.h"

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "platform/Settings.h"

namespace vornhold::platform {

namespace {

using Args = engine::ScenarioRunner::Args;

bool OnOff(const std::string& word, const char* on, const char* off, const char* usage) {
  if (word == on) return true;
  if (word == off) return false;
  engine::ScenarioRunner::Usage(std::string("usage: ") + usage);
}

ShowResult ParseResult(const std::string& word) {
  if (word == "finished") return ShowResult::Finished;
  if (word == "skipped") return ShowResult::Skipped;
  if (word == "failed") return ShowResult::Failed;
  engine::ScenarioRunner::Usage("usage: ads next finished|skipped|failed");
}

nlohmann::json Optional(const std::optional<ShowResult>& result) {
  return result ? nlohmann::json(std::string(ToString(*result))) : nlohmann::json("open");
}

}  // namespace

ScriptedPlatform::ScriptedPlatform(engine::Engine& engine)
    : engine_(&engine), queue_(engine), video_(queue_), banner_(queue_), leaderboards_(queue_) {
  engine.SetService<RewardedVideoAds>(&video_);
  engine.SetService<BannerAds>(&banner_);
  engine.SetService<Leaderboards>(&leaderboards_);
  engine.SetService<ShareSheet>(&share_);
}

ScriptedPlatform::~ScriptedPlatform() {
  engine_->SetService<RewardedVideoAds>(nullptr);
  engine_->SetService<BannerAds>(nullptr);
  engine_->SetService<Leaderboards>(nullptr);
  engine_->SetService<ShareSheet>(nullptr);
}

void ScriptedPlatform::AddTo(engine::ScenarioRunner& runner) {
  runner.AddCommand("ads", [this](const Args& a) {
    const char* usage =
        "ads ready PLACEMENT true|false | ads next finished|skipped|failed | "
        "ads interstitial ok|fail";
    if (a.size() == 4 && a[1] == "ready") {
      video_.SetReady(a[2], OnOff(a[3], "true", "false", "ads ready PLACEMENT true|false"));
    } else if (a.size() == 3 && a[1] == "next") {
      video_.Answer(ParseResult(a[2]));
    } else if (a.size() == 3 && a[1] == "interstitial") {
      banner_.SetLoadsFail(!OnOff(a[2], "ok", "fail", "ads interstitial ok|fail"));
    } else {
      engine::ScenarioRunner::Usage(std::string("usage: ") + usage);
    }
  });
  runner.AddCommand("leaderboard", [this](const Args& a) {
    if (a.size() != 3 || a[1] != "auth")
      engine::ScenarioRunner::Usage("usage: leaderboard auth ok|fail");
    leaderboards_.Answer(OnOff(a[2], "ok", "fail", "leaderboard auth ok|fail"));
  });
  runner.AddDumpSection("ads", [this] { return DumpAds(); });
  runner.AddDumpSection("leaderboard", [this] { return DumpLeaderboard(); });
  runner.AddDumpSection("shares", [this] { return share_.Dump(); });
}

nlohmann::json ScriptedPlatform::DumpAds() const {
  nlohmann::json shown = nlohmann::json::array();
  for (const auto& s : video_.shown())
    shown.push_back({{"requested", s.requested},
                     {"placement", s.placement},
                     {"ready", s.wasReady},
                     {"result", Optional(s.result)}});
  nlohmann::json initializations = nlohmann::json::array();
  for (const auto& i : video_.initializations())
    initializations.push_back({{"gameId", Redacted(i.gameId)}, {"testMode", i.testMode}});
  nlohmann::json answers = nlohmann::json::array();
  for (ShowResult r : video_.answersWaiting()) answers.push_back(std::string(ToString(r)));
  nlohmann::json interstitials = nlohmann::json::array();
  nlohmann::json banners = nlohmann::json::array();
  for (const auto& r : banner_.records()) {
    nlohmann::json entry = {{"adUnit", Redacted(r->adUnitId)},
                            {"loads", r->loads},
                            {"loaded", r->loaded},
                            {"shows", r->shows},
                            {"destroyed", r->destroyed}};
    (r->kind == ScriptedBannerAds::Record::Kind::Interstitial ? interstitials : banners)
        .push_back(std::move(entry));
  }
  return {
      {"ready", video_.readiness()}, {"initializations", initializations}, {"shown", shown},
      {"answersWaiting", answers},   {"interstitials", interstitials},     {"banners", banners}};
}

nlohmann::json ScriptedPlatform::DumpLeaderboard() const {
  nlohmann::json posted = nlohmann::json::array();
  for (const auto& p : leaderboards_.posted())
    posted.push_back({{"board", p.boardId}, {"score", p.score}, {"accepted", p.accepted}});
  nlohmann::json signIns = nlohmann::json::array();
  for (const auto& s : leaderboards_.signIns())
    signIns.push_back(s ? nlohmann::json(*s ? "ok" : "fail") : nlohmann::json("waiting"));
  return {{"signedIn", leaderboards_.IsAuthenticated()},
          {"signIns", signIns},
          {"posted", posted},
          {"screensShown", leaderboards_.screensShown()},
          {"signOuts", leaderboards_.signOuts()}};
}

}  // namespace vornhold::platform
