#include "tests/fuzz/FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "content/DataError.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/LevelRules.h"
#include "content/TowerCatalogLoader.h"
#include "content/editor/CustomLevels.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorScene.h"
#include "core/StoreKeys.h"
#include "engine/journal/InputPlayback.h"
#include "engine/journal/JournalFormat.h"
#include "engine/journal/StartState.h"
#include "engine/locale/Catalogue.h"
#include "engine/locale/Message.h"
#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreFormat.h"
#include "platform/Settings.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

// The loaders read files, so each input is written into a scratch copy of the shipped data;
// one per process, reused by every input.
class Scratch {
 public:
  static Scratch& Get() {
    static Scratch scratch;
    return scratch;
  }
  const fs::path& root() const { return root_; }
  void Put(const std::string& relative, const uint8_t* data, size_t size) {
    std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  void Restore(const std::string& relative) {
    fs::copy_file(kShipped / relative, root_ / relative, fs::copy_options::overwrite_existing);
  }

 private:
  Scratch() {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("vh_fuzz_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(root_);
    fs::copy(kShipped, root_, fs::copy_options::recursive);
    // The replay test and the fuzzer both run many inputs; the loaders' warnings would flood
    // the output.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("fuzz", std::make_shared<spdlog::sinks::null_sink_mt>()));
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path root_;
};

// A data file is good or refused with a DataError; any other way out is a fault.
int LoadData(const std::string& relative, const uint8_t* data, size_t size) {
  Scratch& scratch = Scratch::Get();
  scratch.Put(relative, data, size);
  try {
    if (relative == "towers.json") {
      content::LoadTowerCatalog(scratch.root() / relative);
    } else {
      content::LoadGameData(scratch.root());
    }
  } catch (const content::DataError&) {
  }
  scratch.Restore(relative);
  return 0;
}

std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

int FuzzStore(const uint8_t* data, size_t size) {
  engine::ProgressStore::EntryMap entries;
  std::string error;
  if (!engine::DecodeStore(Text(data, size), entries, error)) return 0;
  // What was read must write back and read again to the same entries.
  std::string text;
  if (!engine::EncodeStore(entries, text, error)) return 0;  // strings that are not UTF-8
  engine::ProgressStore::EntryMap again;
  if (!engine::DecodeStore(text, again, error) || again.size() != entries.size()) __builtin_trap();
  return 0;
}

namespace {

// A player's level file as a player meets it: on the Custom page (its row or its message), played
// from there when the loader takes it, and in the editor (drawn, its rules checked, changed by taps
// and drags and saved); each stage runs whether or not the one before reached its end.
constexpr const char* kCustomStages[] = {
    "wait 1\nclick StartGame.btn_Start\nwait 1.1\nclick /Canvas/panelMap/btn_Custom\nframes 3\n",
    "click CustomLevelsPage.btn_Play[0]\nwait 0.6\nclick SelectLevel.btn_Easy\nwait 0.6\n"
    "click PickGun.btn_Play\nwait 2.1\n",
    "drag Control_PlayGame.Gun_play[0] Control.towerUI[0]\nwait 20\n",
};
constexpr const char* kEditorStages[] = {
    "frames 3\nclick @0,0\nclick @-4,2\ndrag @-4,2 @-3,-2\nclick @-10,0\n",
    "click LevelEditor.btn_Split\nclick LevelEditor.btn_Merge\nclick LevelEditor.btn_AddRoad\n",
    "click LevelEditor.btn_Tool[1]\ndrag /Canvas/SpotStrip/Spot @2,1\nkey delete\nkey ctrl+z\n",
    "click /Canvas/BottomBar/btn_Waves\nframes 3\nclick WavesPanel.btn_AddWave\n"
    "click WavesPanel.btn_AddGroup\nclick WavesPanel.btn_RoadUp[0]\nclick "
    "WavesPanel.btn_CountUp[0]\n",
    "click WavesPanel.btn_Close\n",
    "click /Canvas/BottomBar/btn_Level\nframes 3\nclick /Canvas/panel_Level/Fit/Box/btn_Clock\n"
    "click /Canvas/panel_Level/Fit/Box/LandUp\n",
    "click /Canvas/panel_Level/Fit/Box/btn_Close\n",
    "click LevelEditor.btn_Save\nclick LevelEditor.btn_Verdict\nframes 3\n",
};

void RunStages(engine::Engine& engine, const auto& stages) {
  std::ostringstream out;
  std::ostringstream err;
  engine::ScenarioRunner runner(engine, out, err);
  for (const char* stage : stages) runner.RunText(stage, "custom.vhs");
}

}  // namespace

// The bytes are a level file twice over: in the data folder, where a malformed one stops the
// start, and in a folder of a player's own levels, which must never let one stop anything.
int FuzzLevel(const uint8_t* data, size_t size) {
  LoadData("levels/level02.json", data, size);
  static const auto gameData =
      (Scratch::Get(), std::make_shared<const content::GameData>(content::LoadGameData(kShipped)));
  // The HUD is the same for every input; measured once.
  static const content::rules::HudMap hud = content::rules::MeasureHud(*gameData);
  const fs::path folder = Scratch::Get().root() / "custom";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "fuzzed.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const auto session = std::make_shared<content::CustomSession>();
  session->folders = content::CustomLevelFolders(folder, {});
  session->hud = hud;
  engine::ProgressStore store;
  {
    engine::Engine engine;
    engine.SetStore(store);
    content::RegisterGame(engine, gameData, session);
    engine.LoadSceneNow(0);
    RunStages(engine, kCustomStages);
    const content::CustomLevelFile file =
        content::ReadCustomLevel(folder / "fuzzed.json", gameData->enemies);
    session->editing = std::make_unique<content::EditorDocument>(
        file.level ? content::EditorDocument::Open(file)
                   : content::EditorDocument::New(folder / "fresh.json"));
    engine.LoadSceneNow(content::kEditorScene);
    RunStages(engine, kEditorStages);
    engine.Quit();
  }
  fs::remove_all(folder);
  return 0;
}

int FuzzEnemies(const uint8_t* data, size_t size) {
  return LoadData("enemies.json", data, size);
}

int FuzzTowers(const uint8_t* data, size_t size) {
  return LoadData("towers.json", data, size);
}

int FuzzCatalogue(const uint8_t* data, size_t size) {
  const auto catalogue = engine::Catalogue::Parse(Text(data, size), "ru");
  if (!catalogue) return 0;
  for (const uint64_t count : {uint64_t{0}, uint64_t{1}, uint64_t{21}, ~uint64_t{0}})
    (void)engine::TrN("{0} COIN", "{0} COINS", count, engine::Tr("EASY")).Render(*catalogue);
  (void)engine::Message::Decimal("0.35").Render(*catalogue);
  (void)engine::Tr("LEVEL {0} - {1}", 3, engine::Tr("EASY")).Render(*catalogue);
  return 0;
}

int FuzzSettings(const uint8_t* data, size_t size) {
  Scratch::Get();  // quiets the log
  try {
    vornhold::platform::ParseSettings(Text(data, size), "settings.json");
  } catch (const vornhold::platform::SettingsError&) {
  }
  return 0;
}

namespace {

// A new player's road as clicks and drags, in stages that run whether or not the one before
// reached its end: the title and the map (which read the unlock, the stars and the counters),
// the upgrade shop and its archive (the stars and factors), then level 1 with a tower of each
// kind the store's loadout holds, until the first waves have met them (the factors again, in
// the towers and their shots).
constexpr const char* kPlayedStages[] = {
    "wait 1\nclick StartGame.btn_Start\nwait 1.1\nclick SelectLevel.btn_Achievement\nframes 3\n",
    "scene GameMenu\nwait 1\nclick StartGame.btn_Start\nwait 1.1\nclick SelectLevel.btn_Upgrade\n"
    "wait 2.1\n",
    "click SceneShopController.upgradeIceTower[0]\nclick SceneShopController.upgradeIceTower[1]\n",
    "click SceneShopController.btn_Archive\n"
    "click /Canvas/Shop/Screen/Frame/PageArchive/Towers/btn_Towers\nwait 1\n",
    "scene GameMenu\nwait 1\nclick StartGame.btn_Start\nwait 1.1\nclick SelectLevel.btn_Level[0]\n"
    "wait 0.6\nclick SelectLevel.btn_Easy\nwait 0.6\nclick PickGun.btn_Play\nwait 2.1\n",
    "drag Control_PlayGame.Gun_play[0] Control.towerUI[4]\n",
    "drag Control_PlayGame.Gun_play[1] Control.towerUI[9]\n",
    "drag Control_PlayGame.Gun_play[3] Control.towerUI[1]\n",
    "drag Control_PlayGame.Gun_play[6] Control.towerUI[5]\n",
    "drag Control_PlayGame.Gun_play[8] Control.towerUI[2]\n",
    "drag Control_PlayGame.Gun_play[9] Control.towerUI[6]\n",
    "wait 30\n",
};

// Every key the game reads or writes, for stores made of records.
std::vector<std::string> KnownKeys() {
  namespace keys = vornhold::keys;
  std::vector<std::string> known;
  for (std::string_view key : {keys::kMusic,
                               keys::kSound,
                               keys::kGrid,
                               keys::kVibrate,
                               keys::kFirstOnApp,
                               keys::kTutNum,
                               keys::kAdsNum,
                               keys::kAdsNumCount,
                               keys::kAdsFlag,
                               keys::kMoney,
                               keys::kGems,
                               keys::kLevel,
                               keys::kGrade,
                               keys::kIDSceneIsLoaded,
                               keys::kStarCount,
                               keys::kCountLevelPass,
                               keys::kWinEasy,
                               keys::kWinMedium,
                               keys::kWinHard,
                               keys::kVictoryTimes,
                               keys::kDefeatTimes,
                               keys::kWavesPass,
                               keys::kCountAllEnemiesIsKilled,
                               keys::kKillGolem,
                               keys::kKillMystic,
                               keys::kNumberGun,
                               keys::kBought,
                               keys::kChooseStore,
                               keys::kTimer,
                               keys::kDate})
    known.emplace_back(key);
  for (int level = 0; level < 20; ++level) known.push_back(keys::StarLevelKey(level));
  for (int achievement = 0; achievement < 24; ++achievement)
    known.push_back(keys::AchiKey(achievement));
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind) {
    known.emplace_back(keys::StarKey(kind));
    known.push_back(keys::MachineDamageKey(kind));
    known.push_back(keys::MachineRateKey(kind));
  }
  return known;
}

// Bytes that are not a store file still make one, so that most inputs reach the screens: each
// record is a key of the game's (one byte), a kind (one byte) and four bytes of an int's or a
// float's bits, or of a string's length with its bytes after them.
void StoreFromRecords(std::string_view bytes, engine::ProgressStore& store) {
  static const std::vector<std::string> known = KnownKeys();
  while (bytes.size() >= 6) {
    const std::string& key = known[static_cast<uint8_t>(bytes[0]) % known.size()];
    const int kind = static_cast<uint8_t>(bytes[1]) % 3;
    uint32_t bits = 0;
    std::memcpy(&bits, bytes.data() + 2, sizeof bits);
    bytes.remove_prefix(6);
    if (kind == 0) {
      store.SetInt(key, std::bit_cast<int32_t>(bits));
    } else if (kind == 1) {
      store.SetFloat(key, std::bit_cast<float>(bits));
    } else {
      const size_t length = std::min<size_t>(bits % 32, bytes.size());
      store.SetString(key, bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
}

}  // namespace

// A store played through the screens that read it: the input decoded as a store file or, when
// it is none, read as records. The store has no file behind it, so nothing is written, and the
// stages are bounded in game time.
int FuzzProgress(const uint8_t* data, size_t size) {
  static const auto gameData =
      (Scratch::Get(), std::make_shared<const content::GameData>(content::LoadGameData(kShipped)));
  engine::ProgressStore::EntryMap entries;
  std::string error;
  engine::ProgressStore store;
  if (!engine::DecodeStore(Text(data, size), entries, error))
    StoreFromRecords(Text(data, size), store);
  for (const auto& [key, value] : entries) store.SetValue(key, value);
  engine::Engine engine;
  engine.SetStore(store);
  content::RegisterGame(engine, gameData);
  engine.LoadSceneNow(0);
  std::ostringstream out;
  std::ostringstream err;
  engine::ScenarioRunner runner(engine, out, err);
  for (const char* stage : kPlayedStages) runner.RunText(stage, "progress.vhs");
  engine.Quit();
  return 0;
}

// The whole game on the title, on a store with no file behind it, stopping itself after a few
// seconds of game time, so no input can write files or run for long.
class BoundedGame {
 public:
  BoundedGame() {
    static const auto gameData =
        (Scratch::Get(),
         std::make_shared<const content::GameData>(content::LoadGameData(kShipped)));
    engine.SetStore(store);
    content::RegisterGame(engine, gameData);
    engine.SetStepHook([this] {
      if (++steps_ >= kMaxSteps) engine.Quit();
    });
    engine.LoadSceneNow(0);
  }
  ~BoundedGame() { engine.Quit(); }

  engine::ProgressStore store;
  engine::Engine engine;

 private:
  static constexpr int kMaxSteps = 600;
  int steps_ = 0;
};

// A script runs on the whole game from the title.
int FuzzScript(const uint8_t* data, size_t size) {
  BoundedGame game;
  std::ostringstream out;
  std::ostringstream err;
  engine::ScenarioRunner runner(game.engine, out, err);
  runner.RunText(Text(data, size), "fuzz.vhs");
  return 0;
}

// A journal, as a shared replay brings it: read, its start put back, and its input played into
// level 1.
int FuzzJournal(const uint8_t* data, size_t size) {
  const engine::journal::ReadResult read = engine::journal::ReadJournal(Text(data, size));
  if (!read.journal.header.is_object()) return 0;
  BoundedGame game;
  std::string error;
  const nlohmann::json& header = read.journal.header;
  if (header.contains("start")) engine::journal::RestoreStart(game.engine, header["start"], error);
  struct Playing : engine::TickObserver {
    engine::journal::InputPlayback playback;
    explicit Playing(engine::journal::Journal journal) : playback(std::move(journal)) {}
    void OnTickInput(engine::Engine& e) override { playback.PlayTick(e); }
  } playing(read.journal);
  game.engine.AddTickObserver(playing);
  game.engine.LoadSceneNow(1);
  while (!playing.playback.done() && !game.engine.quitRequested()) game.engine.Tick();
  game.engine.RemoveTickObserver(playing);
  return 0;
}

}  // namespace fuzz
