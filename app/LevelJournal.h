#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/LevelOutcome.h"
#include "app/ReplayFiles.h"
#include "engine/journal/InputPlayback.h"
#include "engine/journal/InputRecorder.h"
#include "engine/journal/JournalWriter.h"
#include "engine/loop/TickObserver.h"
#include "engine/loop/Time.h"
#include "engine/store/FileIo.h"
#include "engine/store/ProgressStore.h"
#include "frontend/LevelRecords.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// The record of every level played, and what it makes possible.
//
// Recording: when a level scene is about to be built, a journal is begun beside the store (see
// ReplayShelf) with what the level starts from (the store, the clock, the random source, the
// window; engine::journal::CaptureStart) and the game's version and data; from then on every
// tick's input goes to it (engine::journal::InputRecorder), synced once a second and whenever a
// wave is released. When the level is over its outcome is written; when the level is left, a
// journal with an outcome becomes a replay and one without (Exit, Replay) is dropped. A game
// closed or killed in a level leaves its journal behind.
//
// Continuing: the next run offers that level on the title. Continue builds the level from the
// journal's start and plays its ticks with the recorded input at full speed, unseen and unheard,
// then hands over to the player at the very tick where the journal ended and goes on recording
// into the same journal.
//
// Watching: a replay plays in the running game on a store of its own (the player's is put back
// when it ends), its input taking the place of the player's, whose clicks and keys reach only the
// replay's controls.
//
// The battle never knows: everything happens where the input enters the engine and where a
// scene is built.
class LevelJournal : public engine::TickObserver, public vornhold::LevelRecords {
 public:
  struct Options {
    std::filesystem::path storeFile;  // empty: no journal and no replays (a store without a file)
    GameStamp stamp;
    std::string services;  // the outside services this run uses: "desktop" or "scripted"
    // Builds the controls shown over a replay being watched and returns their canvas (content
    // makes them); null: none.
    std::function<engine::GameObject*(engine::Engine&)> buildControls;
  };

  LevelJournal(engine::Engine& engine, Options options);
  // A journal being recorded is synced and left in place: the level can be continued.
  ~LevelJournal() override;
  LevelJournal(const LevelJournal&) = delete;
  LevelJournal& operator=(const LevelJournal&) = delete;

  void OnTickInput(engine::Engine& engine) override;
  void OnSceneBuild(engine::Engine& engine, std::string_view name, int buildIndex) override;
  void OnTickEnd(engine::Engine& engine) override;

  std::optional<vornhold::UnfinishedLevel> Unfinished() const override;
  engine::Message notice() const override { return notice_; }
  engine::Message Continue() override;
  void Discard() override;
  std::vector<vornhold::ReplayCard> Replays(int32_t level) const override;
  engine::Message Watch(const std::string& id) override;
  Viewing viewing() const override;
  void SetSpeed(int32_t speed) override;
  void SetPaused(bool paused) override;
  void StopWatching() override;

  // Plays a checked journal to its end here and now, on this engine as it stands (a run that
  // has shown no scene yet): what `vornhold --replay FILE --headless` does. Returns the outcome
  // reached, or nothing when the journal ends before the level does.
  std::optional<LevelOutcome> PlayThrough(const LoadedJournal& journal);
  // Starts watching a checked journal from the next tick, as `vornhold --replay FILE` does in a
  // window; when it is over it stays on its last frame until the player leaves, which quits.
  void WatchAlone(const LoadedJournal& journal);

  // Something outside the engine that a level's input plays through (the key layer, with its
  // bindings): what it holds when a level begins is kept in the journal and put back when that
  // level is played again; its own comes back once the level played again is over. A part with
  // no functions is taken away.
  struct StartPart {
    std::function<nlohmann::json()> capture;
    std::function<void(const nlohmann::json&)> restore;
  };
  void SetStartPart(const std::string& name, StartPart part);

  const ReplayShelf& shelf() const { return shelf_; }
  // The replay kept last (tests and the log).
  const std::filesystem::path& lastReplay() const { return lastReplay_; }
  // Where the recording stands: the journal's bytes so far, -1 when nothing is recorded.
  long long recordedBytes() const;

 private:
  enum class Mode { Idle, Recording, CatchingUp, Watching };

  struct Level {
    int level = 0, grade = 0, buildIndex = 0;
    std::string date;
    int32_t killsBefore = 0;
    long long framesBefore = 0;
    bool built = false;
    bool outcomeKnown = false;
    std::optional<LevelOutcome> outcome;
  };

  void ExamineLeftJournal();
  void KeepAside(engine::Message why);
  void BeginRecording(std::string_view name, int buildIndex);
  void EndRecording();
  void CheckOutcome(long long ticks);
  void RunContinue();
  void BeginPlayback(const LoadedJournal& journal, Mode mode);
  void StartLevelFromJournal();
  void BeginWatching(const LoadedJournal& journal, bool alone);
  void EndWatching();
  void RouteLiveInput(engine::journal::LiveInput live);
  nlohmann::json CaptureParts() const;
  void PutBackOwnParts();
  bool IsLevel(int buildIndex) const;
  engine::Message StoreChangedSince() const;

  engine::Engine& engine_;
  Options options_;
  // The store's own lock, shared: the journal and the replays are its family, written only by
  // the one game that holds it.
  engine::FileLock lock_;
  ReplayShelf shelf_;
  Mode mode_ = Mode::Idle;
  Level level_;
  nlohmann::json start_;  // what the level being played back starts from

  // Recording.
  std::unique_ptr<engine::journal::JournalWriter> writer_;
  std::unique_ptr<engine::journal::InputRecorder> recorder_;
  // The releases counted and the level state's wave when the journal was last handed over.
  std::pair<int32_t, int32_t> waves_{0, 0};

  // Playing back.
  std::unique_ptr<engine::journal::InputPlayback> playback_;

  // The level left unfinished by an earlier run, and the store as this run found it.
  std::optional<LoadedJournal> left_;
  std::optional<engine::ProgressStore::EntryMap> storeAtOffer_;
  engine::Message notice_;

  // Watching.
  engine::ProgressStore viewStore_;
  engine::ProgressStore* playerStore_ = nullptr;
  engine::Time playerClock_;  // the player's clock stands still while a replay plays
  engine::journal::WindowSize playerWindow_;  // a replay plays on the screen it was recorded on
  engine::Ref<engine::GameObject> controls_;
  bool watchingAlone_ = false;
  int32_t speed_ = 1;
  bool paused_ = false;
  bool over_ = false;    // alone, it has played to its end and stands there
  bool ending_ = false;  // the level played back was left
  bool endScheduled_ = false;

  std::filesystem::path lastReplay_;
  std::map<std::string, StartPart> parts_;
  // The player's own parts, while a level plays with the ones it was recorded with.
  std::optional<nlohmann::json> ownParts_;
};

}  // namespace app
