// What recording a level costs: the recorder's work in a tick with no input and in one with a
// pointer move (what every frame pays while a level is played), the sync it makes once a second,
// and, from a new player's whole
// campaign played by the built-in player, how many bytes a minute of play takes in its replays
// and how long a level takes to play back unseen, as Continue does.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/journal/InputRecorder.h"
#include "engine/journal/JournalFormat.h"
#include "engine/journal/JournalWriter.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventSystem.h"

namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  explicit Folder(const std::string& name)
      : path_(fs::temp_directory_path() /
              ("vh-journal-bench-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The recorder's share of one tick, on a real file: what it reads of the queues, the line it
// writes when there is input, the mark once a second of ticks and the sync at most once a
// second.
void RecordTick(benchmark::State& state) {
  const bool input = state.range(0) == 1;
  Folder folder("tick");
  engine::Engine engine;
  std::string error;
  auto writer = engine::journal::JournalWriter::Create(folder.path() / "bench.journal", error);
  if (!writer) {
    state.SkipWithError(error.c_str());
    return;
  }
  writer->Add(engine::journal::HeaderLine({{"game", "bench"}}));
  engine::journal::InputRecorder recorder(*writer, 0, {engine.windowWidth(), engine.windowHeight()},
                                          60);
  float x = 100;
  for (auto _ : state) {
    if (input) engine.eventSystem().Queue({engine::PointerInput::Type::Move, {x += 0.37f, 300}, 0});
    recorder.BeginTick(engine);
    recorder.EndTick();
    engine.eventSystem().TakeQueued();
  }
  state.counters["bytesPerTick"] =
      benchmark::Counter(static_cast<double>(writer->bytes()) / state.iterations());
}
BENCHMARK(RecordTick)->ArgName("input")->Arg(0)->Arg(1);

// The once-a-second part: a mark handed to the file and synced to the disk, as after a second of
// ticks (and at a wave, the outcome and the end of a level).
void SyncMark(benchmark::State& state) {
  Folder folder("sync");
  std::string error;
  auto writer = engine::journal::JournalWriter::Create(folder.path() / "bench.journal", error);
  if (!writer) {
    state.SkipWithError(error.c_str());
    return;
  }
  int64_t tick = 0;
  for (auto _ : state) {
    writer->Add(engine::journal::MarkLine(tick += 60));
    writer->Sync();
  }
}
BENCHMARK(SyncMark);

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Every level of a new player's campaign at Easy, as the built-in player wins it: the bytes of
// its replays against the minutes they hold, and the time the longest takes to play back.
void CampaignReplays(benchmark::State& state) {
  Folder folder("campaign");
  const fs::path replays = folder.path() / "replays";
  const std::string campaign = std::string(VH_BINARY) + " sim --campaign --grade 1 --replays " +
                               replays.string() + " > /dev/null 2>&1";
  for (auto _ : state) {
    fs::remove_all(replays);
    if (WEXITSTATUS(std::system(campaign.c_str())) != 0) {
      state.SkipWithError("the campaign did not run");
      return;
    }
  }
  double bytes = 0, ticks = 0, inputTicks = 0, longest = 0;
  fs::path longestReplay;
  for (const auto& entry : fs::directory_iterator(replays)) {
    const std::string text = Read(entry.path());
    const engine::journal::ReadResult read = engine::journal::ReadJournal(text);
    const double levelTicks = static_cast<double>(read.journal.lastTick + 1);
    bytes += static_cast<double>(text.size());
    ticks += levelTicks;
    inputTicks += static_cast<double>(read.journal.inputs.size());
    if (levelTicks > longest) longest = levelTicks, longestReplay = entry.path();
  }
  if (ticks <= 0) {
    state.SkipWithError("no replays were kept");
    return;
  }
  const double minutes = ticks / 60 / 60;
  // Continue plays a level back like this, before the player gets it.
  const double start = Now();
  const std::string replay =
      std::string(VH_BINARY) + " --headless --replay " + longestReplay.string() + " > /dev/null";
  const int played = WEXITSTATUS(std::system(replay.c_str()));
  const double playback = Now() - start;
  if (played != 0) state.SkipWithError("the longest replay did not reach its outcome");
  state.counters["minutesOfPlay"] = minutes;
  state.counters["bytesPerMinute"] = bytes / minutes;
  state.counters["ticksWithInputPerMinute"] = inputTicks / minutes;
  state.counters["longestLevelMinutes"] = longest / 3600;
  state.counters["longestPlaybackSeconds"] = playback;
}
BENCHMARK(CampaignReplays)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
