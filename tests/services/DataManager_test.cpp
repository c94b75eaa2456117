/*
 * Checks three counters that DataManager keeps in memory and backs with store keys. They are read
 * when the object is enabled and again by the Reset methods. The Add and Remove methods change the
 * counter, write its key and raise an event, while the plain setters touch memory only. One
 * instance lives on across scene loads, so its counters can differ from the store until they are
 * reread.
 */
#include "services/DataManager.h"

#include <gtest/gtest.h>

#include "tests/services/ServicesFixture.h"

namespace {

using vornhold::DataManager;

class ServicesDataManager : public services_test::ServicesFixture {
 protected:
  DataManager& data() { return *DataManager::Instance(); }
};

TEST_F(ServicesDataManager, ReadsTheCountersWithTheirDefaultsWhenEnabled) {
  // This must come before the load, since the counters are read as the object is enabled.
  store().SetInt("AdsNum", 3);
  Load("Menu");
  EXPECT_EQ(data().CheckTutorial(), 0);
  EXPECT_EQ(data().CheckAds(), 3);
  EXPECT_EQ(data().FreeAdNumber(), 10) << "a missing \"AdsNumCount\" reads its default";
  store().SetInt("AdsNumCount", 0);
  // The counter is a copy in memory, so the stored 0 is not seen until this rereads it.
  data().ResetCheckIsFreeAds();
  EXPECT_EQ(data().FreeAdNumber(), 0) << "a stored 0 is not missing";
}

TEST_F(ServicesDataManager, EachOperationWritesItsKeyAndRaisesItsEventWithTheNewValue) {
  struct Case {
    const char* what;
    void (DataManager::*op)(int32_t);
    int32_t amount;
    const char* key;
    bool tutorialEvent;
    int32_t expected;
  };
  // Each case starts from the defaults, which are 0, 0 and 10. Adding 5 free ads gives 15 and
  // removing 3 gives 7, and the other counters may drop below zero.
  const Case cases[] = {
      {"AddCheckTutorial", &DataManager::AddCheckTutorial, 1, "TutNum", true, 1},
      {"RemoveCheckTutorial", &DataManager::RemoveCheckTutorial, 2, "TutNum", true, -2},
      {"AddCheckAds", &DataManager::AddCheckAds, 4, "AdsNum", false, 4},
      {"RemoveCheckAds", &DataManager::RemoveCheckAds, 1, "AdsNum", false, -1},
      {"AddFreeAdNumber", &DataManager::AddFreeAdNumber, 5, "AdsNumCount", false, 15},
      {"RemoveFreeAdNumber", &DataManager::RemoveFreeAdNumber, 3, "AdsNumCount", false, 7},
  };
  Load("Menu");
  std::vector<int32_t> tutorial, ads;
  DataManager::CheckTutorialUpdated.AddListener([&](int32_t v) { tutorial.push_back(v); });
  DataManager::CheckAdsUpdated.AddListener([&](int32_t v) { ads.push_back(v); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying the store does not touch the counters in memory, so all three are reread to start
    // from their defaults. The vectors are cleared last, so that they hold only what the operation
    // itself raises.
    store().DeleteAll();
    data().ResetCheckTut();
    data().ResetCheckAds();
    data().ResetCheckIsFreeAds();
    tutorial.clear();
    ads.clear();
    (data().*c.op)(c.amount);
    // No case expects -99, so a key that was never written cannot pass as a result.
    EXPECT_EQ(store().GetInt(c.key, -99), c.expected);
    // Comparing with a vector of one element also proves that the event was raised exactly once.
    EXPECT_EQ(c.tutorialEvent ? tutorial : ads, std::vector<int32_t>{c.expected});
    EXPECT_TRUE((c.tutorialEvent ? ads : tutorial).empty());
  }
}

TEST_F(ServicesDataManager, ThePropertiesLeaveTheStoreAlone) {
  Load("Menu");
  data().SetCheckTutorial(4);
  data().SetCheckAds(5);
  data().SetFreeAdNumber(6);
  EXPECT_EQ(data().CheckTutorial(), 4);
  EXPECT_TRUE(store().Entries().empty());
}

// After a full reset the store has no "TutNum"; reading the counters again
// is what lets the first-run writers run once more without a relaunch.
TEST_F(ServicesDataManager, TheRunningInstanceKeepsItsCounterAcrossLoadsUntilItRereadsIt) {
  Load("Menu");
  data().AddCheckTutorial(1);
  DataManager* first = DataManager::Instance();
  store().DeleteAll();
  Load("Level");
  EXPECT_EQ(DataManager::Instance(), first);
  // The second scene's own copy is gone and the first object stays, still holding 1 although the
  // store is empty.
  EXPECT_EQ(engine.FindObjectsOfType<DataManager>().size(), 1u);
  EXPECT_EQ(data().CheckTutorial(), 1);
  data().ResetCheckTut();
  EXPECT_EQ(data().CheckTutorial(), 0);
}

TEST_F(ServicesDataManager, CountersWrapAroundInsteadOfOverflowing) {
  Load("Menu");
  // Adding 1 to the largest value must wrap to the smallest. A plain signed addition would be
  // undefined behaviour here.
  data().SetCheckAds(INT32_MAX);
  data().AddCheckAds(1);
  EXPECT_EQ(store().GetInt("AdsNum"), INT32_MIN);
}

}  // namespace
