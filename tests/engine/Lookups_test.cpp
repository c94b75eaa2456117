#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/OrderedIndex.h"
#include "engine/loop/Engine.h"

using engine::Engine;
using engine::GameObject;

namespace {

struct Item {
  int value = 0;
  uint32_t slot = UINT32_MAX;
};
using Index = engine::OrderedIndex<Item, &Item::slot>;

std::vector<int> Values(const Index& index) {
  std::vector<int> out;
  for (const Item* item : index.items())
    if (item) out.push_back(item->value);
  return out;
}

// Removal keeps the order of what is left, however many go and in whatever order, and items
// moved when the holes are squeezed out can still be removed afterwards (each knows its new
// place). Removing one twice, or one never added, changes nothing.
TEST(OrderedIndex, RemovalKeepsTheOrderOfTheRest) {
  struct Case {
    const char* name;
    std::vector<int> removed;
  };
  const Case cases[] = {
      {"none", {}},
      {"the first", {0}},
      {"the last", {39}},
      {"every even one, front to back",
       {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38}},
      {"most, back to front, then some moved ones",
       {39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 5, 3, 1}},
      {"twice", {7, 7, 8}},
      {"all", {}},
  };
  for (const Case& c : cases) {
    std::vector<Item> items(40);
    Index index;
    for (int i = 0; i < 40; ++i) {
      items[static_cast<size_t>(i)].value = i;
      index.Add(items[static_cast<size_t>(i)]);
    }
    std::vector<int> removed = c.removed;
    if (std::string(c.name) == "all")
      for (int i = 0; i < 40; ++i) removed.push_back(i);
    std::vector<bool> gone(40, false);
    for (int r : removed) {
      index.Remove(items[static_cast<size_t>(r)]);
      gone[static_cast<size_t>(r)] = true;
    }
    Item stranger;
    index.Remove(stranger);
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i)
      if (!gone[static_cast<size_t>(i)]) expected.push_back(i);
    EXPECT_EQ(Values(index), expected) << c.name;
    EXPECT_EQ(index.size(), expected.size()) << c.name;
    EXPECT_LE(index.items().size(), std::max<size_t>(16, 2 * expected.size() + 1)) << c.name;
    // What is left is still removable in any order, then the list takes new items at its end.
    for (int i = 39; i >= 0; --i) index.Remove(items[static_cast<size_t>(i)]);
    EXPECT_TRUE(Values(index).empty()) << c.name;
    index.Add(items[3]);
    EXPECT_EQ(Values(index), std::vector<int>{3}) << c.name;
  }
}

// The engine's lookups answer in creation order while a crowd of tagged objects dies around
// them, and renamed or retagged objects are found under their new names only.
TEST(Lookups, AnswerInCreationOrderThroughDeathsAndRenames) {
  Engine engine;
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 100; ++i) {
    GameObject& o = engine.CreateObject("E" + std::to_string(i));
    o.SetTag("Enemy");
    crowd.push_back(&o);
  }
  std::vector<std::string> alive;
  for (int i = 0; i < 100; ++i) {
    if (i % 3 != 0 && i != 98) {
      engine.Destroy(*crowd[static_cast<size_t>(i)]);
    } else {
      alive.push_back("E" + std::to_string(i));
    }
  }
  engine.Tick();
  // Objects made after the deaths come after the survivors.
  engine.CreateObject("Late").SetTag("Enemy");
  alive.push_back("Late");
  crowd[30]->SetTag("Tower");
  alive.erase(std::find(alive.begin(), alive.end(), "E30"));
  // A renamed object is listed anew, so it comes last under its tag too.
  crowd[33]->SetName("Renamed");
  alive.erase(std::find(alive.begin(), alive.end(), "E33"));
  alive.push_back("Renamed");

  std::vector<std::string> found;
  for (GameObject* o : engine.FindGameObjectsWithTag("Enemy")) found.push_back(o->name());
  EXPECT_EQ(found, alive);
  EXPECT_EQ(engine.FindWithTag("Enemy")->name(), "E0");
  EXPECT_EQ(engine.FindWithTag("Tower"), crowd[30]);
  EXPECT_EQ(engine.Find("E33"), nullptr);
  EXPECT_EQ(engine.Find("Renamed"), crowd[33]);
  EXPECT_EQ(engine.Find("E1"), nullptr);
  EXPECT_EQ(engine.Find("E98"), crowd[98]);
}

// Updates keep creation order while most of their neighbours die, over many frames.
class Counter : public engine::Component {
  VH_COMPONENT(Counter)
 public:
  Counter(std::vector<int>& log, int n) : log_(&log), n_(n) {}

 protected:
  void Update() override { log_->push_back(n_); }

 private:
  std::vector<int>* log_;
  int n_;
};

TEST(Lookups, UpdatesKeepCreationOrderWhileTheCrowdThins) {
  Engine engine;
  std::vector<int> log;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 64; ++i) {
    GameObject& o = engine.CreateObject("C");
    o.AddComponent<Counter>(log, i);
    objects.push_back(&o);
  }
  engine.Tick();
  std::vector<int> alive;
  for (int i = 0; i < 64; ++i) alive.push_back(i);
  // One death a frame from the front, then a newcomer that must update last.
  for (int frame = 0; frame < 40; ++frame) {
    engine.Destroy(*objects[static_cast<size_t>(frame)]);
    alive.erase(alive.begin());
    engine.Tick();
    engine.CreateObject("N").AddComponent<Counter>(log, 100 + frame);
    engine.Tick();  // the newcomer starts
    alive.push_back(100 + frame);
    log.clear();
    engine.Tick();
    ASSERT_EQ(log, alive) << "frame " << frame;
  }
  EXPECT_EQ(engine.FindObjectsOfType<Counter>().size(), alive.size());
}

// A scene's roots keep the order they came in while they are taken away by the dozen (destroyed,
// given a parent, kept across loads) and squeezed together again; one given back to the root
// comes last, and lookups by path see just the live ones.
TEST(Lookups, RootsKeepTheirOrderWhileMostOfThemGo) {
  Engine engine;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 60; ++i) objects.push_back(&engine.CreateObject("o" + std::to_string(i)));
  const auto names = [&engine] {
    std::string out;
    for (const auto& root : engine.activeScene().roots()) out += root->name() + " ";
    return out;
  };
  std::string expected;
  for (int i = 0; i < 60; ++i)
    if (i % 3 == 0 && i != 3 && i != 6) expected += "o" + std::to_string(i) + " ";
  for (int i = 0; i < 60; ++i)
    if (i % 3 != 0) engine.Destroy(*objects[static_cast<size_t>(i)]);
  objects[3]->SetParent(objects[0]);
  engine.DontDestroyOnLoad(*objects[6]);
  engine.Tick();
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(engine.activeScene().roots().size(), 18u);
  objects[3]->SetParent(nullptr);
  EXPECT_EQ(names(), expected + "o3 ");
  EXPECT_EQ(engine.FindByPath("/o57"), objects[57]);
  EXPECT_EQ(engine.FindByPath("/o58"), nullptr);
  engine.Destroy(*objects[57]);
  engine.Tick();
  EXPECT_EQ(engine.FindByPath("/o57"), nullptr);
  EXPECT_EQ(engine.FindByPath("/o6"), objects[6]) << "kept in the persistent scene";
}

struct Shape : engine::Component {
  VH_COMPONENT(Shape)
};
struct Circle : Shape {
  VH_COMPONENT(Circle)
};
struct Box : Shape {
  VH_COMPONENT(Box)
};
template <int N>
struct Tag : engine::Component {
  VH_COMPONENT(Tag)
};

// GetComponent remembers its answers, but never past a change of the components: a type that
// was missing is found once added, a removed one is no longer returned, the first match in
// attachment order wins, and asking for more types than it remembers still answers right.
TEST(Lookups, GetComponentFollowsAddedAndRemovedComponents) {
  Engine engine;
  GameObject& o = engine.CreateObject("O");
  EXPECT_EQ(o.GetComponent<Shape>(), nullptr);
  Box& box = o.AddComponent<Box>();
  EXPECT_EQ(o.GetComponent<Shape>(), &box);
  EXPECT_EQ(o.GetComponent<Circle>(), nullptr);
  Circle& circle = o.AddComponent<Circle>();
  EXPECT_EQ(o.GetComponent<Shape>(), &box);
  EXPECT_EQ(o.GetComponent<Circle>(), &circle);

  auto& t0 = o.AddComponent<Tag<0>>();
  auto& t1 = o.AddComponent<Tag<1>>();
  auto& t2 = o.AddComponent<Tag<2>>();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(o.GetComponent<Tag<0>>(), &t0);
    EXPECT_EQ(o.GetComponent<Tag<1>>(), &t1);
    EXPECT_EQ(o.GetComponent<Tag<2>>(), &t2);
    EXPECT_EQ(o.GetComponent<Tag<3>>(), nullptr);
    EXPECT_EQ(o.GetComponent<Box>(), &box);
    EXPECT_EQ(o.GetComponent<Circle>(), &circle);
  }

  engine.Destroy(box);
  EXPECT_EQ(o.GetComponent<Box>(), &box);  // still there until the end of the frame
  engine.Tick();
  EXPECT_EQ(o.GetComponent<Box>(), nullptr);
  EXPECT_EQ(o.GetComponent<Shape>(), &circle);
  EXPECT_EQ(o.GetComponentInParent<Circle>(), &circle);
}

}  // namespace
