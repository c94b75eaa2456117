#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameData.h"
#include "engine/loop/Engine.h"
#include "services/AspectCam.h"
#include "tests/engine/StoreTestSupport.h"
#include "tests/support/GameScript.h"
#include "tests/support/LayoutRuns.h"
#include "tests/support/ScreenSize.h"

// Every shipped level at every screen shape the game is played on: at the
// start, mid-wave with several tower kinds acting, with the tower panel open
// on each spot a player can reach, paused, won and lost. At each moment
// the HUD's own rectangles must be apart and on screen (at the start the road
// signs with their forecasts too), and the panel's buttons wholly on screen
// and reachable. With VH_LAYOUT_SHOTS=DIR set, each
// moment is also saved as DIR/WxH/levelNN/moment.png for looking at (the
// panel on the spots nearest each edge only).

namespace {

namespace fs = std::filesystem;

using Size = testing_support::ScreenSize;
using testing_support::InLanguage;

// The landscape phones and monitors from 4:3 to 21:9, two shapes between
// those the camera fit was tuned for (7:5 and 18:9), and a portrait phone.
const Size kSizes[] = {{1024, 768},  {1280, 720},  {1920, 1080}, {2340, 1080},
                       {2560, 1080}, {1400, 1000}, {2160, 1080}, {1080, 1920}};

// Machine, Ice, Voltage, Toxic and Tesla: one that turns and shoots and
// every kind of aura.
constexpr const char* kLoadout = "12469";
constexpr int kKinds[] = {1, 2, 4, 6, 9};

class Script {
 public:
  explicit Script(std::string shots) : shots_(std::move(shots)) {}
  Script& operator<<(const std::string& line) {
    text_ << line << "\n";
    return *this;
  }
  // The checks of one moment, and its picture when pictures are wanted.
  void Moment(const std::string& name, bool picture = true) {
    *this << "layout apart HUD";
    if (picture && !shots_.empty()) *this << "screenshot " + shots_ + "/" + name + ".png";
  }
  std::string str() const { return text_.str(); }

 private:
  std::string shots_;
  std::ostringstream text_;
};

// Why a spot's panel moments are left out at this size, or null: the palette
// at the bottom centre or the NEXT WAVE button at the bottom right covers the
// spot, or it lies beyond the screen's edge. Canvas units: 720 high, the palette
// 100 high and 448 wide, NEXT WAVE 186 wide and 94 high with its margins.
const char* WhyUnreachable(engine::Vec2 spot, const Size& size) {
  engine::Engine screen;
  screen.SetWindowSize(size.width, size.height);
  const float ortho = vornhold::AspectCam::OrthographicSizeFor(
      vornhold::AspectCam::ScreenRatio(screen.screenWidth(), screen.screenHeight()));
  const float perUnit = 720 / (2 * ortho);
  const float halfWidth =
      360.0f * static_cast<float>(screen.screenWidth()) / static_cast<float>(screen.screenHeight());
  const float x = spot.x * perUnit, y = 360 + spot.y * perUnit;
  if (y < 0 || y > 720 || std::fabs(x) > halfWidth) return "lies beyond the screen's edge";
  if (y < 100 && std::fabs(x) < 224) return "lies under the palette";
  if (y < 94 && x > halfWidth - 186) return "lies under NEXT WAVE";
  return nullptr;
}

// The spots nearest the left, right, top and bottom edges, then the rest;
// those a player cannot reach at this size are left out and named.
std::vector<size_t> SpotOrder(const content::LevelData& level, const Size& size) {
  std::vector<size_t> order;
  std::vector<engine::Vec2> s;
  std::vector<size_t> index;
  for (size_t i = 0; i < level.spots.size(); ++i) {
    if (const char* why = WhyUnreachable(level.spots[i], size)) {
      std::cout << level.file << ": spot " << i << " " << why << " at " << size.text() << "\n";
      continue;
    }
    s.push_back(level.spots[i]);
    index.push_back(i);
  }
  if (s.empty()) return order;
  const auto by = [&s](auto less) {
    size_t best = 0;
    for (size_t i = 1; i < s.size(); ++i)
      if (less(s[i], s[best])) best = i;
    return best;
  };
  for (size_t i :
       {by([](auto a, auto b) { return a.x < b.x; }), by([](auto a, auto b) { return a.x > b.x; }),
        by([](auto a, auto b) { return a.y > b.y; }), by([](auto a, auto b) { return a.y < b.y; })})
    if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
  for (size_t i = 0; i < s.size(); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
  for (size_t& i : order) i = index[i];
  return order;
}

std::string LevelScript(const content::LevelData& level, const Size& size,
                        const std::string& shots) {
  const std::string n = std::to_string(level.number);
  char tag[16];
  std::snprintf(tag, sizeof tag, "level%02d", level.number);
  if (!shots.empty()) fs::create_directories(fs::path(shots) / tag);
  Script s(shots.empty() ? "" : shots + "/" + tag);
  const auto open = [&] {
    s << "store set Level int " + std::to_string(level.number - 1) << "store set Grade int 2"
      << "scene " + n << "frames 2";
  };
  // A win: the first and last waves emptied before anything walks (game time
  // runs on from the level before, so the first wave would spawn at once).
  open();
  if (level.timed()) {
    // A clock level is won when the clock runs out with the kill target met.
    s << "set GameManagerBehavior.KillInLevel 9999"
      << "set SpawnEnemyInTime.timeUp 0"
      << "frames 3"
      << "expect active SpawnEnemyInTime.panel_Victory true"
      << "wait 3";
  } else {
    const size_t last = level.waves.size() - 1;
    for (size_t w : {size_t{0}, last})
      for (size_t g = 0; g < level.waves[w].enemyPrefab.size(); ++g)
        s << "set SpawnEnemy.waves[" + std::to_string(w) + "].maxEnemies[" + std::to_string(g) +
                 "] 0";
    s << "click SpawnEnemy.btn_NextWave";
    // The empty first wave ends at once and its countdown runs out before the
    // last one can end.
    s << "set GameManagerBehavior.Wave " + std::to_string(last)
      << "wait " + std::to_string(level.timeBetweenWaves + 3)
      << "expect active SpawnEnemy.panel_Victory true";
  }
  s << "layout onscreen /Canvas/VictoryPanel/Finish"
    << "layout whole /Canvas/VictoryPanel";
  s.Moment("victory");
  open();
  // In the opening countdown each road's sign shows the first wave's kinds
  // beside it, both clear of the HUD and of the other roads' signs.
  s << "frames 10"
    << "layout apart HUD RoadSign";
  s.Moment("start");
  s << "set GameManagerBehavior.MONEY 99999";
  const std::vector<size_t> spots = SpotOrder(level, size);
  const size_t edges = std::min<size_t>(4, spots.size());
  const size_t built = std::min<size_t>(8, spots.size());
  for (size_t i = 0; i < built; ++i)
    s << "drag Control_PlayGame.Gun_play[" + std::to_string(kKinds[i % 5] - 1) +
             "] Control.towerUI[" + std::to_string(spots[i]) + "]";
  // The first wave comes 7 s in; by 15 s it is on the field and under fire.
  s << "wait 15";
  s.Moment("mid");
  // Then a tower on every spot a player can reach, and the panel opened on
  // each; the spots nearest the edges are the pictures.
  for (size_t i = built; i < spots.size(); ++i)
    s << "drag Control_PlayGame.Gun_play[" + std::to_string(kKinds[i % 5] - 1) +
             "] Control.towerUI[" + std::to_string(spots[i]) + "]";
  for (size_t e = 0; e < spots.size(); ++e) {
    const std::string spot = "Control.tower[" + std::to_string(spots[e]) + "]";
    s << "tap " + spot << "frames 2"
      << "layout onscreen Control.btn_Uplevel"
      << "layout onscreen Control.btn_Sell";
    s.Moment("panel" + std::to_string(e), e < edges);
    s << "tap " + spot << "frames 2";
  }
  s << "click Control_PlayGame.btn_pause";
  s.Moment("pause");
  s << "click Control_PlayGame.btn_play";
  s << "set GameManagerBehavior.Health 0"
    << "wait 2"
    << "layout onscreen /Canvas/DefeatPanel/Finish"
    << "layout whole /Canvas/DefeatPanel";
  s.Moment("defeat");
  return s.str();
}

struct GameRun {
  int code;
  std::string output;
};

GameRun RunGame(const fs::path& work, const std::string& args, const std::string& script,
                const std::string& language = {}) {
  const fs::path file = work / "layout.vhs";
  std::ofstream(file) << script;
  const std::string command =
      testing_support::LanguageEnvironment(language) + "XDG_DATA_HOME=" + work.string() +
      " XDG_CONFIG_HOME=" + (work / "config").string() + " SDL_AUDIODRIVER=dummy " + VH_BINARY +
      " --headless --script " + file.string() + " --store " + (work / "progress.json").string() +
      " " + args + " 2>&1";
  GameRun run{0, ""};
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  run.code = WEXITSTATUS(pclose(pipe));
  return run;
}

class BattleLayout : public testing::TestWithParam<Size> {};

TEST_P(BattleLayout, EveryLevelKeepsItsHudApartAndItsPanelOnScreen) {
  const Size size = GetParam();
  const content::GameData data = content::LoadGameData(fs::path(VH_SOURCE_DIR) / "data");
  ASSERT_FALSE(data.levels.empty());
  const std::string shots = testing_support::LayoutShots(size.text());
  // Each level in a launch of its own, so no level's moments depend on the
  // levels played before it. The menu writes the first-run values, then the
  // loadout a player picks.
  for (const content::LevelData& level : data.levels) {
    const std::string script = "frames 2\nstore set NumberGun string " + std::string(kLoadout) +
                               "\n" + LevelScript(level, size, shots);
    char name[32];
    std::snprintf(name, sizeof name, "layout%02d.vhs", level.number);
    // Kept beside the pictures, so one moment can be replayed by hand.
    if (!shots.empty()) std::ofstream(fs::path(shots) / name) << script;
    store_test::TempDir work;
    const GameRun run = RunGame(work.path(), "--size " + size.text(), script);
    EXPECT_EQ(run.code, 0) << level.file << "\n" << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleLayout, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Size>& param) {
                           return "s" + param.param.text();
                         });

// The HUD, the tower's tooltip and panel, the help page and the end panels of
// an ordinary level and of a timed one (its clock and kill target) in each
// language the game speaks, at the squarest and the widest screen: the HUD
// apart, every label in its language's words and inside its pill or panel.
std::string WordsScript(const content::LevelData& level, const std::string& shots) {
  Script s(shots);
  const std::string n = std::to_string(level.number);
  s << "texts catalogued"
    << "store set Level int " + std::to_string(level.number - 1) << "store set Grade int 2"
    << "scene " + n << "frames 10"
    << "layout apart HUD RoadSign"
    << "labels inside /Canvas/SafeArea";
  s.Moment("start");
  s << "point Control_PlayGame.Gun_play[0]"
    << "labels inside /Canvas/Tooltip"
    << "drag Control_PlayGame.Gun_play[0] Control.towerUI[0]"
    << "tap Control.tower[0]"
    << "frames 2"
    << "layout onscreen Control.btn_Uplevel"
    << "layout onscreen Control.btn_Sell"
    << "tap Control.tower[0]"
    << "frames 2"
    << "wait 10"
    << "labels inside /Canvas/SafeArea";
  s.Moment("mid");
  s << "key f1"
    << "frames 2"
    << "labels inside /HelpCanvas"
    << "key escape"
    << "frames 2"
    << "set GameManagerBehavior.Health 0"
    << "wait 2"
    << "labels inside /Canvas/DefeatPanel";
  s.Moment("defeat");
  s << "scene " + n << "frames 2";
  if (level.timed()) {
    s << "set GameManagerBehavior.KillInLevel 9999"
      << "set SpawnEnemyInTime.timeUp 0"
      << "frames 3";
  } else {
    const size_t last = level.waves.size() - 1;
    for (size_t w : {size_t{0}, last})
      for (size_t g = 0; g < level.waves[w].enemyPrefab.size(); ++g)
        s << "set SpawnEnemy.waves[" + std::to_string(w) + "].maxEnemies[" + std::to_string(g) +
                 "] 0";
    s << "click SpawnEnemy.btn_NextWave"
      << "set GameManagerBehavior.Wave " + std::to_string(last)
      << "wait " + std::to_string(level.timeBetweenWaves + 3);
  }
  s << "wait 3"
    << "labels inside /Canvas/VictoryPanel";
  s.Moment("victory");
  return s.str();
}

class BattleLayoutInLanguages : public testing::TestWithParam<InLanguage> {};

TEST_P(BattleLayoutInLanguages, TheHudAndPanelsFitInTheLanguagesWords) {
  const InLanguage& in = GetParam();
  const content::GameData data = content::LoadGameData(fs::path(VH_SOURCE_DIR) / "data");
  const std::string shots = testing_support::LayoutShots(fs::path(in.language) / in.size.text());
  int timed = 0;
  for (const content::LevelData& level : data.levels) {
    // The first level, and the first that is won by kills against the clock.
    if (level.number != 1 && (!level.timed() || timed > 0)) continue;
    timed += level.timed() ? 1 : 0;
    store_test::TempDir work;
    char tag[16];
    std::snprintf(tag, sizeof tag, "level%02d", level.number);
    const std::string folder = shots.empty() ? "" : shots + "/" + tag;
    if (!folder.empty()) fs::create_directories(folder);
    const GameRun run = RunGame(work.path(), "--size " + in.size.text(),
                                "frames 2\nstore set NumberGun string " + std::string(kLoadout) +
                                    "\n" + WordsScript(level, folder),
                                in.language);
    EXPECT_EQ(run.code, 0) << level.file << "\n" << run.output;
  }
  EXPECT_EQ(timed, 1) << "no level is won against the clock";
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleLayoutInLanguages,
                         testing::ValuesIn(testing_support::LayoutLanguages()),
                         testing_support::InLanguageName);

TEST(ScreenSize, TheSizeOptionSetsTheScreenAndRejectsWhatIsNoSize) {
  store_test::TempDir work;
  const GameRun run = RunGame(work.path(), "--size 2340x1080",
                              "frames 2\n"
                              "expect field Canvas.scaleFactor == 1.5\n");
  EXPECT_EQ(run.code, 0) << run.output;
  for (const char* bad : {"1280", "1280x", "x720", "12x720", "1280x720x3", "-5x720"}) {
    const GameRun refused = RunGame(work.path(), std::string("--size ") + bad, "frames 1\n");
    EXPECT_NE(refused.code, 0) << bad;
  }
}

}  // namespace
