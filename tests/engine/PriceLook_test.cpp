#include "engine/ui/PriceLook.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TEST(PriceLook, ReadsThePriceAButtonShows) {
  EXPECT_EQ(PriceLook::PriceIn("130$"), 130);
  EXPECT_EQ(PriceLook::PriceIn("$ 70"), 70);
  EXPECT_EQ(PriceLook::PriceIn("600"), 600);
  EXPECT_EQ(PriceLook::PriceIn("Max"), std::nullopt);
  EXPECT_EQ(PriceLook::PriceIn(""), std::nullopt);
}

// A price button greys and reddens exactly while it cannot be paid, by a
// mark another component keeps or by what the store holds, and comes back
// as it was; "Max" is no price, so it keeps its colour on a greyed face.
TEST(PriceLook, AButtonLooksShortExactlyWhileItCannotBePaid) {
  const Color gold{1, 0.86f, 0.35f, 1};
  struct Case {
    const char* what;
    const char* price;
    bool markShown;
    int coins;  // with a store key; -1 for the mark
    bool affordable;
    const char* sprite;
    bool red;
  };
  const Case cases[] = {
      {"the mark says it can be paid", "80$", true, -1, true, "ui/button/green", false},
      {"the mark says it cannot", "80$", false, -1, false, "ui/button/disabled", true},
      {"at the last level", "Max", false, -1, false, "ui/button/disabled", false},
      {"coins enough", "300", true, 300, true, "ui/button/green", false},
      {"a coin short", "300", true, 299, false, "ui/button/disabled", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressStore store;
    Engine engine;
    engine.SetStore(store);
    GameObject& button = engine.CreateObject("Buy");
    button.AddRectTransform();
    auto& face = button.AddComponent<Image>();
    face.sprite = "ui/button/green";
    GameObject& caption = engine.CreateObject("Price", &button);
    caption.AddRectTransform();
    auto& price = caption.AddComponent<Text>();
    price.text = c.price;
    price.color = gold;
    GameObject& mark = engine.CreateObject("Mark", &button);
    mark.SetActive(c.markShown);
    auto& look = button.AddComponent<PriceLook>();
    look.face = &face;
    look.price = &price;
    if (c.coins >= 0) {
      look.storeKey = "Money";
      store.SetInt("Money", c.coins);
    } else {
      look.affordableWhile = &mark;
    }
    engine.Tick();
    EXPECT_EQ(look.affordable, c.affordable);
    EXPECT_EQ(face.sprite, c.sprite);
    EXPECT_EQ(price.color == look.shortColor, c.red);
    // Once it can be paid, it looks as it did.
    mark.SetActive(true);
    store.SetInt("Money", 100000);
    engine.Tick();
    EXPECT_EQ(face.sprite, "ui/button/green");
    EXPECT_EQ(price.color, gold);
  }
}

}  // namespace
}  // namespace engine
