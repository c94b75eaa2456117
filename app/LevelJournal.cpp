/*
 * Records levels as a start state plus the input of each tick, and plays such journals back to
 * continue a level, to learn its outcome or to watch it. mode_ decides what the engine's callbacks
 * do: OnSceneBuild opens and closes recordings or restores a journal's start, OnTickInput records
 * or feeds input, and OnTickEnd looks for the outcome. A recording lasts until the next scene is
 * built, when its file is kept as a replay or deleted. Continue, Watch and StopWatching put their
 * scene changes off with BetweenTicks.
 */
#include "app/LevelJournal.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstring>
#include <ctime>

#include "battle/GameManagerBehavior.h"
#include "core/StoreKeys.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/journal/StartState.h"
#include "engine/locale/Catalogue.h"
#include "engine/loop/Engine.h"
#include "engine/store/FileIo.h"
#include "flow/NextSceneAnimation.h"
#include "platform/Vibration.h"
#include "services/DataManager.h"

namespace app {

namespace {

using engine::journal::JournalWriter;

// Pointer ids of the player's own input while a replay plays: apart from the replay's, so that
// the two never share a gesture.
constexpr int kViewerPointers = 1000;

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Ordinary levels count each wave they release in the store; timed levels count none, and their
// level state's wave moves instead. Either change is a wave begun.
std::pair<int32_t, int32_t> WavesSeen(engine::Engine& engine) {
  // The two numbers are compared only with an earlier pair, so a missing manager can simply count
  // as wave 0.
  const auto* gm = engine.FindObjectOfType<vornhold::GameManagerBehavior>();
  return {engine.store().GetInt(vornhold::keys::kWavesPass), gm ? gm->Wave() : 0};
}

int TicksPerSecond(const engine::Engine& engine) {
  // Rounding absorbs the error of a step such as 1/60 s, which gives 60. A step longer than two
  // seconds would round to 0, so the result is held at 1 or more.
  return std::max(1, static_cast<int>(std::lround(1.0 / engine.time().stepSeconds)));
}

// The gates' shield still stands over the first tick of a level reached through them; a level
// built again must have it too, or a touch in that tick would land elsewhere.
bool ShieldUp() {
  const vornhold::NextSceneAnimation* canvas = vornhold::NextSceneAnimation::Instance.get();
  return canvas && canvas->inputShield && canvas->inputShield->activeSelf();
}

void SetShield(bool up) {
  vornhold::NextSceneAnimation* canvas = vornhold::NextSceneAnimation::Instance.get();
  if (canvas && canvas->inputShield) canvas->inputShield->SetActive(up);
}

// The counters the persistent DataManager keeps read from the store in use.
void RereadCounters() {
  if (vornhold::DataManager* data = vornhold::DataManager::Instance()) {
    data->ResetCheckTut();
    data->ResetCheckAds();
    data->ResetCheckIsFreeAds();
  }
}

// A level played back out of sight: nothing is drawn, heard or felt until it hands over; then
// the music that plays in the model is started on the device.
class Unseen {
 public:
  // The members take the current presenter and services before the body clears them. The object
  // must not outlive the catching up, since its destructor is what gives picture, sound and
  // vibration back.
  explicit Unseen(engine::Engine& engine)
      : engine_(engine),
        presenter_(engine.presenter()),
        audio_(engine.service<engine::AudioBackend>()),
        vibration_(engine.service<vornhold::platform::Vibration>()) {
    engine.SetPresenter(nullptr);
    engine.SetService<engine::AudioBackend>(nullptr);
    engine.SetService<vornhold::platform::Vibration>(nullptr);
  }
  ~Unseen() {
    engine_.SetPresenter(presenter_);
    engine_.SetService<engine::AudioBackend>(audio_);
    engine_.SetService<vornhold::platform::Vibration>(vibration_);
    if (!audio_) return;
    // The services are back by now, so OnPlay reaches the real device. Sources that do not loop
    // are left alone: their sounds began during the unseen part.
    for (engine::AudioSource* source : engine_.FindObjectsOfType<engine::AudioSource>())
      if (source->isPlaying() && source->loop) audio_->OnPlay(*source);
  }
  Unseen(const Unseen&) = delete;
  Unseen& operator=(const Unseen&) = delete;

 private:
  engine::Engine& engine_;
  engine::Engine::Presenter* presenter_;
  engine::AudioBackend* audio_;
  vornhold::platform::Vibration* vibration_;
};

// Walks both maps in step, which relies on equal maps having the same order. Floats are compared
// by their bits, so a NaN equals an identical NaN, while 0.0 and -0.0 count as different.
bool SameEntries(const engine::ProgressStore::EntryMap& a,
                 const engine::ProgressStore::EntryMap& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || i->second.kind != j->second.kind) return false;
    const auto& x = i->second;
    const auto& y = j->second;
    if (x.i != y.i || x.s != y.s || std::memcmp(&x.f, &y.f, sizeof x.f) != 0) return false;
  }
  return true;
}

}  // namespace

namespace {

// Called from the constructor's initialiser list, so lock_ must be constructed before shelf_. An
// empty path, from a missing store file or a lock that was not obtained, means playing without a
// journal.
std::filesystem::path Locked(const std::filesystem::path& storeFile, engine::FileLock& lock) {
  if (storeFile.empty()) return {};
  std::string error;
  if (engine::FileLock::Acquire(storeFile, lock, error) == engine::FileLock::Outcome::Held)
    return storeFile;
  spdlog::warn("Levels are played without a journal: {}", error);
  return {};
}

}  // namespace

LevelJournal::LevelJournal(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), shelf_(Locked(options_.storeFile, lock_)) {
  // The left journal is examined before the observer is added, so no scene build can start a
  // recording over it first.
  ExamineLeftJournal();
  engine_.AddTickObserver(*this);
}

LevelJournal::~LevelJournal() {
  engine_.RemoveTickObserver(*this);
  // No end line is written here. That is how ExamineLeftJournal tells, on the next run, a level
  // that was interrupted from one that was finished.
  if (mode_ == Mode::Recording && recorder_) {
    recorder_->Sync();
    spdlog::info("Level {} left unfinished at tick {}; it can be continued", level_.level,
                 recorder_->tick());
  }
  // The engine is using viewStore_, which dies with this object, so it must be given the player's
  // store again.
  if (mode_ == Mode::Watching && playerStore_) {
    engine_.SetStore(*playerStore_);
    engine_.eventSystem().SetOverlay(nullptr);
  }
}

// --- what an earlier run left ---------------------------------------------------------------

void LevelJournal::ExamineLeftJournal() {
  // A journal found here has one of three fates: refused, it is moved aside with a notice; ended,
  // its replay is kept if it has an outcome; otherwise it waits in left_ for Continue or Discard.
  std::error_code ec;
  if (!shelf_.enabled() || !std::filesystem::exists(shelf_.journal(), ec)) return;
  LoadedJournal loaded = LoadJournal(shelf_.journal(), options_.stamp, engine_, /*strict=*/false);
  if (!loaded.refusal.empty()) return KeepAside(std::move(loaded.refusal));
  if (loaded.journal.ended) {
    // The level was over and left; only keeping its replay was cut short.
    std::string error;
    if (loaded.journal.outcome) lastReplay_ = shelf_.Keep(loaded.level, loaded.date, error);
    if (!error.empty()) spdlog::warn("The last replay could not be kept: {}", error);
    std::filesystem::remove(shelf_.journal(), ec);
    return;
  }
  spdlog::info("Level {} was left unfinished at tick {}; the title offers to continue it",
               loaded.level, loaded.journal.lastTick);
  left_ = std::move(loaded);
}

// Moves the journal out of the path the next recording will write to, and leaves the explanation
// in notice_ for the caller to return. If the move fails, the notice gives only the reason and the
// log adds the error. Either way the level is no longer on offer.
void LevelJournal::KeepAside(engine::Message why) {
  std::string error;
  const auto kept = engine::MoveAside(shelf_.journal(), error, "kept");
  notice_ = kept ? engine::Tr("{0}; it was kept as {1}", std::move(why),
                              engine::Message::Name(kept->filename().string()))
                 : std::move(why);
  spdlog::warn("The level left unfinished is not continued: {}{}",
               notice_.Render(engine::Catalogue()), error.empty() ? "" : " (" + error + ")");
  left_.reset();
  storeAtOffer_.reset();
}

std::optional<vornhold::UnfinishedLevel> LevelJournal::Unfinished() const {
  // Nothing is offered while a level is being recorded or played back, even if left_ is set.
  if (!left_ || mode_ != Mode::Idle) return std::nullopt;
  return vornhold::UnfinishedLevel{left_->level, left_->grade};
}

engine::Message LevelJournal::StoreChangedSince() const {
  // An empty message means the level may be continued. Until OnTickEnd has taken its snapshot
  // there is nothing to compare with, and the store counts as unchanged.
  if (!storeAtOffer_ || SameEntries(*storeAtOffer_, engine_.store().Entries())) return {};
  return engine::Tr(
      "Level {0} can no longer be continued: the progress changed since it was left, and "
      "continuing would undo that",
      left_->level);
}

engine::Message LevelJournal::Continue() {
  // Returns an empty message once the continuation is scheduled, otherwise the reason to show. The
  // start is checked before anything is changed, so a damaged journal leaves the running game as
  // it was.
  if (!left_ || mode_ != Mode::Idle) return engine::Tr("There is no level to continue");
  if (engine::Message changed = StoreChangedSince(); !changed.empty()) {
    KeepAside(std::move(changed));
    return notice_;
  }
  std::string error;
  if (!engine::journal::CheckStart(engine_, left_->journal.header["start"], error)) {
    KeepAside(engine::Tr("the journal of level {0} is damaged ({1})", left_->level,
                         engine::Message::Name(error)));
    return notice_;
  }
  engine_.BetweenTicks([this] { RunContinue(); });
  return {};
}

void LevelJournal::Discard() {
  // Unlike KeepAside, this deletes the journal for good.
  if (!left_) return;
  std::error_code ec;
  std::filesystem::remove(shelf_.journal(), ec);
  spdlog::info("The unfinished level {} was discarded", left_->level);
  left_.reset();
  storeAtOffer_.reset();
}

// --- recording --------------------------------------------------------------------------------

bool LevelJournal::IsLevel(int buildIndex) const {
  // Index 0 is the title, which the playback code loads by that number; other scenes count as
  // levels by the prefix of their name.
  return buildIndex >= 1 && engine_.sceneManager().NameOf(buildIndex).starts_with("Level");
}

void LevelJournal::BeginRecording(std::string_view name, int buildIndex) {
  // Runs while the level's scene is being built. Each early return leaves mode_ idle, so the level
  // is still played, only without a journal.
  if (!shelf_.enabled()) return;
  if (left_) {
    spdlog::info("Level {} was not continued; a new level's journal takes its place", left_->level);
    left_.reset();
    storeAtOffer_.reset();
  }
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(shelf_.journal().parent_path(), ec);
  writer_ = JournalWriter::Create(shelf_.journal(), error);
  if (!writer_) {
    spdlog::warn("Level {} is played without a journal: {}", buildIndex, error);
    return;
  }
  engine::ProgressStore& store = engine_.store();
  level_ = Level{};
  level_.level = buildIndex;
  level_.grade = store.GetInt(vornhold::keys::kGrade);
  level_.buildIndex = buildIndex;
  level_.date = LocalDate();
  // Kills and frames are running totals, so their values now are handed to ReadOutcome as the
  // level's starting point.
  level_.killsBefore = store.GetInt(vornhold::keys::kCountAllEnemiesIsKilled);
  level_.framesBefore = engine_.time().frameCount;
  level_.built = true;
  const nlohmann::json header = {{"game", "vornhold"},
                                 {"format", 1},
                                 {"version", options_.stamp.version},
                                 {"data", options_.stamp.dataHash},
                                 {"level", level_.level},
                                 {"grade", level_.grade},
                                 {"scene", std::string(name)},
                                 {"buildIndex", buildIndex},
                                 {"date", level_.date},
                                 {"services", options_.services},
                                 {"shield", ShieldUp()},
                                 {"parts", CaptureParts()},
                                 {"start", engine::journal::CaptureStart(engine_)}};
  // The header is written and synced before any input, because ticks cannot be played back without
  // the start they belong to.
  writer_->Add(engine::journal::HeaderLine(header));
  writer_->Sync();
  recorder_ = std::make_unique<engine::journal::InputRecorder>(
      *writer_, 0, engine::journal::WindowSize{engine_.windowWidth(), engine_.windowHeight()},
      TicksPerSecond(engine_));
  // Taken now so that the first tick does not mistake the existing counts for a new wave.
  waves_ = WavesSeen(engine_);
  mode_ = Mode::Recording;
}

void LevelJournal::EndRecording() {
  // Does something only after a continued level, whose journal had replaced parts such as the key
  // bindings. The player's own come back here.
  PutBackOwnParts();
  const bool over = level_.outcomeKnown;
  if (over) {
    // The end line marks the level as over and left. If the program stops before Keep has
    // finished, ExamineLeftJournal finds this line and keeps the replay then.
    recorder_->AddLine(engine::journal::EndLine(recorder_->tick()));
    recorder_->Sync();
  }
  // The recorder holds a reference to the writer, so it goes first; both are gone before the file
  // is removed or kept.
  recorder_.reset();
  writer_.reset();
  mode_ = Mode::Idle;
  std::error_code ec;
  if (!over) {
    // Left by choice (Exit, Replay): there is nothing to continue or to watch.
    std::filesystem::remove(shelf_.journal(), ec);
    return;
  }
  std::string error;
  lastReplay_ = shelf_.Keep(level_.level, level_.date, error);
  if (lastReplay_.empty())
    spdlog::warn("The replay of level {} could not be kept: {}", level_.level, error);
  else
    spdlog::info("Level {} kept as the replay {}", level_.level, lastReplay_.string());
}

void LevelJournal::CheckOutcome(long long ticks) {
  // The first outcome found stands; later calls change nothing. `ticks` is the number of ticks
  // played so far, not the index of the current one.
  if (level_.outcomeKnown) return;
  level_.outcome = ReadOutcome(engine_, level_.level, level_.grade, level_.killsBefore,
                               level_.framesBefore, ticks);
  level_.outcomeKnown = level_.outcome.has_value();
}

long long LevelJournal::recordedBytes() const {
  // -1 means that no journal is open, as distinct from one with no bytes yet.
  return writer_ ? static_cast<long long>(writer_->bytes()) : -1;
}

// --- the loop ---------------------------------------------------------------------------------

void LevelJournal::OnSceneBuild(engine::Engine&, std::string_view name, int buildIndex) {
  switch (mode_) {
    case Mode::Recording:
      // Leaving one level straight for another, or playing it again, closes the old journal and
      // then falls through to open the new one.
      EndRecording();
      [[fallthrough]];
    case Mode::Idle:
      if (IsLevel(buildIndex)) BeginRecording(name, buildIndex);
      return;
    case Mode::CatchingUp:
    case Mode::Watching:
      // During playback the first build of the journal's scene is the level itself. Scenes built
      // before it are ignored, and any built after it means the level was left.
      if (!level_.built && buildIndex == level_.buildIndex) {
        StartLevelFromJournal();
      } else if (level_.built) {
        ending_ = true;  // the level played back was left
      }
      return;
  }
}

void LevelJournal::OnTickInput(engine::Engine& engine) {
  switch (mode_) {
    case Mode::Idle:
      return;
    case Mode::Recording:
      recorder_->BeginTick(engine);
      return;
    case Mode::CatchingUp:
      // The live input PlayTick returns is dropped here: what the player presses during catching
      // up belongs to no recorded tick.
      playback_->PlayTick(engine);
      return;
    case Mode::Watching: {
      // With the replay held or finished no recorded tick is played, but the player's input must
      // still reach the controls, or nobody could resume or leave.
      if (engine.held() || playback_->done() || ending_) {
        RouteLiveInput(engine::journal::TakeQueuedInput(engine));
        return;
      }
      RouteLiveInput(playback_->PlayTick(engine));
      return;
    }
  }
}

void LevelJournal::OnTickEnd(engine::Engine& engine) {
  switch (mode_) {
    case Mode::Idle:
      // Taken once, at the end of the first idle tick with a level on offer; later changes to the
      // store are judged against it.
      if (left_ && !storeAtOffer_) storeAtOffer_ = engine.store().Entries();
      return;
    case Mode::Recording: {
      // Remembering whether the outcome was known before the check makes its line appear once, in
      // the tick that decided the level.
      const bool known = level_.outcomeKnown;
      // EndTick has not run yet, so tick() is still the current index: at the end of tick 0, one
      // tick has been played.
      CheckOutcome(recorder_->tick() + 1);
      if (!known && level_.outcomeKnown) {
        recorder_->AddLine(
            engine::journal::OutcomeLine(recorder_->tick(), level_.outcome->ToJson()));
        recorder_->Sync();
        spdlog::info("Level {} {}: {}", level_.level, level_.outcome->won ? "won" : "lost",
                     level_.outcome->ToJson().dump());
      }
      // A wave released is a moment a player would hate to lose.
      const std::pair<int32_t, int32_t> waves = WavesSeen(engine);
      if (waves != waves_) {
        waves_ = waves;
        recorder_->Flush();
      }
      // Comes last, so that an outcome line written above carries the number of the tick it
      // happened in.
      recorder_->EndTick();
      return;
    }
    case Mode::CatchingUp:
      CheckOutcome(playback_->next());
      return;
    case Mode::Watching:
      // While held, no recorded tick was played, so there is nothing new to check.
      if (engine.held()) return;
      CheckOutcome(playback_->next());
      if (watchingAlone_) {
        // Alone, the last frame stays up until the player leaves: the level's, before the gates
        // take the player back to the title.
        const auto& j = playback_->journal();
        const bool atEnd =
            playback_->done() || ending_ || (j.ended && playback_->next() == j.lastTick);
        if (atEnd) {
          over_ = true;
          engine.SetHeld(true);
        }
      } else if (playback_->done() || ending_) {
        // Started from the map, a finished replay leaves by itself; StopWatching waits until this
        // tick is over.
        StopWatching();
      }
      return;
  }
}

// --- playing back -----------------------------------------------------------------------------

void LevelJournal::BeginPlayback(const LoadedJournal& journal, Mode mode) {
  // Only prepares the playback; the caller must load the journal's scene next. The fresh Level has
  // built unset, which is how OnSceneBuild recognises the level's own build, and mode_ must be set
  // before that load or the scene would be recorded as a new level.
  playback_ = std::make_unique<engine::journal::InputPlayback>(journal.journal);
  start_ = journal.journal.header;
  level_ = Level{};
  level_.level = journal.level;
  level_.grade = journal.grade;
  level_.buildIndex = journal.buildIndex;
  level_.date = journal.date;
  ending_ = false;
  mode_ = mode;
}

void LevelJournal::StartLevelFromJournal() {
  std::string error;
  // Runs inside the scene build, before the first recorded tick. A failed restore is logged and
  // the playback goes on.
  if (!engine::journal::RestoreStart(engine_, start_["start"], error))
    spdlog::error("The level's start could not be restored: {}", error);
  SetShield(start_.contains("shield") && start_["shield"].is_boolean() &&
            start_["shield"].get<bool>());
  // Saved only if nothing is saved yet, and before the recorded parts are applied; otherwise the
  // journal's settings would be taken for the player's own.
  if (!ownParts_) ownParts_ = CaptureParts();
  const nlohmann::json recorded =
      start_.contains("parts") && start_["parts"].is_object() ? start_["parts"] : nlohmann::json();
  // A registered part the journal does not mention keeps its present state.
  for (const auto& [name, part] : parts_)
    if (recorded.contains(name) && part.restore) part.restore(recorded[name]);
  RereadCounters();
  // Read after the restore, so that the counts start from the recorded store and clock, as they
  // did when the level was recorded.
  level_.killsBefore = engine_.store().GetInt(vornhold::keys::kCountAllEnemiesIsKilled);
  level_.framesBefore = engine_.time().frameCount;
  level_.built = true;
}

void LevelJournal::RunContinue() {
  // Checked again because Discard may have run between Continue and this call.
  if (!left_) return;
  const LoadedJournal loaded = std::move(*left_);
  left_.reset();
  storeAtOffer_.reset();
  const engine::journal::WindowSize window{engine_.windowWidth(), engine_.windowHeight()};
  {
    // The block ends Unseen before recording resumes, so the player sees and hears the level from
    // the first live tick on.
    Unseen unseen(engine_);
    BeginPlayback(loaded, Mode::CatchingUp);
    engine_.LoadSceneNow(loaded.buildIndex);
    while (!playback_->done() && !engine_.quitRequested()) engine_.Tick();
  }
  // The journal holds an outcome the playback did not reach, so the two have diverged. This is
  // logged, and the level still goes on.
  if (loaded.journal.outcome && !level_.outcomeKnown)
    spdlog::error("Level {} did not end again where its journal says it ended", level_.level);
  std::string error;
  // The same file is carried on from the bytes that loaded, and ticks are numbered from where
  // playback stopped: after ticks 0 to 499 the recorder starts at 500.
  writer_ = JournalWriter::Resume(shelf_.journal(), loaded.goodBytes, error);
  const int64_t next = playback_->next();
  playback_.reset();
  mode_ = Mode::Idle;
  if (!writer_) {
    spdlog::warn("Level {} goes on without a journal: {}", level_.level, error);
  } else {
    // Built while the engine still has the window size the playback left, so the switch to the
    // player's size below comes after the recorder's starting size.
    recorder_ = std::make_unique<engine::journal::InputRecorder>(
        *writer_, next, engine::journal::WindowSize{engine_.windowWidth(), engine_.windowHeight()},
        TicksPerSecond(engine_));
    waves_ = WavesSeen(engine_);
    // level_ is carried over from the catching up. If the outcome was already reached there,
    // outcomeKnown stops a second outcome line from being written.
    mode_ = Mode::Recording;
  }
  // The player's own window from here on; a change of size is recorded like any other.
  engine_.SetWindowSize(window.width, window.height);
  spdlog::info("Level {} continued at tick {} (frame {})", level_.level, next,
               engine_.time().frameCount);
}

std::optional<LevelOutcome> LevelJournal::PlayThrough(const LoadedJournal& journal) {
  std::string error;
  // Ticks through the whole journal in a plain loop and returns the outcome reached, or nothing if
  // the store could not be restored or the level was not decided. The store comes first so that
  // the menu loads with the progress the level started from.
  if (!engine::journal::RestoreStore(engine_, journal.journal.header["start"], error)) {
    spdlog::error("{}", error);
    return std::nullopt;
  }
  // The objects kept across scenes come from the menu, as they did for the player.
  engine_.LoadSceneNow(0);
  engine_.Tick();
  BeginPlayback(journal, Mode::CatchingUp);
  engine_.LoadSceneNow(journal.buildIndex);
  while (!playback_->done() && !engine_.quitRequested()) engine_.Tick();
  playback_.reset();
  mode_ = Mode::Idle;
  // The recorded parts were applied during the scene build; the caller gets its own back.
  PutBackOwnParts();
  return level_.outcome;
}

void LevelJournal::SetStartPart(const std::string& name, StartPart part) {
  // A part needs both functions; a pair lacking either one unregisters the name. CaptureParts can
  // therefore call capture unchecked.
  if (!part.capture || !part.restore) {
    parts_.erase(name);
    return;
  }
  parts_[name] = std::move(part);
}

nlohmann::json LevelJournal::CaptureParts() const {
  nlohmann::json parts = nlohmann::json::object();
  for (const auto& [name, part] : parts_) parts[name] = part.capture();
  return parts;
}

void LevelJournal::PutBackOwnParts() {
  // Does nothing unless StartLevelFromJournal saved parts. Clearing them afterwards lets the next
  // playback save the settings of its own time.
  if (!ownParts_) return;
  for (const auto& [name, part] : parts_)
    if (ownParts_->contains(name)) part.restore((*ownParts_)[name]);
  ownParts_.reset();
}

// --- watching ---------------------------------------------------------------------------------

std::vector<vornhold::ReplayCard> LevelJournal::Replays(int32_t level) const {
  std::vector<vornhold::ReplayCard> cards;
  // Each file is loaded to read its outcome, so the cost grows with the number of replays. Those
  // refused by the strict check or without an outcome are left out silently.
  for (const std::filesystem::path& file : shelf_.Replays(level)) {
    const LoadedJournal loaded = LoadJournal(file, options_.stamp, engine_, /*strict=*/true);
    if (!loaded.refusal.empty() || !loaded.journal.outcome) continue;
    const nlohmann::json& outcome = *loaded.journal.outcome;
    vornhold::ReplayCard card;
    card.id = file.filename().string();
    card.level = loaded.level;
    card.grade = loaded.grade;
    card.won = outcome.value("result", "") == "won";
    card.score = outcome.value("score", 0);
    // The first 16 characters of "YYYY-MM-DD HH:MM:SS" end with the minutes.
    card.date = loaded.date.substr(0, 16);
    cards.push_back(std::move(card));
  }
  return cards;
}

engine::Message LevelJournal::Watch(const std::string& id) {
  // An empty message means the replay is about to start. Everything that can be refused is checked
  // here, while there is still a caller to show the reason to.
  if (mode_ != Mode::Idle) return engine::Tr("A replay can only be watched from the map");
  const std::filesystem::path file = shelf_.Find(id);
  if (file.empty()) return engine::Tr("There is no replay {0}", engine::Message::Name(id));
  LoadedJournal loaded = LoadJournal(file, options_.stamp, engine_, /*strict=*/true);
  std::string error;
  if (loaded.refusal.empty() &&
      !engine::journal::CheckStart(engine_, loaded.journal.header["start"], error))
    loaded.refusal =
        engine::Tr("{0} is damaged ({1})", engine::Message::Name(id), engine::Message::Name(error));
  if (!loaded.refusal.empty()) {
    spdlog::warn("{}", loaded.refusal.Render(engine::Catalogue()));
    return loaded.refusal;
  }
  // The journal is moved into the callback because it runs after this function has returned.
  engine_.BetweenTicks([this, loaded = std::move(loaded)] { BeginWatching(loaded, false); });
  return {};
}

void LevelJournal::WatchAlone(const LoadedJournal& journal) {
  std::string error;
  // The menu is loaded and ticked once with the journal's store in place, so the objects that
  // persist across scenes exist before the level is built.
  if (!engine::journal::RestoreStore(engine_, journal.journal.header["start"], error))
    spdlog::error("{}", error);
  engine_.LoadSceneNow(0);
  engine_.Tick();
  BeginWatching(journal, true);
}

void LevelJournal::BeginWatching(const LoadedJournal& journal, bool alone) {
  if (mode_ != Mode::Idle) return;
  // What EndWatching must put back is saved before the replay changes it. The replay then plays on
  // viewStore_, so coins or kills gained in it do not reach the player's progress.
  playerStore_ = &engine_.store();
  playerClock_ = engine_.time();
  playerWindow_ = {engine_.windowWidth(), engine_.windowHeight()};
  viewStore_ = engine::ProgressStore();
  engine_.SetStore(viewStore_);
  std::string error;
  engine::journal::RestoreStore(engine_, journal.journal.header["start"], error);
  RereadCounters();
  watchingAlone_ = alone;
  speed_ = 1;
  paused_ = false;
  over_ = false;
  BeginPlayback(journal, Mode::Watching);
  engine_.LoadSceneNow(journal.buildIndex);
  if (options_.buildControls) {
    // The controls are optional. Without them the keys handled in RouteLiveInput still pause and
    // leave.
    if (engine::GameObject* controls = options_.buildControls(engine_)) {
      controls_ = controls;
      engine_.eventSystem().SetOverlay(controls);
    }
  }
  spdlog::info("Watching the replay of level {} from {}", level_.level, level_.date);
}

void LevelJournal::EndWatching() {
  if (mode_ != Mode::Watching) return;
  // Undoes BeginWatching, and the order matters. The overlay is cleared before its object is
  // destroyed, the player's store is back before the counters are read again, and mode_ is idle
  // before the title loads, so that OnSceneBuild does not take it for part of the replay.
  PutBackOwnParts();
  engine_.SetHeld(false);
  engine_.eventSystem().SetOverlay(nullptr);
  if (engine::GameObject* controls = controls_.get()) engine_.Destroy(*controls);
  controls_ = nullptr;
  engine_.SetStore(*playerStore_);
  playerStore_ = nullptr;
  engine_.SetClock(playerClock_);
  engine_.SetWindowSize(playerWindow_.width, playerWindow_.height);
  RereadCounters();
  playback_.reset();
  mode_ = Mode::Idle;
  level_ = Level{};
  // A replay watched alone has no game to return to, so the program quits instead of loading the
  // title.
  if (watchingAlone_) {
    engine_.Quit();
    return;
  }
  engine_.LoadSceneNow(0);
}

void LevelJournal::RouteLiveInput(engine::journal::LiveInput live) {
  for (engine::PointerInput pointer : live.pointers) {
    // Live touches go to the overlay with shifted ids: the player's pointer 0 becomes 1000 while a
    // recorded pointer 0 keeps its number.
    pointer.overlay = true;
    pointer.pointerId += kViewerPointers;
    engine_.eventSystem().Queue(pointer);
  }
  // The keys work the controls; the replay's own keys play the game.
  if (!live.backKeys.empty()) StopWatching();
  for (const engine::KeyInput& key : live.keys) {
    // Only presses count; otherwise letting go of space would undo the pause it had just set.
    if (!key.down) continue;
    if (key.key == "escape" || key.key == "pad:b") StopWatching();
    if (key.key == "space" || key.key == "pad:start") SetPaused(!paused_);
  }
}

LevelJournal::Viewing LevelJournal::viewing() const {
  Viewing v;
  // Outside watching the caller gets a default Viewing, with none of the last replay's values.
  if (mode_ != Mode::Watching) return v;
  v.active = true;
  v.level = level_.level;
  v.grade = level_.grade;
  v.speed = speed_;
  v.paused = paused_;
  v.over = over_;
  return v;
}

void LevelJournal::SetSpeed(int32_t speed) {
  // Any other value is ignored and the present speed stays.
  if (speed == 1 || speed == 2 || speed == 4) speed_ = speed;
}

void LevelJournal::SetPaused(bool paused) {
  if (mode_ != Mode::Watching) return;
  paused_ = paused;
  // Once the replay is over the engine stays held even if the player unpauses, so the last frame
  // remains up.
  engine_.SetHeld(paused_ || over_);
}

void LevelJournal::StopWatching() {
  // One tick can ask to leave more than once, for instance by a back key and escape together.
  // endScheduled_ lets only the first request through until the scheduled ending has run.
  if (mode_ != Mode::Watching || endScheduled_) return;
  endScheduled_ = true;
  engine_.BetweenTicks([this] {
    endScheduled_ = false;
    EndWatching();
  });
}

}  // namespace app
