/*
 * Checks when callbacks posted to the service queue run: in the next frame, in posting order, and
 * not inside Post itself. The queue is emptied as part of the engine's frame, so the tests advance
 * it by ticking. Pausing and scene loads must not hold an answer back, while destroying the queue
 * drops it.
 */
#include "platform/ServiceQueue.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace {

using vornhold::platform::ServiceQueue;

TEST(PlatformServiceQueue, AnswersReachTheGameInTheNextFrameInPostingOrder) {
  engine::Engine engine;
  ServiceQueue queue(engine);
  std::vector<int> order;
  engine.Tick();
  queue.Post([&] {
    order.push_back(1);
    queue.Post([&] { order.push_back(3); });  // posted while draining: next frame
  });
  queue.Post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty()) << "answered inside the call that asked";
  engine.Tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  engine.Tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Posts from its Update, which runs before the pump's in the same frame.
class Asker : public engine::Component {
  VH_COMPONENT(Asker)
 public:
  std::function<void()> ask;

 protected:
  void Update() override {
    // The exchange empties ask before the call, so the question is asked once however many frames
    // follow.
    if (ask) std::exchange(ask, nullptr)();
  }
};

TEST(PlatformServiceQueue, AnAnswerAskedForEarlierInAFrameWaitsForTheNextFrame) {
  engine::Engine engine;
  auto& asker = engine.CreateObject("Asker").AddComponent<Asker>();
  ServiceQueue queue(engine);
  engine.Tick();
  long long answeredIn = -1, askedIn = -1;
  asker.ask = [&] {
    askedIn = engine.time().frameCount;
    queue.Post([&] { answeredIn = engine.time().frameCount; });
  };
  // The first frame asks and the second answers. An answer in the asking frame would give equal
  // numbers and fail, and so would no call at all, with both still at -1.
  engine.RunTicks(2);
  EXPECT_EQ(answeredIn, askedIn + 1);
}

TEST(PlatformServiceQueue, AnswersArriveWhileTheGameIsPausedAndAcrossSceneLoads) {
  engine::Engine engine;
  engine.sceneManager().AddToBuild("A", [](engine::Scene&) {});
  ServiceQueue queue(engine);
  // An answer that waited on scaled time would not arrive at this scale.
  engine.time().timeScale = 0;
  int calls = 0;
  queue.Post([&] { ++calls; });
  engine.LoadSceneNow("A");
  engine.Tick();
  EXPECT_EQ(calls, 1);
}

TEST(PlatformServiceQueue, FramesAfterTheQueueIsGoneAreHarmless) {
  engine::Engine engine;
  int calls = 0;
  {
    ServiceQueue queue(engine);
    queue.Post([&] { ++calls; });
  }
  // The callback was still pending when the queue went, so it must run neither at destruction nor
  // in these frames.
  engine.RunTicks(2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
