#include "flow/GateTransition.h"

#include <gtest/gtest.h>

#include "flow/NextSceneAnimation.h"
#include "tests/flow/FlowWorld.h"

namespace {

using vornhold::SceneTarget;

// Counts the videos shown by the time its scene goes away.
class VideosAtUnload : public engine::Component {
  VH_COMPONENT(VideosAtUnload)
 public:
  std::function<void()> onDestroy;

 protected:
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

class GateTransitionTest : public flow_test::FlowWorld {
 protected:
  GateTransitionTest() {
    store.SetInt("Sound", 1);
    AddScene("A");
    AddScene("B");
    AddScene("C");
    Load("A");
  }

  // Ticks until the active scene is no longer `from`; the game seconds it took.
  double SecondsUntilLeaving(const std::string& from) {
    const double start = engine.time().time;
    for (int i = 0; i < 600 && Scene() == from; ++i) engine.Tick();
    return engine.time().time - start;
  }
};

TEST_F(GateTransitionTest, TheGatesCloseAfterOneSecondAndTheSceneChangesAfterTwo) {
  engine::Animator& gate = Gate();
  Owner().StartCoroutine(vornhold::GateTransition(engine, SceneTarget::Named("B")));
  Run(0.95);
  EXPECT_TRUE(gate.triggerHistory.empty());
  EXPECT_EQ(GateSounds(), 0);
  Run(0.1);
  EXPECT_EQ(gate.triggerHistory, (std::vector<std::string>{"In"}));
  EXPECT_EQ(GateSounds(), 1);
  EXPECT_EQ(Scene(), "A");
  EXPECT_NEAR(SecondsUntilLeaving("A") + 1.05, 2.0, 1.5 / 60);
  EXPECT_EQ(Scene(), "B");
  // The canvas came along, so the opening half plays over the new scene.
  EXPECT_EQ(&Gate(), &gate);
  EXPECT_EQ(gate.triggerHistory, (std::vector<std::string>{"In", "Out"}));
}

TEST_F(GateTransitionTest, TheShopsReturnTakesOnePointOneSeconds) {
  Owner().StartCoroutine(vornhold::ShopGateTransition(engine, SceneTarget::Named("B")));
  EXPECT_NEAR(SecondsUntilLeaving("A"), 1.1, 1.5 / 60);
  EXPECT_EQ(Gate().triggerHistory, (std::vector<std::string>{"In", "Out"}));
}

TEST_F(GateTransitionTest, TheAdDrawRunsWhileTheOldSceneIsStillThere) {
  // Over 1 the draw is always r = 1: with "rewardedVideo" ready, a video.
  size_t videosWhenLeaving = 99;
  engine.activeScene().CreateObject("Probe").AddComponent<VideosAtUnload>().onDestroy = [&] {
    videosWhenLeaving = VideosShown();
  };
  Owner().StartCoroutine(vornhold::GateTransition(engine, SceneTarget::Named("B"), 1));
  Run(2.1);
  ASSERT_EQ(Scene(), "B");
  EXPECT_EQ(videosWhenLeaving, 1u);
  ASSERT_EQ(VideosShown(), 1u);
  EXPECT_EQ(platform.videoAds().shown()[0].requested, "video");
}

TEST_F(GateTransitionTest, ABuildIndexInTheStoreIsReadWhenTheLoadIsRequested) {
  store.SetInt("IDSceneIsLoaded", 1);
  Owner().StartCoroutine(
      vornhold::GateTransition(engine, SceneTarget::IndexInStore("IDSceneIsLoaded")));
  Run(1.5);
  store.SetInt("IDSceneIsLoaded", 2);
  Run(0.6);
  EXPECT_EQ(Scene(), "C");
}

TEST_F(GateTransitionTest, WithoutAGateCanvasTheSceneStillChanges) {
  // A run whose scenes hold no canvas at all.
  engine::ProgressStore otherStore;
  engine::Engine other;
  other.SetStore(otherStore);
  other.sceneManager().AddToBuild("Bare", [](engine::Scene& scene) {
    scene.CreateObject("Owner").AddComponent<flow_test::RoutineOwner>();
  });
  other.sceneManager().AddToBuild("Next", [](engine::Scene&) {});
  other.LoadSceneNow("Bare");
  other.FindObjectOfType<flow_test::RoutineOwner>()->StartCoroutine(
      vornhold::GateTransition(other, SceneTarget::Index(1)));
  other.RunTicks(125);
  EXPECT_EQ(other.activeScene().name(), "Next");
}

TEST_F(GateTransitionTest, ACanvasInALaterSceneRemovesItselfAndTheFirstKeepsPlaying) {
  vornhold::NextSceneAnimation* first = vornhold::NextSceneAnimation::Instance.get();
  ASSERT_NE(first, nullptr);
  Owner().StartCoroutine(vornhold::GateTransition(engine, SceneTarget::Named("B")));
  Run(2.1);
  ASSERT_EQ(Scene(), "B");
  EXPECT_EQ(vornhold::NextSceneAnimation::Instance.get(), first);
  EXPECT_EQ(engine.FindObjectsOfType<vornhold::NextSceneAnimation>().size(), 1u);
  EXPECT_EQ(&engine.Find("NextSceneCanvas")->scene(), &engine.persistentScene());
}

}  // namespace

namespace {

// While a transition runs the screen takes no touch; when it is cut short
// with the gates shut (its owner went down with a scene loaded otherwise),
// the gates open again and the screen answers again.
TEST_F(GateTransitionTest, ACutShortTransitionOpensTheGatesAndLiftsItsShield) {
  engine::Animator& gate = Gate();
  engine::GameObject& shield = *engine.FindByPath("/NextSceneCanvas/InputShield");
  EXPECT_FALSE(shield.activeSelf());
  Owner().StartCoroutine(vornhold::GateTransition(engine, SceneTarget::Named("B")));
  EXPECT_TRUE(vornhold::NextSceneAnimation::TransitionRunning());
  EXPECT_TRUE(shield.activeSelf());
  const engine::Vec2 centre{640, 360};
  EXPECT_EQ(engine.eventSystem().RaycastUI(centre), &shield);
  Run(1.5);
  ASSERT_EQ(gate.triggerHistory, (std::vector<std::string>{"In"}));
  engine.sceneManager().LoadScene("C");
  Run(0.1);
  EXPECT_EQ(Scene(), "C");
  EXPECT_FALSE(vornhold::NextSceneAnimation::TransitionRunning());
  EXPECT_EQ(gate.triggerHistory, (std::vector<std::string>{"In", "Out"}));
  EXPECT_FALSE(shield.activeSelf());
  Run(1);
  EXPECT_EQ(gate.currentState, "GateIdle");
  Run(2);
  EXPECT_EQ(Scene(), "C") << "nothing else loads";
}

}  // namespace
