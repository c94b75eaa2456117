/*
 * Runs short text scripts against a small menu scene and checks the exit code and messages they
 * produce. The fixture builds the scene once per test, and Run feeds a script to a new
 * ScenarioRunner while the engine, scene and store carry on between runs. Scripts reach objects
 * through the fields that Menu exposes by name or through scene paths, then click, tap, set, wait
 * or compare. Exit code 0 means success, 1 a refused touch or failed expectation, and 2 a script
 * that cannot be read or carried out as written. The last test sends scripts to the game itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/StoreTestSupport.h"
#include "tests/support/GameScript.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Ref;

// The fields a script addresses, shaped like a menu component.
class Menu : public engine::Component {
  VH_COMPONENT(Menu)
 public:
  Ref<GameObject> btn_Play, btn_Hidden, btn_Tiny, btn_Covered, btn_Parked;
  std::vector<Ref<GameObject>> tower;
  std::vector<engine::TemplateRef> enemyPrefab;
  int32_t clicks = 0;
  // The names given here are the ones scripts use after "Menu.", so renaming one breaks the
  // scripts below.
  void Inspect(engine::Inspector& in) override {
    in("btn_Play", btn_Play);
    in("btn_Hidden", btn_Hidden);
    in("btn_Tiny", btn_Tiny);
    in("btn_Covered", btn_Covered);
    in("btn_Parked", btn_Parked);
    in("tower", tower);
    in("enemyPrefab", enemyPrefab);
    in("clicks", clicks);
    // Scripts can compare taps, but setting it must end with exit code 2.
    in.ReadOnly("taps", taps);
  }
  // Static, so that Tappable can count without holding a Menu. It therefore outlives each scene
  // and has to be reset by the fixture.
  static inline int32_t taps = 0;
};

class Tappable : public engine::Component {
  VH_COMPONENT(Tappable)
 protected:
  // Proves that a tap reached the object: "tap Menu.tower[0]" must raise the count from 0 to 1.
  void OnMouseUpAsButton() override { ++Menu::taps; }
};

class Runner : public ::testing::Test {
 protected:
  Runner() {
    // The counter is shared by all tests in the process, so a tap from an earlier one would
    // otherwise spoil "Menu.taps == 1".
    Menu::taps = 0;
    engine.sceneManager().AddToBuild("Menu", [](engine::Scene& s) { Build(s); });
    engine.LoadSceneNow("Menu");
    // One frame passes before a script's first command touches the scene.
    engine.Tick();
  }

  // Makes a 200 by 80 UI object with an Image and no Button. The Image alone is enough to block
  // touches, which is how Cover hides the button beneath it. Callers add a Button where they need
  // one.
  static GameObject& Widget(GameObject& parent, const std::string& name, engine::Vec2 at) {
    GameObject& o = parent.CreateChild(name);
    o.AddRectTransform().anchoredPosition = at;
    o.rectTransform()->sizeDelta = {200, 80};
    o.AddComponent<engine::Image>();
    return o;
  }

  static void Build(engine::Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddRectTransform();
    canvas.AddComponent<engine::Canvas>();
    auto& menu = s.CreateObject("Menu").AddComponent<Menu>();

    GameObject& play = Widget(canvas, "Play", {0, 200});
    // The listener keeps a reference to the Menu component, so that component must live as long as
    // the button can be clicked. The count shows that a click really arrived and was not merely
    // accepted.
    play.AddComponent<engine::Button>().onClick.AddListener([&menu] { ++menu.clicks; });
    GameObject& label = play.CreateChild("Label");
    label.AddRectTransform();
    auto& caption = label.AddComponent<engine::Text>();
    caption.text = "PLAY";
    caption.raycastTarget = false;  // a finger on the word presses the button
    menu.btn_Play = play.ref();

    GameObject& hidden = Widget(canvas, "Hidden", {0, 100});
    hidden.AddComponent<engine::Button>();
    // The object keeps its place and its Button, so being inactive is the only reason to refuse
    // the click.
    hidden.SetActive(false);
    menu.btn_Hidden = hidden.ref();

    GameObject& tiny = Widget(canvas, "Tiny", {0, 0});
    tiny.AddComponent<engine::Button>();
    // A zero scale shrinks the button to nothing although its sizeDelta is still 200 by 80, giving
    // the "no size on screen" refusal.
    tiny.transform().localScale = {0, 0, 1};
    menu.btn_Tiny = tiny.ref();

    GameObject& covered = Widget(canvas, "Covered", {0, -100});
    covered.AddComponent<engine::Button>();
    GameObject& under = covered.CreateChild("Label");
    under.AddRectTransform();
    // The label takes no touches itself, so a click aimed at it is judged by what lies on top
    // there, and Cover is named.
    under.AddComponent<engine::Text>().raycastTarget = false;
    Widget(canvas, "Cover", {0, -100});  // a later sibling draws on top
    menu.btn_Covered = covered.ref();

    // Parked above the top edge, as a panel waiting to slide in.
    GameObject& parked = Widget(canvas, "Parked", {0, 500});
    // The expected message puts this button at 640, -140. That is 500 units up from a centre at y
    // = 360, in coordinates that grow downwards: 360 - 500 = -140.
    parked.AddComponent<engine::Button>().onClick.AddListener([&menu] { ++menu.clicks; });
    menu.btn_Parked = parked.ref();

    GameObject& tower = s.CreateObject("Tower");
    tower.transform().localPosition = {-6, -3, 0};
    // Being a trigger does not keep a collider from being tapped.
    tower.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    tower.AddComponent<Tappable>();
    GameObject& far = s.CreateObject("FarTower");
    far.transform().localPosition = {12, 0, 0};  // right of the screen's edge
    far.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    far.AddComponent<Tappable>();
    menu.tower = {tower.ref(), far.ref()};
    // The script only compares the template's name, so it is registered with a null second
    // argument and is not spawned here.
    menu.enemyPrefab = {&s.engine().templates().Add("Scout", nullptr)};
  }

  // Clears both streams first, so checks after a call see only that call's output. The name
  // "t.vhs" is what error messages put before the line number, as in "t.vhs:1:".
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    engine::ScenarioRunner runner(engine, out, err);
    return runner.RunText(script, "t.vhs");
  }

  engine::Engine engine;
  std::ostringstream out, err;
};

TEST_F(Runner, ScriptsAndTheirOutcomes) {
  struct Case {
    const char* script;
    int exitCode;
    const char* message;  // expected in the error output
  };
  const Case cases[] = {
      {"click Menu.btn_Play\nexpect field Menu.clicks == 1", 0, ""},
      {"expect text Menu.btn_Play == \"PLAY\"", 0, ""},
      {"expect active Menu.btn_Hidden false\nexpect active /Canvas/Play true", 0, ""},
      {"tap Menu.tower[0]\nexpect field Menu.taps == 1", 0, ""},
      {"click Menu.btn_Hidden", 1, "t.vhs:1: cannot touch 'Menu.btn_Hidden': it is not active"},
      {"click Menu.btn_Tiny", 1, "no size on screen"},
      {"click Menu.btn_Covered", 1, "covered by /Canvas/Cover"},
      {"set Menu.clicks 0\nclick /Canvas/Play/Label\nexpect field Menu.clicks == 1", 0, ""},
      {"click /Canvas/Covered/Label", 1, "covered by /Canvas/Cover"},
      {"tap Menu.btn_Play", 1, "is a UI object"},
      {"click Menu.btn_Parked", 1,
       "t.vhs:1: cannot touch 'Menu.btn_Parked': it is off the screen (at 640, -140"},
      {"tap Menu.tower[1]", 1, "cannot touch 'Menu.tower[1]': it is off the screen"},
      {"set Menu.clicks 3\nexpect field Menu.clicks == 3\nset Menu.clicks 1", 0, ""},
      {"frames 1\nset Menu.taps 3", 2, "t.vhs:2: Menu.taps: this field can be read but not set"},
      {"set Menu.enemyPrefab[0] Brute", 2,
       "Menu.enemyPrefab[0]: this field can be read but not set"},
      {"expect field Menu.enemyPrefab[0] == \"Scout\"", 0, ""},
      {"frames 1\n\n# a comment\nbogus 3", 2, "t.vhs:4: unknown command 'bogus'"},
      {"expect field Menu.nothing == 1", 2, "no field 'nothing' on Menu"},
      {"expect field Nope.x == 1", 2, "no component Nope"},
      {"click /Canvas/Nowhere", 2, "no object at '/Canvas/Nowhere'"},
      {"frames many", 2, "whole number"},
      {"expect text Menu.btn_Play == \"QUIT\"", 1,
       "expected text of Menu.btn_Play == QUIT, actual PLAY"},
      {"expect field Menu.clicks >= 5", 1, "expected Menu.clicks >= 5, actual 1"},
      {"expect field Menu.clicks ~ 1", 2, "unknown comparison"},
      {"expect text Menu.btn_Play == \"unterminated", 2, "unterminated quote"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), c.exitCode) << c.script << "\n" << err.str();
    // An empty message is found in every string, so rows that expect success check only the exit
    // code.
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
  }
}

// A script is read like a data file: a device, a FIFO, a runaway file or line is refused with
// exit code 2 instead of being read until the memory runs out; frames stop where waits do.
TEST_F(Runner, ScriptsAreBoundedLikeDataFiles) {
  store_test::TempDir dir;
  const fs::path fifo = dir.path() / "fifo.vhs";
  // Nobody writes to this FIFO, so an ordinary blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path big = dir.path() / "big.vhs";
  // One byte over the limit. The text is a single comment, so its size is the reason for refusal.
  store_test::WriteFile(big, std::string(engine::ScenarioRunner::kMaxScriptBytes + 1, '#'));
  const fs::path longLine = dir.path() / "long.vhs";
  // The third line is "# " plus 70000 characters, 70002 bytes without its newline, which is over
  // the limit of 65536. The file below has a line of 60002 bytes and must run.
  store_test::WriteFile(longLine, "frames 1\n\n# " + std::string(70000, 'x') + "\n");
  const fs::path fine = dir.path() / "fine.vhs";
  store_test::WriteFile(fine, "frames 1\n# " + std::string(60000, 'x') + "\n");
  const std::pair<fs::path, const char*> cases[] = {
      {"/dev/zero", "/dev/zero: cannot read the script: it is not a regular file"},
      {fifo, "fifo.vhs: cannot read the script: it is not a regular file"},
      {big, "big.vhs: cannot read the script: it is larger than 1 MB"},
      {longLine, "long.vhs:3: the line is 70002 bytes long, more than the 65536"},
      {dir.path() / "none.vhs", "none.vhs: cannot read the script: there is no such file"},
  };
  for (const auto& [script, message] : cases) {
    err.str("");
    engine::ScenarioRunner runner(engine, out, err);
    EXPECT_EQ(runner.RunFile(script), 2) << script;
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
  }
  engine::ScenarioRunner runner(engine, out, err);
  EXPECT_EQ(runner.RunFile(fine), 0) << err.str();
  // The limit is 86400 seconds at 60 frames each, 5184000 frames, and this asks for one more.
  EXPECT_EQ(Run("frames 5184001"), 2);
  EXPECT_NE(err.str().find("the frame count must be at most 5184000 (86400 seconds)"),
            std::string::npos)
      << err.str();
}

TEST_F(Runner, StoreExpectationsCompareNumbersWhateverTheKind) {
  // Money has not been written yet, so it must match both 0 and the empty string. Later lines
  // compare across kinds: the int 500 equals 500.0, and the string 42 equals both the number and
  // the quoted text.
  const char* script = R"(
    expect store Money == 0
    expect store Money == ""
    store set Money int 500
    expect store Money == 500.0
    store set Rate float 0.75
    expect store Rate == 0.75
    store set Count string 42
    expect store Count == 42
    expect store Count == "42"
    store set NumberGun string 10000
    expect store NumberGun == "10000"
    store get Money
  )";
  EXPECT_EQ(Run(script), 0) << err.str();
  EXPECT_NE(out.str().find("Money = 500"), std::string::npos);
  // Money is still 500 from the previous run, because the value lives in the engine's store and
  // not in the runner.
  EXPECT_EQ(Run("expect store Money == 499"), 1);
  EXPECT_NE(err.str().find("expected store Money == 499, actual 500"), std::string::npos);
}

TEST_F(Runner, WaitRunsUnscaledSecondsAndDumpIsJson) {
  const long long before = engine.time().frameCount;
  // With the time scale at 0 scaled time stands still, so a wait that counted it would never end.
  // Half a second at 60 frames a second gives the 30 frames expected below.
  engine.time().timeScale = 0;
  ASSERT_EQ(Run("wait 0.5"), 0);
  EXPECT_EQ(engine.time().frameCount - before, 30);
  ASSERT_EQ(Run("set Menu.clicks 7\ndump"), 0) << err.str();
  // Run emptied the output beforehand and set prints nothing there, so the whole text must parse
  // as one JSON document.
  const auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["time"]["timeScale"], 0);
  EXPECT_EQ(dump["scenes"][0]["name"], "Menu");
  bool sawMenu = false;
  for (auto& o : dump["scenes"][0]["objects"])
    if (o["name"] == "Menu") {
      sawMenu = true;
      EXPECT_EQ(o["components"][0]["fields"]["clicks"], 7);
    }
  // Without this check the test would pass even if the dump held no object named Menu and the loop
  // compared nothing.
  EXPECT_TRUE(sawMenu);
}

}  // namespace

namespace {

// In the game: the tower panel waits parked above the top edge until a tower
// is tapped, and a wave's enemy kinds are templates shown by name.
TEST(RunnerInTheGame, RefusesWhatAPlayerCouldNotDoAndWhatAScriptCannotSet) {
  struct Case {
    const char* script;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"frames 2\nclick Control.btn_Uplevel\n", 1,
       "cannot touch 'Control.btn_Uplevel': it is off the screen"},
      {"frames 2\nexpect field SpawnEnemy.waves[0].enemyPrefab[0] == \"1Enemy\"\n"
       "set SpawnEnemy.waves[0].enemyPrefab[0] 9Enemy\n",
       2, "script.vhs:3: SpawnEnemy.waves[0].enemyPrefab[0]: this field can be read but not set"},
  };
  for (const Case& c : cases) {
    // Both scripts start the game with the same level and grade, and the error text is printed on
    // a mismatch to show what the game reported.
    const auto outcome = testing_support::RunGameScript(c.script, "--level 1 --grade 1");
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.script << "\n" << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.script << "\n"
                                                                 << outcome.errors;
  }
}

}  // namespace
