/*
 * Starts coroutines and delayed calls on a component and checks, by ticking the engine by hand, in
 * which frame they go on, finish or die. The routines are lambdas that write to locals of the test
 * body, so their progress can be read between ticks. The tick counts rest on a step of 1/60 s: 60
 * ticks make one second of unscaled time, and of game time at scale 1.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace {

using engine::Engine;
using engine::Routine;

// A component whose routines are written inline by each test.
class Host : public engine::Component {
  VH_COMPONENT(Host)
};

class Routines : public ::testing::Test {
 protected:
  Routines() : host(engine.CreateObject("Host").AddComponent<Host>()) { engine.Tick(); }
  // Must stay declared before host, whose initialiser creates an object in this engine; members
  // are built in declaration order.
  Engine engine;
  Host& host;
};

TEST_F(Routines, WaitForSecondsFollowsGameTimeAtEveryScale) {
  struct Case {
    float scale;
    // At scale 2 a tick adds 1/30 s of game time, so 1 s takes 30 ticks; at 0.5 it adds 1/120 s
    // and takes 120.
    int ticksToFinish;  // for a 1 s wait
  };
  for (Case c : {Case{1, 60}, Case{2, 30}, Case{0.5f, 120}}) {
    engine.time().timeScale = c.scale;
    bool done = false;
    // The lambda is kept in a named local because a coroutine reads its captures through the
    // lambda object, which has to outlive the wait.
    auto body = [&]() -> Routine {
      co_await engine::WaitForSeconds{1.0};
      done = true;
    };
    host.StartCoroutine(body());
    engine.RunTicks(c.ticksToFinish - 1);
    EXPECT_FALSE(done) << "scale " << c.scale;
    engine.Tick();
    EXPECT_TRUE(done) << "scale " << c.scale;
  }
}

TEST_F(Routines, TimeScaleZeroHoldsTimedWaitsButNotFramesOrRealtime) {
  engine.time().timeScale = 0;
  int frames = 0;
  bool timed = false, realtime = false;
  auto perFrame = [&]() -> Routine {
    for (;;) {
      co_await engine::NextFrame{};
      ++frames;
    }
  };
  auto timedWait = [&]() -> Routine {
    co_await engine::WaitForSeconds{0.1};
    timed = true;
  };
  auto realWait = [&]() -> Routine {
    co_await engine::WaitRealtime{0.5};
    realtime = true;
  };
  host.StartCoroutine(perFrame());
  host.StartCoroutine(timedWait());
  host.StartCoroutine(realWait());
  engine.RunTicks(60);
  EXPECT_EQ(frames, 60);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(realtime);
}

TEST_F(Routines, RunsAtOnceUntilItsFirstWaitAndAwaitsChildren) {
  std::vector<std::string> log;
  auto child = [&]() -> Routine {
    log.push_back("child begins");
    co_await engine::NextFrame{};
    log.push_back("child ends");
  };
  auto parent = [&]() -> Routine {
    log.push_back("parent begins");
    co_await child();
    log.push_back("parent resumes");
  };
  host.StartCoroutine(parent());
  // No tick has run yet: StartCoroutine itself carried the parent into the child and up to the
  // child's first wait.
  EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
  engine.RunTicks(2);
  EXPECT_EQ(log.back(), "parent resumes");
}

TEST_F(Routines, WaitUntilIsTestedAfterUpdates) {
  bool flag = false, done = false;
  auto body = [&]() -> Routine {
    co_await engine::WaitUntil{[&] { return flag; }};
    done = true;
  };
  host.StartCoroutine(body());
  engine.RunTicks(5);
  EXPECT_FALSE(done);
  flag = true;
  engine.Tick();
  EXPECT_TRUE(done);
}

TEST_F(Routines, DieWithTheirOwnerAndWithItsDeactivation) {
  struct Case {
    const char* what;
    std::function<void(Engine&, Host&)> end;
  };
  const Case cases[] = {
      {"destroy", [](Engine& e, Host& h) { e.Destroy(h.gameObject()); }},
      {"deactivate", [](Engine&, Host& h) { h.gameObject().SetActive(false); }},
      {"stop all", [](Engine&, Host& h) { h.StopAllCoroutines(); }},
  };
  for (const Case& c : cases) {
    Host& owner = engine.CreateObject(c.what).AddComponent<Host>();
    int ticks = 0;
    auto body = [&]() -> Routine {
      for (;;) {
        co_await engine::NextFrame{};
        ++ticks;
      }
    };
    owner.StartCoroutine(body());
    engine.RunTicks(3);
    c.end(engine, owner);
    const int before = ticks;
    engine.RunTicks(3);
    // One more step after the end is tolerated, but running() counts the whole engine, so a
    // routine left over from an earlier case would fail here too.
    EXPECT_LE(ticks - before, 1) << c.what;
    EXPECT_EQ(engine.routines().running(), 0u) << c.what;
  }
}

TEST_F(Routines, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
  int calls = 0;
  host.Invoke(0.5, [&] { ++calls; });
  // 0.5 s is 30 ticks, so the call is still pending after 29.
  engine.RunTicks(29);
  EXPECT_EQ(calls, 0);
  engine.Tick();
  EXPECT_EQ(calls, 1);
  host.Invoke(0.1, [&] { ++calls; });
  host.CancelInvoke();
  // The cancelled call was due after 6 ticks; 30 leave ample time for it to show up if it
  // survived.
  engine.RunTicks(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, EndOfFrameResumesAfterTheRoutinePassOfTheSameFrame) {
  std::vector<long long> frames;
  auto body = [&]() -> Routine {
    co_await engine::EndOfFrame{};
    frames.push_back(engine.time().frameCount);
    co_await engine::NextFrame{};
    frames.push_back(engine.time().frameCount);
  };
  const long long start = engine.time().frameCount;
  host.StartCoroutine(body());
  engine.RunTicks(2);
  // The routine starts between ticks, so its first wait ends within frame start + 1, and NextFrame
  // must then hold it until start + 2 instead of resuming in the same frame.
  EXPECT_EQ(frames, (std::vector<long long>{start + 1, start + 2}));
}

}  // namespace
