/*
 * Runs real engines tick by tick and checks that their input, written to a journal and read back,
 * drives another engine in the same way. Recorder and playback join an engine as tick observers,
 * and a witness registered after them copies the input queues so that two runs can be compared. An
 * observer has to come off the engine before it is destroyed if the engine may still tick. Further
 * tests read, cut and resume journal files on disk, and capture an engine's state as JSON to
 * restore it in a second engine or to see a spoiled capture refused.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/journal/InputPlayback.h"
#include "engine/journal/InputRecorder.h"
#include "engine/journal/JournalWriter.h"
#include "engine/journal/StartState.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::Engine;
using engine::Key;
using engine::PointerInput;
using namespace engine::journal;

// The tests that use this declare it first, so it is destroyed last, after the writers with files
// open in it. An early return from a failed ASSERT still removes the directory.
class TempDir {
 public:
  TempDir() {
    // current_test_info() is null while no test runs, so a TempDir can be made only inside a test
    // body.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests apart when several processes run them at once.
    path_ = std::filesystem::temp_directory_path() /
            ("vh-journal-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    // Process ids come round again, so leftovers under the same name are cleared before the
    // directory is made.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string, which ReadJournal reports as a problem, so a
// missing journal fails at the check on problem.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What reached the event system and the key poll in each tick, seen from the last observer.
class Witness : public engine::TickObserver {
 public:
  struct Seen {
    std::vector<Key> backKeys;
    std::vector<std::string> keys;  // "+space", "-space"
    std::vector<std::pair<std::string, float>> axes;
    std::vector<PointerInput> pointers;
    int width = 0, height = 0;
  };
  // Takes copies, since the queues change from tick to tick. The window size is noted in every
  // tick so that a resize must show up at exactly the same tick in both runs.
  void OnTickInput(Engine& engine) override {
    Seen seen;
    seen.backKeys = engine.input().queuedBackKeys();
    for (const engine::KeyInput& k : engine.input().queuedKeys())
      seen.keys.push_back((k.down ? "+" : "-") + k.key);
    for (const engine::AxisInput& a : engine.input().queuedAxes())
      seen.axes.emplace_back(a.axis, a.value);
    seen.pointers = engine.eventSystem().queued();
    seen.width = engine.windowWidth();
    seen.height = engine.windowHeight();
    ticks.push_back(std::move(seen));
  }
  std::vector<Seen> ticks;
};

// Records every tick while it is registered.
class Recording : public engine::TickObserver {
 public:
  explicit Recording(InputRecorder& recorder) : recorder_(&recorder) {}
  // Reads the queues at the same point of the tick where Playing later puts the recorded input in,
  // so both runs are compared at the same stage.
  void OnTickInput(Engine& engine) override { recorder_->BeginTick(engine); }
  void OnTickEnd(Engine&) override { recorder_->EndTick(); }

 private:
  // Not owned: the recorder must outlive this observer's time on the engine.
  InputRecorder* recorder_;
};

// Feeds one recorded tick into each engine tick and keeps what PlayTick hands back, the input the
// real player gave meanwhile. One entry is added per tick, so live[20] belongs to tick 20.
class Playing : public engine::TickObserver {
 public:
  explicit Playing(InputPlayback& playback) : playback_(&playback) {}
  void OnTickInput(Engine& engine) override { live.push_back(playback_->PlayTick(engine)); }
  std::vector<LiveInput> live;

 private:
  InputPlayback* playback_;
};

// A player's session: presses, a drag, keys and a window made larger, over 200 ticks.
void PlaySession(Engine& engine) {
  for (int tick = 0; tick < 200; ++tick) {
    // Input is queued before Tick() is called, so it lands in the tick that carries the same
    // number.
    if (tick == 3) engine.eventSystem().Queue({PointerInput::Type::Down, {100.5f, 200.25f}, 0});
    // Moves fill ticks 4 to 8. At tick 8 x is 100.5 + 8 * 7.1 = 157.3, the place where tick 9 lets
    // go.
    if (tick > 3 && tick < 9)
      engine.eventSystem().Queue({PointerInput::Type::Move, {100.5f + tick * 7.1f, 200.25f}, 0});
    if (tick == 9) engine.eventSystem().Queue({PointerInput::Type::Up, {157.3f, 200.25f}, 0});
    if (tick == 50) engine.input().QueueKeyDown(Key::Escape);
    // Two keys in one tick: the journal has to keep both, and in this order, because the key lists
    // are compared as they stand.
    if (tick == 51) {
      engine.input().Queue(engine::KeyInput{"space", true});
      engine.input().Queue(engine::KeyInput{"pad:a", true});
    }
    if (tick == 52) engine.input().Queue(engine::KeyInput{"space", false});
    if (tick == 60) engine.input().Queue(engine::AxisInput{"pad:leftx", 0.3f});
    // A third has no finite decimal or binary form and axes are compared with ==, so a value
    // rounded on its way through the journal would fail.
    if (tick == 61) engine.input().Queue(engine::AxisInput{"pad:leftx", -1.0f / 3});
    // Nothing is queued in tick 120, so the new size alone has to earn it a line in the journal.
    if (tick == 120) engine.SetWindowSize(1920, 1080);
    // One tick with two pointer events, which covers a wheel delta and a pointer id other than 0.
    if (tick == 130) {
      PointerInput wheel{PointerInput::Type::Scroll, {5, 6}, 0};
      wheel.scrollDelta = {0, -1.5f};
      engine.eventSystem().Queue(wheel);
      engine.eventSystem().Queue({PointerInput::Type::Down, {1, 2}, 2});
    }
    engine.Tick();
  }
}

// A failed ASSERT leaves only this function and the calling test goes on. Both size checks must
// come before the loops, which index b by the length of a.
void ExpectSameTicks(const std::vector<Witness::Seen>& a, const std::vector<Witness::Seen>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].backKeys, b[i].backKeys) << "tick " << i;
    EXPECT_EQ(a[i].keys, b[i].keys) << "tick " << i;
    EXPECT_EQ(a[i].axes, b[i].axes) << "tick " << i;
    EXPECT_EQ(a[i].width, b[i].width) << "tick " << i;
    EXPECT_EQ(a[i].height, b[i].height) << "tick " << i;
    ASSERT_EQ(a[i].pointers.size(), b[i].pointers.size()) << "tick " << i;
    for (size_t p = 0; p < a[i].pointers.size(); ++p) {
      EXPECT_EQ(a[i].pointers[p].type, b[i].pointers[p].type) << "tick " << i;
      EXPECT_EQ(a[i].pointers[p].screen, b[i].pointers[p].screen) << "tick " << i;
      EXPECT_EQ(a[i].pointers[p].pointerId, b[i].pointers[p].pointerId) << "tick " << i;
      EXPECT_EQ(a[i].pointers[p].scrollDelta, b[i].pointers[p].scrollDelta) << "tick " << i;
    }
  }
}

TEST(InputJournal, APlayedBackSessionReachesTheEngineTickForTickAsItWasPlayed) {
  TempDir dir;
  const auto file = dir.path() / "session.journal";
  Engine live;
  Witness seenLive;
  {
    std::string error;
    auto writer = JournalWriter::Create(file, error);
    ASSERT_TRUE(writer) << error;
    writer->Add(HeaderLine({{"game", "test"}}));
    // The recorder is told the starting size, so tick 0 needs no window entry. A mark is due every
    // 60 ticks, which lets quiet stretches be counted without a line for each tick.
    InputRecorder recorder(*writer, 0, {live.windowWidth(), live.windowHeight()}, 60);
    Recording recording(recorder);
    live.AddTickObserver(recording);
    live.AddTickObserver(seenLive);
    PlaySession(live);
    // The last input falls in tick 130, so the quiet ticks up to 199 must be put on record before
    // the file is read.
    recorder.Sync();
    // The engine outlives this block but the recording does not, so it would be left with a
    // dangling observer.
    live.RemoveTickObserver(recording);
  }
  const ReadResult read = ReadJournal(Read(file));
  ASSERT_EQ(read.problem, "");
  // 200 ticks counted from 0 end at 199. The 14 input lines are ticks 3 to 9, 50 to 52, 60, 61,
  // 120 and 130: 7 + 3 + 2 + 1 + 1.
  EXPECT_EQ(read.journal.lastTick, 199);
  // Only ticks with something in them take a line of their own.
  EXPECT_EQ(read.journal.inputs.size(), 14u);

  Engine replay;
  InputPlayback playback(read.journal);
  Playing playing(playback);
  Witness seenReplay;
  replay.AddTickObserver(playing);
  // Must follow playing: a witness placed before it would see the stray click of tick 20 and miss
  // the recorded input.
  replay.AddTickObserver(seenReplay);
  // What the player of the replay does meanwhile never reaches the game.
  for (int tick = 0; !playback.done(); ++tick) {
    // Ticks 20 and 21 are quiet in the recorded session, so anything that leaks through shows up
    // as a difference.
    if (tick == 20) replay.eventSystem().Queue({PointerInput::Type::Down, {9, 9}, 0});
    if (tick == 21) replay.input().Queue(engine::KeyInput{"f12", true});
    replay.Tick();
  }
  ExpectSameTicks(seenLive.ticks, seenReplay.ticks);
  // The size is asserted first because the next checks index into the list.
  ASSERT_EQ(playing.live.size(), 200u);
  EXPECT_EQ(playing.live[20].pointers.size(), 1u);
  ASSERT_EQ(playing.live[21].keys.size(), 1u);
  EXPECT_EQ(playing.live[21].keys[0].key, "f12");
}

TEST(InputJournal, AKilledGameLosesOnlyTheQuietTicksSinceItsLastMark) {
  TempDir dir;
  const auto file = dir.path() / "killed.journal";
  Engine engine;
  std::string error;
  auto writer = JournalWriter::Create(file, error);
  ASSERT_TRUE(writer) << error;
  writer->Add(HeaderLine({{"game", "test"}}));
  writer->Write();
  InputRecorder recorder(*writer, 0, {engine.windowWidth(), engine.windowHeight()}, 60);
  Recording recording(recorder);
  engine.AddTickObserver(recording);
  // Ticks 60 to 99 come after the mark and hold no input, so the file does not know of them yet.
  for (int tick = 0; tick < 100; ++tick) engine.Tick();  // a mark at tick 59
  engine.input().Queue(engine::KeyInput{"space", true});
  engine.Tick();  // tick 100, written at once
  // Ticks 101 to 110 are too few to bring on another mark, so these are the ones lost.
  for (int tick = 0; tick < 10; ++tick) engine.Tick();
  // The file as a SIGKILL would leave it now: nothing held in memory reaches it.
  const ReadResult read = ReadJournal(Read(file));
  // Comes before the ASSERTs, since any of them may return from the test and destroy the
  // recording.
  engine.RemoveTickObserver(recording);
  ASSERT_EQ(read.problem, "");
  // The input line at 100 also vouches for the quiet ticks 60 to 99 before it, so the count does
  // not fall back to 59.
  EXPECT_EQ(read.journal.lastTick, 100);
  ASSERT_EQ(read.journal.inputs.size(), 1u);
  EXPECT_EQ(read.journal.inputs[0].tick, 100);
}

TEST(InputJournal, GoingOnWithAJournalCutsItsTornLineAndAppendsAfterTheWholeOnes) {
  TempDir dir;
  const auto file = dir.path() / "torn.journal";
  const std::string whole = HeaderLine({{"game", "test"}}) + MarkLine(59);
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // Read opens it. The tail has neither checksum nor newline.
  std::ofstream(file) << whole << "T 11";  // a write cut short
  const ReadResult first = ReadJournal(Read(file));
  ASSERT_TRUE(first.tornTail);
  ASSERT_EQ(first.goodBytes, whole.size());
  std::string error;
  // goodBytes is where the file is cut. If the tail stayed, the next mark would run on from "T 11"
  // and the joined line would fail its checksum.
  auto writer = JournalWriter::Resume(file, first.goodBytes, error);
  ASSERT_TRUE(writer) << error;
  writer->Add(MarkLine(119));
  ASSERT_TRUE(writer->Sync());
  // Lets go of the file before it is read again.
  writer.reset();
  const ReadResult again = ReadJournal(Read(file));
  EXPECT_EQ(again.problem, "");
  EXPECT_EQ(again.journal.lastTick, 119);
}

TEST(InputJournal, TheWriterNeverWritesThroughALinkADirectoryOrAFifo) {
  TempDir dir;
  const auto target = dir.path() / "elsewhere.txt";
  std::ofstream(target) << "precious";
  std::filesystem::create_symlink(target, dir.path() / "link.journal");
  std::filesystem::create_directory(dir.path() / "folder.journal");
  // Opening a fifo for writing normally waits for a reader, so a writer that opened it plainly
  // would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.journal").c_str(), 0600), 0);
  for (const char* name : {"link.journal", "folder.journal", "fifo.journal"}) {
    std::string error;
    EXPECT_FALSE(JournalWriter::Create(dir.path() / name, error)) << name;
    EXPECT_NE(error, "") << name;
    // A length of 0 is the harshest case: followed through the link, the cut would empty the
    // target.
    EXPECT_FALSE(JournalWriter::Resume(dir.path() / name, 0, error)) << name;
  }
  EXPECT_EQ(Read(target), "precious");
}

TEST(InputJournal, AStartPutBackBuildsTheSameStoreClockRandomSourceAndWindow) {
  Engine first;
  engine::ProgressStore& store = first.store();
  store.SetInt("Money", -7);
  store.SetFloat("Machine1Damage", 1.25f);
  // JSON has no number for infinity, which makes this the hard value for a state kept as JSON.
  store.SetFloat("Odd", std::numeric_limits<float>::infinity());
  store.SetString("NumberGun", "94a76");
  first.SetWindowSize(2340, 1080);
  // The key is never released, so after the ticks below it is held state and no longer a queued
  // event. The stick and pointer likewise leave a lasting value and position to capture.
  first.input().Queue(engine::KeyInput{"left", true});
  first.input().Queue(engine::AxisInput{"pad:lefty", 0.75f});
  first.eventSystem().Queue({PointerInput::Type::Move, {300.5f, 200}, 0});
  for (int i = 0; i < 77; ++i) first.Tick();
  first.time().timeScale = 2;
  // Moves the generator on from its starting point, so a restore that merely seeded it afresh
  // would give other numbers.
  for (int i = 0; i < 13; ++i) first.random().NextU32();
  const nlohmann::json start = CaptureStart(first);

  Engine second;
  // Must be gone afterwards: a restore replaces the store and does not merge into it, hence
  // exactly 4 entries.
  second.store().SetInt("Stale", 1);
  std::string error;
  ASSERT_TRUE(RestoreStart(second, start, error)) << error;
  EXPECT_EQ(second.store().Entries().size(), 4u);
  EXPECT_EQ(second.store().GetInt("Stale"), 0);
  EXPECT_EQ(second.store().GetInt("Money"), -7);
  EXPECT_EQ(second.store().GetFloat("Machine1Damage"), 1.25f);
  EXPECT_TRUE(std::isinf(second.store().GetFloat("Odd")));
  EXPECT_EQ(second.store().GetString("NumberGun"), "94a76");
  EXPECT_EQ(second.time().time, first.time().time);
  EXPECT_EQ(second.time().unscaledTime, first.time().unscaledTime);
  EXPECT_EQ(second.time().frameCount, first.time().frameCount);
  EXPECT_EQ(second.time().timeScale, 2);
  EXPECT_EQ(second.windowWidth(), 2340);
  EXPECT_EQ(second.screenWidth(), first.screenWidth());
  // Five draws in step from both engines show that the generators stand at the same place in the
  // sequence, not just that one number agrees.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(second.random().NextU32(), first.random().NextU32());
  EXPECT_TRUE(second.input().Held("left"));
  EXPECT_EQ(second.input().Axis("pad:lefty"), 0.75f);
  EXPECT_EQ(second.input().mousePosition, (engine::Vec2{300.5f, 200}));
  ASSERT_EQ(second.eventSystem().hoverPositions().size(), 1u);
  EXPECT_EQ(second.eventSystem().hoverPositions()[0].second, (engine::Vec2{300.5f, 200}));
}

TEST(InputJournal, AStartThatDoesNotReadChangesNothing) {
  Engine source;
  // Every case below copies this capture and spoils one place in it, so a refusal can come only
  // from that place.
  const nlohmann::json good = CaptureStart(source);
  struct Case {
    const char* what;
    nlohmann::json state;
  };
  std::vector<Case> cases;
  nlohmann::json fps = good;
  fps["time"]["stepSeconds"] = 1.0 / 30;
  cases.push_back({"another frame rate", fps});
  nlohmann::json words = good;
  words["random"] = {1, 2, 3};
  cases.push_back({"three random words", words});
  nlohmann::json big = good;
  // 2^40 is 1099511627776, above the 32-bit limit of 4294967295. Plain narrowing would turn it
  // into 0 without a word.
  big["random"][0] = 1ll << 40;
  cases.push_back({"a word over 32 bits", big});
  nlohmann::json window = good;
  window["window"] = {0, 720};
  cases.push_back({"an empty window", window});
  nlohmann::json clock = good;
  clock["time"].erase("frameCount");
  cases.push_back({"a clock without frames", clock});
  nlohmann::json store = good;
  store["store"] = {{"ints", {{"Money", "lots"}}}};
  cases.push_back({"a store that does not decode", store});
  nlohmann::json scale = good;
  // 1e30 is finite and fits a float, so a check for infinity or NaN would let it pass. It takes a
  // limit on the range.
  scale["time"]["timeScale"] = 1e30;
  cases.push_back({"a clock a million times too fast", scale});
  nlohmann::json held = good;
  held["input"]["held"] = {"the any key"};
  cases.push_back({"a key no one has", held});
  for (const Case& c : cases) {
    Engine target;
    // A stored value and three ticks give the target a state of its own, so a restore that stopped
    // halfway would show in the store or the frame count.
    target.store().SetInt("Kept", 5);
    for (int i = 0; i < 3; ++i) target.Tick();
    std::string error;
    EXPECT_FALSE(CheckStart(target, c.state, error)) << c.what;
    EXPECT_FALSE(RestoreStart(target, c.state, error)) << c.what;
    EXPECT_NE(error, "") << c.what;
    EXPECT_EQ(target.store().GetInt("Kept"), 5) << c.what;
    EXPECT_EQ(target.time().frameCount, 3) << c.what;
  }
}

}  // namespace
