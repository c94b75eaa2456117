/*
 * Pins down the order in which the engine wakes, starts, updates, loads and destroys things,
 * mostly by comparing a shared log that probe components write to. Tests build a few objects, run
 * ticks by hand, clear the log once the setup entries are in, and compare what the next tick adds.
 * Within a step, starts come before updates, then routines, end-of-frame work and destruction; a
 * scene load asked for during the step follows. A tick can hold several steps, or none while the
 * world is held.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "tests/support/Probe.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using testing_support::Probe;

namespace {

// The manager pattern: the first copy keeps itself, later copies go away.
class Manager : public engine::Component {
  VH_COMPONENT(Manager)
 public:
  static inline Manager* instance = nullptr;

 protected:
  void Awake() override {
    // A later copy leaves before it touches instance, so the first one stays the known manager
    // across scene loads.
    if (instance && instance != this) {
      engine().Destroy(gameObject());
      return;
    }
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    // Without this check a later copy going down would clear the pointer to the first. Clearing it
    // when the first goes down with the engine lets the next test start from null.
    if (instance == this) instance = nullptr;
  }
};

class FrameOrder : public ::testing::Test {
 protected:
  // A component that logs when its routine pass and end-of-frame pass run,
  // so destruction and loads can be placed relative to them.
  class Marker : public engine::Component {
    VH_COMPONENT(Marker)
   public:
    explicit Marker(std::vector<std::string>& log) : log_(&log) {}
    std::function<void()> inRoutine;

   protected:
    void Start() override { StartCoroutine(Watch()); }
    // Each round writes one entry in the routine pass and one at the end of the same frame. The
    // hook runs between them, where a test can look at a frame that is not finished yet.
    engine::Routine Watch() {
      for (;;) {
        co_await engine::NextFrame{};
        log_->push_back("routine");
        if (inRoutine) inRoutine();
        co_await engine::EndOfFrame{};
        log_->push_back("endOfFrame");
      }
    }

   private:
    std::vector<std::string>* log_;
  };

  // A missing entry gives log.size(). If both of the victim's handlers were missing, the check
  // that OnDestroy comes one place after OnDisable would still fail, as size + 1 is not size.
  size_t IndexOf(const std::string& entry, size_t from = 0) const {
    auto it = std::find(log.begin() + static_cast<long>(from), log.end(), entry);
    return static_cast<size_t>(it - log.begin());
  }

  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  Engine engine;
};

TEST_F(FrameOrder, SpawnDuringUpdateIsAwakeAtOnceButActsFromTheNextFrame) {
  auto& spawner = engine.CreateObject("Spawner").AddComponent<Probe>(log, "spawner");
  engine::TemplateLibrary& lib = engine.templates();
  const auto& tpl =
      lib.Add("Enemy", [this](GameObject& root) { root.AddComponent<Probe>(log, "enemy"); });
  spawner.onUpdate = [&](Probe& self) {
    // The probe has already counted this update when the hook runs, so 1 means the first one and
    // only a single enemy is made.
    if (self.updates == 1) {
      engine.Instantiate(tpl);
      log.push_back("spawned");
    }
  };
  engine.Tick();  // spawner starts and updates, spawns
  EXPECT_EQ(log, (std::vector<std::string>{"spawner.Awake", "spawner.OnEnable", "spawner.Start",
                                           "spawner.Update", "enemy.Awake", "enemy.OnEnable",
                                           "spawned"}));
  log.clear();
  engine.Tick();
  // Starts run before the updates of the step, so the enemy starts ahead of the spawner's update
  // although it was made later.
  EXPECT_EQ(log, (std::vector<std::string>{"enemy.Start", "spawner.Update", "enemy.Update"}));
  ASSERT_NE(engine.Find("Enemy(Clone)"), nullptr);
}

TEST_F(FrameOrder, DestroyedObjectAnswersLookupsUntilTheEndOfTheFrame) {
  GameObject& victim = engine.CreateObject("Victim");
  victim.SetTag("Enemy");
  victim.AddComponent<Probe>(log, "victim");
  Ref<GameObject> handle = victim.ref();
  auto& marker = engine.CreateObject("Marker").AddComponent<Marker>(log);
  bool foundInRoutine = false;
  engine.Tick();  // starts everything
  marker.inRoutine = [&] {
    if (handle && handle->pendingDestroy()) foundInRoutine = engine.Find("Victim") != nullptr;
  };
  auto& killer = engine.CreateObject("Killer").AddComponent<Probe>(log, "killer");
  engine.Tick();  // killer starts
  // Set after the killer has started, so the kill falls in the one tick whose log is examined.
  // Destroy only marks the victim: the handle and the tag lookup still reach it until the end of
  // the frame.
  killer.onUpdate = [&](Probe&) {
    if (handle) engine.Destroy(*handle);
    EXPECT_EQ(engine.FindWithTag("Enemy"), handle.get());
  };
  log.clear();
  engine.Tick();
  EXPECT_TRUE(foundInRoutine);
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine.Find("Victim"), nullptr);
  // Handlers run after the routines and end-of-frame work of that frame.
  EXPECT_LT(IndexOf("routine"), IndexOf("victim.OnDisable"));
  EXPECT_LT(IndexOf("endOfFrame"), IndexOf("victim.OnDisable"));
  EXPECT_EQ(IndexOf("victim.OnDisable") + 1, IndexOf("victim.OnDestroy"));
}

TEST_F(FrameOrder, SceneLoadTakesEffectAfterTheCurrentStep) {
  engine.sceneManager().AddToBuild("First", [this](engine::Scene& s) {
    s.CreateObject("A").AddComponent<Probe>(log, "a");
    s.CreateObject("B").AddComponent<Probe>(log, "b");
  });
  engine.sceneManager().AddToBuild(
      "Second", [this](engine::Scene& s) { s.CreateObject("C").AddComponent<Probe>(log, "c"); });
  engine.LoadSceneNow(0);
  engine.Tick();
  auto* a = engine.Find("A")->GetComponent<Probe>();
  a->onUpdate = [&](Probe&) { engine.sceneManager().LoadScene("Second"); };
  log.clear();
  engine.Tick();
  // b still updates in the step that asked for the load; the old scene then
  // goes down and the new one wakes, starting only on the next tick.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.OnDisable", "b.OnDisable",
                                           "a.OnDestroy", "b.OnDestroy", "c.Awake", "c.OnEnable"}));
  EXPECT_EQ(engine.activeScene().name(), "Second");
  log.clear();
  engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "c.Update"}));
}

TEST_F(FrameOrder, AsyncLoadCompletesAFrameLater) {
  engine.sceneManager().AddToBuild("Menu", {});
  engine.sceneManager().AddToBuild("Level", {});
  engine.LoadSceneNow("Menu");
  // The first tick leaves the request pending with Menu still active; the second carries out the
  // load and sets isDone.
  auto op = engine.sceneManager().LoadSceneAsync(1);
  engine.Tick();
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(engine.activeScene().name(), "Menu");
  engine.Tick();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
}

// The window makes a new scene's pictures when this count moves; loading the
// same scene again (a replay) moves it too.
TEST_F(FrameOrder, EveryLoadIsCountedAReplayToo) {
  engine.sceneManager().AddToBuild("Level", {});
  const uint64_t before = engine.sceneLoads();
  engine.LoadSceneNow("Level");
  engine.Tick();
  EXPECT_EQ(engine.sceneLoads(), before + 1);
  engine.sceneManager().LoadScene("Level");
  engine.Tick();
  EXPECT_EQ(engine.sceneLoads(), before + 2);
  engine.Tick();
  EXPECT_EQ(engine.sceneLoads(), before + 2) << "no load asked, none counted";
}

TEST_F(FrameOrder, PersistentObjectsSurviveLoadsAndLaterCopiesDestroyThemselves) {
  engine.sceneManager().AddToBuild(
      "Menu", [](engine::Scene& s) { s.CreateObject("Manager").AddComponent<Manager>(); });
  engine.LoadSceneNow("Menu");
  Manager* first = Manager::instance;
  ASSERT_NE(first, nullptr);
  // The load builds a second manager, which finds instance taken and asks for its own destruction.
  // The second tick gives that destruction a frame to happen in before the managers are counted.
  engine.sceneManager().LoadScene(0);
  engine.Tick();
  engine.Tick();
  EXPECT_EQ(Manager::instance, first);
  EXPECT_EQ(engine.FindObjectsOfType<Manager>().size(), 1u);
  EXPECT_EQ(&first->gameObject().scene(), &engine.persistentScene());
}

TEST_F(FrameOrder, DisabledComponentStartsWhenFirstEnabled) {
  GameObject& object = engine.CreateObject("O");
  object.SetActive(false);
  auto& probe = object.AddComponent<Probe>(log, "p");
  engine.Tick();
  EXPECT_TRUE(log.empty()) << "nothing wakes on an inactive object";
  object.SetActive(true);
  engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
  log.clear();
  probe.SetEnabled(false);
  engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable"}));
}

// A component that stops being updated once told to rest, until woken.
class Resting : public engine::Component {
  VH_COMPONENT(Resting)
 public:
  explicit Resting(std::vector<std::string>& log) : log_(&log) {}
  void Rest() { SetUpdating(false); }
  void Wake() { SetUpdating(true); }

 protected:
  void Update() override { log_->push_back("r.Update"); }

 private:
  std::vector<std::string>* log_;
};

// The update pass visits exactly the components that are started, enabled, on an active
// object, not destroyed and not resting, whatever changed them, in the order they were added.
TEST_F(FrameOrder, EveryFrameUpdatesExactlyTheComponentsThatAreDue) {
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = engine.CreateObject("Child", &parent);
  auto& a = parent.AddComponent<Probe>(log, "a");
  auto& b = child.AddComponent<Probe>(log, "b");
  auto& r = child.AddComponent<Resting>(log);
  engine.Tick();
  log.clear();
  GameObject* late = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> updates;
  };
  // Each step starts from the state the one before left, so their order matters. Destroying b
  // keeps it from updating in the very tick that marks it, while its handlers run at the end of
  // that tick.
  const Step steps[] = {
      {"all due", [] {}, {"a.Update", "b.Update", "r.Update"}},
      {"the parent goes inactive", [&] { parent.SetActive(false); }, {}},
      {"and back", [&] { parent.SetActive(true); }, {"a.Update", "b.Update", "r.Update"}},
      {"one disabled", [&] { b.SetEnabled(false); }, {"a.Update", "r.Update"}},
      {"one resting", [&] { r.Rest(); }, {"a.Update"}},
      {"enabled and woken",
       [&] { b.SetEnabled(true), r.Wake(); },
       {"a.Update", "b.Update", "r.Update"}},
      {"resting while inactive, active again",
       [&] { child.SetActive(false), r.Rest(); },
       {"a.Update"}},
      {"woken while inactive", [&] { r.Wake(); }, {"a.Update"}},
      {"active again", [&] { child.SetActive(true); }, {"a.Update", "b.Update", "r.Update"}},
      {"one destroys another in its Update",
       [&] { a.onUpdate = [&](Probe&) { engine.Destroy(b); }; },
       {"a.Update", "r.Update", "b.OnDisable", "b.OnDestroy"}},
      {"a component added during an Update waits a frame",
       [&] {
         // Replaces the hook that destroyed b, which would otherwise go on using a component that
         // is gone. This hook stays set in the later steps, so the two guards keep it from making
         // a second object or probe.
         a.onUpdate = [&](Probe&) {
           if (!late) late = &engine.CreateObject("Late");
           if (!late->GetComponent<Probe>()) late->AddComponent<Probe>(log, "late");
         };
       },
       {"a.Update", "late.Awake", "late.OnEnable", "r.Update"}},
      {"and starts, then is updated after the others",
       [] {},
       {"late.Start", "a.Update", "r.Update", "late.Update"}},
      {"the resting one's object is destroyed",
       [&] { r.Rest(), engine.Destroy(child); },
       {"a.Update", "late.Update"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Drops the entries the change itself wrote, such as OnDisable, so only the tick's own are
    // compared.
    log.clear();
    engine.Tick();
    EXPECT_EQ(log, step.updates);
  }
}

// What one tick does at a given scale. Scale 2 runs two steps of 1/60 s, 0.5 runs one step of half
// that game time, and 0 still runs one step with no game time, where a plain ceil would give none.
struct ScaleCase {
  float timeScale;
  int updatesPerTick;
  double gameSecondsPerTick;
};

class TimeScaleSteps : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleSteps, TickRunsCeilOfScaleStepsOfFullGameTime) {
  const ScaleCase c = GetParam();
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  Engine engine;
  auto& probe = engine.CreateObject("P").AddComponent<Probe>(log, "p");
  engine.Tick();
  engine.time().timeScale = c.timeScale;
  const double before = engine.time().time;
  const int updatesBefore = probe.updates;
  // At scale 2, sixty ticks make 120 updates and 2 seconds of game time; at 0.5 they make 60
  // updates and half a second.
  engine.RunTicks(60);
  EXPECT_EQ(probe.updates - updatesBefore, 60 * c.updatesPerTick);
  EXPECT_NEAR(engine.time().time - before, 60 * c.gameSecondsPerTick, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleSteps,
                         ::testing::Values(ScaleCase{0.0f, 1, 0.0}, ScaleCase{1.0f, 1, 1.0 / 60},
                                           ScaleCase{2.0f, 2, 2.0 / 60},
                                           ScaleCase{0.5f, 1, 0.5 / 60}));

TEST(BackKey, ASinglePressIsSeenOnceEvenAtDoubleSpeed) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  Engine engine;
  int presses = 0;
  auto& probe = engine.CreateObject("P").AddComponent<Probe>(log, "p");
  probe.onUpdate = [&](Probe&) { presses += engine.input().GetKeyDown(engine::Key::Escape); };
  engine.Tick();
  engine.time().timeScale = 2;
  engine.input().QueueKeyDown(engine::Key::Escape);
  // Three ticks at scale 2 give six updates, and GetKeyDown may be true in one of them only. A
  // press seen in both steps of a tick would count as 2.
  engine.RunTicks(3);
  EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

// Leaves an effect behind when destroyed, as an enemy's death does.
class LeavesEffect : public engine::Component {
  VH_COMPONENT(LeavesEffect)
 protected:
  // The effect carries the same component, so destroying it makes yet another. An unload that
  // simply repeated until no object was left would never finish.
  void OnDestroy() override { engine().CreateObject("Effect").AddComponent<LeavesEffect>(); }
};

TEST(SceneUnload, ObjectsMadeByDestroyHandlersGoDownWithTheScene) {
  Engine engine;
  engine.sceneManager().AddToBuild(
      "Level", [](engine::Scene& s) { s.CreateObject("Enemy").AddComponent<LeavesEffect>(); });
  engine.sceneManager().AddToBuild("Menu", {});
  engine.LoadSceneNow("Level");
  engine.Tick();
  engine.LoadSceneNow("Menu");
  EXPECT_EQ(engine.Find("Effect"), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<LeavesEffect>(), nullptr);
  EXPECT_TRUE(engine.activeScene().roots().empty());
  engine.Tick();
}

}  // namespace

// At double speed a tick runs two steps; the one that loads a scene is the tick's last, so the
// new scene starts on a tick of its own and its first frame is a whole step.
TEST_F(FrameOrder, ATickEndsWithTheStepThatLoadsAScene) {
  engine.sceneManager().AddToBuild(
      "First", [this](engine::Scene& s) { s.CreateObject("A").AddComponent<Probe>(log, "a"); });
  engine.sceneManager().AddToBuild(
      "Second", [this](engine::Scene& s) { s.CreateObject("C").AddComponent<Probe>(log, "c"); });
  engine.LoadSceneNow(0);
  engine.Tick();
  engine.time().timeScale = 2;
  // Asks for the load in the first of the tick's two steps, so the second must be dropped:
  // frameCount goes up by 1 instead of 2.
  engine.Find("A")->GetComponent<Probe>()->onUpdate = [&](Probe&) {
    engine.sceneManager().LoadScene("Second");
  };
  const long long frames = engine.time().frameCount;
  log.clear();
  engine.Tick();
  EXPECT_EQ(engine.time().frameCount, frames + 1);
  EXPECT_EQ(log.back(), "c.OnEnable");
  log.clear();
  engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "c.Update", "c.Update"}));
}

// Where a journal captures or puts back what a scene is built from: the old scene is gone and
// nothing of the new one has woken yet.
TEST_F(FrameOrder, AnObserverSeesASceneBuiltBetweenTheOldOnesEndAndTheNewOnesAwake) {
  // Carries its own pointer to the log, since a local class cannot reach the fixture's members by
  // itself.
  struct Watcher : engine::TickObserver {
    std::vector<std::string>* log;
    void OnSceneBuild(Engine& e, std::string_view name, int buildIndex) override {
      log->push_back("build " + std::string(name) + " " + std::to_string(buildIndex) +
                     (e.Find("A") || e.Find("C") ? " with objects" : ""));
      // The second scene's builder reads this number into c.value, so a 1 there proves that the
      // observer ran before the builder.
      e.store().SetInt("Seen", 1);
    }
  } watcher;
  watcher.log = &log;
  engine.sceneManager().AddToBuild(
      "First", [this](engine::Scene& s) { s.CreateObject("A").AddComponent<Probe>(log, "a"); });
  engine.sceneManager().AddToBuild("Second", [this](engine::Scene& s) {
    auto& c = s.CreateObject("C").AddComponent<Probe>(log, "c");
    c.value = s.engine().store().GetInt("Seen");
  });
  engine.LoadSceneNow(0);
  engine.AddTickObserver(watcher);
  log.clear();
  engine.LoadSceneNow(1);
  // The observer is a local while the engine belongs to the fixture and lives longer, so it is
  // taken off before it goes out of scope.
  engine.RemoveTickObserver(watcher);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "build Second 1",
                                           "c.Awake", "c.OnEnable"}));
  EXPECT_EQ(engine.Find("C")->GetComponent<Probe>()->value, 1);
}

TEST_F(FrameOrder, JobsBetweenTicksRunBeforeTheNextTickAndMayRunTicksOfTheirOwn) {
  auto& probe = engine.CreateObject("P").AddComponent<Probe>(log, "p");
  engine.Tick();
  log.clear();
  engine.BetweenTicks([&] {
    log.push_back("job at frame " + std::to_string(engine.time().frameCount));
    engine.BetweenTicks([&] { log.push_back("later job"); });
    // This inner tick first runs the job queued just above, then its own update; the outer tick's
    // update follows. With the one before the jobs that makes three updates.
    engine.Tick();  // a catch-up runs ticks of its own
  });
  engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"job at frame 1", "later job", "p.Update", "p.Update"}));
  EXPECT_EQ(probe.updates, 3);
}

TEST_F(FrameOrder, AHeldWorldRunsNoStepAndItsClockStandsWhileTicksStillCome) {
  auto& probe = engine.CreateObject("P").AddComponent<Probe>(log, "p");
  engine.Tick();
  struct Ticks : engine::TickObserver {
    int inputs = 0, ends = 0;
    void OnTickInput(Engine&) override { ++inputs; }
    void OnTickEnd(Engine&) override { ++ends; }
  } ticks;
  engine.AddTickObserver(ticks);
  const engine::Time before = engine.time();
  engine.SetHeld(true);
  // Queues an empty job as well: handling it must not set off a step in the held world.
  engine.BetweenTicks([] {});
  for (int i = 0; i < 10; ++i) {
    engine.Tick();
  }
  EXPECT_EQ(engine.time().frameCount, before.frameCount);
  EXPECT_EQ(engine.time().unscaledTime, before.unscaledTime);
  EXPECT_EQ(probe.updates, 1);
  EXPECT_EQ(ticks.inputs, 10);
  EXPECT_EQ(ticks.ends, 10);
  engine.SetHeld(false);
  engine.Tick();
  EXPECT_EQ(probe.updates, 2);
  engine.RemoveTickObserver(ticks);
}
