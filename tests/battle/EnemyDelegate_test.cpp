/*
 * Checks how a list of handlers, each registered under an owner's id, is called and trimmed.
 * Handlers run in the order they were added, and one owner may hold several.
 */
#include "battle/EnemyDelegate.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace {

using engine::GameObject;

TEST(EnemyDelegate, HandlersRunInOrderAndComeOffByOwner) {
  engine::Engine engine;
  GameObject& enemy = engine.CreateObject("1Enemy(Clone)");
  GameObject& towerA = engine.CreateObject("A");
  GameObject& towerB = engine.CreateObject("B");
  std::vector<std::string> heard;
  vornhold::EnemyDelegate notice;
  notice.Add(towerA.id(), [&](GameObject& e) { heard.push_back("A:" + e.name()); });
  notice.Add(towerB.id(), [&](GameObject&) { heard.push_back("B"); });
  notice.Add(towerA.id(), [&](GameObject&) { heard.push_back("A again"); });
  notice.Invoke(enemy);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:1Enemy(Clone)", "B", "A again"}));

  heard.clear();
  // Of A's two entries only the later one goes, so the earlier entry keeps its place ahead of B.
  notice.Remove(towerA.id());  // one registration off: the last
  notice.Invoke(enemy);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:1Enemy(Clone)", "B"}));
}

TEST(EnemyDelegate, AHandlerOfAGoneOwnerIsNotCalled) {
  engine::Engine engine;
  GameObject& enemy = engine.CreateObject("E");
  GameObject& tower = engine.CreateObject("Tower");
  int calls = 0;
  vornhold::EnemyDelegate notice;
  notice.Add(tower.id(), [&](GameObject&) { ++calls; });
  engine.Destroy(tower);
  // The tick lets the destruction take effect before the notice is raised; the entry was never
  // removed by hand.
  engine.Tick();
  notice.Invoke(enemy);
  EXPECT_EQ(calls, 0);
}

}  // namespace
