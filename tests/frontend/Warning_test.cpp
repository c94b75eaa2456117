#include "frontend/Warning.h"

#include <gtest/gtest.h>

#include "tests/frontend/GameWorld.h"
#include "towers/PickGun.h"

namespace {

using vornhold::Warning;

// The coin shop's stand-in on the loadout: a notice that closes back onto
// the loadout.
class ComingSoon : public frontend_test::GameWorld {
 protected:
  ComingSoon() {
    Load("GameMenu");
    Get<vornhold::PickGun>().panel_PickGun->SetActive(true);
    Run(0.6);
  }
  Warning& notice() { return *Get<vornhold::PickGun>().panel_ShopCoins->GetComponent<Warning>(); }
};

TEST_F(ComingSoon, EitherButtonClosesItAndShowsTheScreenItBelongsTo) {
  for (auto button : {&Warning::Reset, &Warning::Back}) {
    Click(Get<vornhold::PickGun>().btn_ShopCoins);
    ASSERT_TRUE(notice().Panel_Warning->activeSelf());
    EXPECT_GT(notice().Panel_DialogWarning->transform().localScale.x, 1.1f) << "it pops in";
    Run(0.55);
    Get<vornhold::PickGun>().panel_PickGun->SetActive(false);
    Click(notice().*button);
    EXPECT_FALSE(notice().Panel_Warning->activeSelf());
    EXPECT_TRUE(Get<vornhold::PickGun>().panel_PickGun->activeSelf());
  }
}

}  // namespace
