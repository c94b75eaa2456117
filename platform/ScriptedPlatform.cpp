/*
 * Registers scripted services with the engine and lets a scenario steer them and read back what
 * the game did. Command words are checked here and turned into calls such as Answer, Queue or
 * SetReady, while the engine holds the same objects under their interface types. The ad,
 * leaderboard and HTTPS services share one ServiceQueue, which delays their answers to a later
 * frame. The dump methods only read the records the services keep, so a dump changes nothing.
 */
#include "platform/ScriptedPlatform.h"

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "platform/Settings.h"

namespace vornhold::platform {

namespace {

using Args = engine::ScenarioRunner::Args;

// The match is exact: with "ok" and "fail" as the words, "OK" is a usage error. No value follows
// the Usage call here or in ParseResult, so both depend on Usage not returning.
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

// A video that has no result yet is dumped as "open", which keeps it apart from one that failed.
nlohmann::json Optional(const std::optional<ShowResult>& result) {
  return result ? nlohmann::json(std::string(ToString(*result))) : nlohmann::json("open");
}

// The sizes count the command word at a[0], so "net reply hi x3" has four arguments.
void NetCommand(ScriptedHttpsClient& https, const Args& a) {
  using Answer = ScriptedHttpsClient::Answer;
  const char* usage = "usage: net time \"DATE/TIME\" | net reply TEXT [xN] | net fail | net hang";
  if (a.size() == 3 && a[1] == "time") {
    https.SetClock(a[2]);
  } else if ((a.size() == 3 || a.size() == 4) && a[1] == "reply") {
    size_t times = 1;
    if (a.size() == 4) {
      // Up to a trillion: far past the bound with any text, and no overflow below.
      if (a[3].size() < 2 || a[3].size() > 13 || a[3][0] != 'x' ||
          a[3].find_first_not_of("0123456789", 1) != std::string::npos)
        engine::ScenarioRunner::Usage(usage);
      // The check above leaves an x and one to twelve digits, so stoull can neither throw nor
      // overflow; the largest count is 999999999999. "x0" passes and gives an empty body.
      times = std::stoull(a[3].substr(1));
    }
    // The answer carries the full length even when its body is cut. "ab" with x3 gives bytes 6 and
    // the body "ababab"; a product over the bound stays whole in bytes, while the body stops one
    // byte past kMaxReplyBytes.
    Answer answer{Answer::Kind::Body, {}, a[2].size() * times};
    // Only what the game could be handed is built; the rest of a body over the bound cannot
    // change that it fails.
    const size_t kept = std::min(answer.bytes, HttpsClient::kMaxReplyBytes + 1);
    // With an empty TEXT the product is 0, so kept is 0 and the loop below never starts. Otherwise
    // each pass adds at least one byte, and the last one is cut to fit.
    answer.body.reserve(kept);
    while (answer.body.size() < kept) answer.body.append(a[2], 0, kept - answer.body.size());
    https.Queue(std::move(answer));
  } else if (a.size() == 2 && a[1] == "fail") {
    https.Queue({Answer::Kind::Fail, {}});
  } else if (a.size() == 2 && a[1] == "hang") {
    https.Queue({Answer::Kind::Hang, {}});
  } else {
    engine::ScenarioRunner::Usage(usage);
  }
}

nlohmann::json AnswerJson(const ScriptedHttpsClient::Answer& answer) {
  using Kind = ScriptedHttpsClient::Answer::Kind;
  if (answer.kind == Kind::Fail) return "fail";
  if (answer.kind == Kind::Hang) return "hang";
  // A long body is shown by its start and its length.
  constexpr size_t kShown = 64;
  if (answer.length() <= kShown) return {{"body", answer.body}};
  // A body of 100 bytes is shown as its first 64 and "...", with bytes 100. The number is the
  // declared length, which can be greater than the text that was kept.
  return {{"body", answer.body.substr(0, kShown) + "..."}, {"bytes", answer.length()}};
}

}  // namespace

// The services keep a pointer to queue_, which is declared ahead of them in the class, so it is
// built before them and destroyed after them. Moving it below them in the class would break that.
ScriptedPlatform::ScriptedPlatform(engine::Engine& engine)
    : engine_(&engine),
      queue_(engine),
      video_(queue_),
      banner_(queue_),
      leaderboards_(queue_),
      https_(queue_),
      notifications_(engine) {
  engine.SetService<RewardedVideoAds>(&video_);
  engine.SetService<BannerAds>(&banner_);
  engine.SetService<Leaderboards>(&leaderboards_);
  engine.SetService<ShareSheet>(&share_);
  engine.SetService<HttpsClient>(&https_);
  engine.SetService<LocalNotifications>(&notifications_);
}

// This body runs before the members are destroyed, so the engine loses its pointers while the
// services still exist. The engine itself has to be alive at this point.
ScriptedPlatform::~ScriptedPlatform() {
  engine_->SetService<RewardedVideoAds>(nullptr);
  engine_->SetService<BannerAds>(nullptr);
  engine_->SetService<Leaderboards>(nullptr);
  engine_->SetService<ShareSheet>(nullptr);
  engine_->SetService<HttpsClient>(nullptr);
  engine_->SetService<LocalNotifications>(nullptr);
}

// The commands and dump sections capture this, so the runner must not call them once this object
// is gone.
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
      // The flag is turned round: "ok" makes OnOff return true, which has to become fail = false.
      // Banner loads obey the same switch.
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
  runner.AddCommand("net", [this](const Args& a) { NetCommand(https_, a); });
  runner.AddDumpSection("ads", [this] { return DumpAds(); });
  runner.AddDumpSection("leaderboard", [this] { return DumpLeaderboard(); });
  runner.AddDumpSection("shares", [this] { return share_.Dump(); });
  runner.AddDumpSection("net", [this] { return DumpNet(); });
  runner.AddDumpSection("notifications", [this] { return DumpNotifications(); });
}

// Game and ad unit ids pass through Redacted, so the dump shows no more than their last four
// characters. Placement names are written in full.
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
  // Interstitials and banners share one list of records. The conditional below picks the array by
  // kind and keeps the recorded order within each.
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
  // Three states come from an optional bool: empty is "waiting", true is "ok" and false is "fail".
  // The outer test must come first, since the inner one reads the value.
  for (const auto& s : leaderboards_.signIns())
    signIns.push_back(s ? nlohmann::json(*s ? "ok" : "fail") : nlohmann::json("waiting"));
  return {{"signedIn", leaderboards_.IsAuthenticated()},
          {"signIns", signIns},
          {"posted", posted},
          {"screensShown", leaderboards_.screensShown()},
          {"signOuts", leaderboards_.signOuts()}};
}

// A request settled with a hang shows "hang" and one without an answer yet shows "waiting", though
// the game hears nothing in either case. An unset clock is dumped as null.
nlohmann::json ScriptedPlatform::DumpNet() const {
  nlohmann::json requests = nlohmann::json::array();
  for (const auto& r : https_.requests())
    requests.push_back({{"url", r.url},
                        {"frame", r.frame},
                        {"answer", r.answer ? AnswerJson(*r.answer) : nlohmann::json("waiting")}});
  nlohmann::json answers = nlohmann::json::array();
  for (const auto& answer : https_.answersWaiting()) answers.push_back(AnswerJson(answer));
  return {{"clock", https_.clock() ? nlohmann::json(*https_.clock()) : nlohmann::json(nullptr)},
          {"requests", requests},
          {"answersWaiting", answers}};
}

nlohmann::json ScriptedPlatform::DumpNotifications() const {
  nlohmann::json scheduled = nlohmann::json::array();
  // Each entry puts the recorded frame next to the request's own fields. The color is a list in
  // the order red, green, blue, alpha.
  for (const auto& s : notifications_.scheduled()) {
    const NotificationRequest& r = s.request;
    scheduled.push_back({{"frame", s.frame},
                         {"id", r.id},
                         {"delayMs", r.delayMs},
                         {"title", r.title},
                         {"text", r.text},
                         {"color", {r.red, r.green, r.blue, r.alpha}},
                         {"sound", r.sound},
                         {"vibrate", r.vibrate},
                         {"lights", r.lights},
                         {"largeIcon", r.largeIcon},
                         {"customSound", r.customSound},
                         {"channel", r.channel}});
  }
  return {{"clears", notifications_.clears()}, {"scheduled", scheduled}};
}

}  // namespace vornhold::platform
