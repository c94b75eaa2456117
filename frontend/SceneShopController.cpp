/*
 * Draws the upgrade shop from the progress store and writes purchases back to it. Awake sets the
 * stored page before Start reads it, and Start then has SetUpWeponsUI set the marks from the
 * stored stars. After that BuyStar touches only the marks of the kind bought, while Update
 * refreshes the gem balance every frame. A video asked for in VideoAds is paid out in
 * VideoAdsCallBack, with isWatchVideoAds at 1 in between.
 */
#include "frontend/SceneShopController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Counters.h"
#include "core/ShopStars.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/GateTransition.h"
#include "services/VideoAdManager.h"

namespace vornhold {

namespace {

constexpr engine::Color kGray{0.55f, 0.55f, 0.6f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0.45f, 1, 0.45f, 1};

SoundManager* Sound() {
  return SoundManager::instance.get();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// A kind's stars as the shop uses them: a whole number 0..5, so that no mark or
// button past the fifth is ever looked up, whatever the file holds.
int StarsOf(const engine::ProgressStore& store, int kind) {
  return StoredStars(store, kind);
}

}  // namespace

void SceneShopController::Awake() {
  // Each entry begins on page 0, the towers, because Start opens the page this key holds.
  engine().store().SetInt(keys::kChooseStore, 0);
}

void SceneShopController::Start() {
  for (int page = 0; page < kPages; ++page) {
    SetActive(pagesUpgrade[page], false);
    if (textButtonChoose[page]) textButtonChoose[page]->color = kGray;
  }
  const int32_t chosen = engine().store().GetInt(keys::kChooseStore);
  // A stored page outside 0..2 leaves every page hidden instead of indexing past the arrays.
  if (chosen >= 0 && chosen < kPages) {
    SetActive(pagesUpgrade[chosen], true);
    if (textButtonChoose[chosen]) textButtonChoose[chosen]->color = kWhite;
  }
  SetUpWeponsUI();
}

// Hides the empty marks of the stars earned and shows one buy button or the full mark, but never
// switches anything back, so it counts on the scene starting with the empty marks shown and the
// rest hidden. A kind with 2 stars loses star[0] and star[1] and gets upgrade[2], the button for
// star 3.
void SceneShopController::SetUpWeponsUI() {
  const engine::ProgressStore& store = engine().store();
  for (int kind = 1; kind <= keys::kTowerKinds; ++kind) {
    KindMarks& marks = kinds[kind - 1];
    const int s = StarsOf(store, kind);
    for (int i = 0; i < s; ++i) SetActive(marks.star[i], false);
    // `upgrade` has five entries, so at five stars index s would run past its end.
    if (s != kMaxStars) {
      if (marks.coinPays) marks.coinPays->text = std::to_string(NextStarPrice(s));
      SetActive(marks.upgrade[s], true);
    } else {
      SetActive(marks.full, true);
    }
  }
}

void SceneShopController::Update() {
  const bool ready = VideoAdManager::IsReady(engine(), VideoAdManager::kRewardedVideo);
  for (const engine::Ref<engine::Button>& button : {FreeGemBtn1, FreeGemBtn2, FreeGemsBtn3})
    if (button) button->interactable = ready;
  // Reading the store each frame also brings in the gems VideoAdsCallBack adds, as that method
  // leaves the text alone.
  if (yourgems) yourgems->text = std::to_string(engine().store().GetInt(keys::kGems));
}

// `page` indexes the arrays unchecked, so callers must pass 0..2. All pages are hidden first,
// which keeps a single one visible; the choice is not written to the store.
void SceneShopController::ShowPage(int page, engine::Color labelColor) {
  if (SoundManager* sound = Sound()) sound->ButtonOnclick();
  for (int p = 0; p < kPages; ++p) SetActive(pagesUpgrade[p], false);
  for (const engine::Ref<engine::Text>& label : textButtonChoose)
    if (label) label->color = kGray;
  SetActive(pagesUpgrade[page], true);
  if (textButtonChoose[page]) textButtonChoose[page]->color = labelColor;
}

void SceneShopController::ClickTower() {
  ShowPage(0, kWhite);
}
void SceneShopController::ClickArchive() {
  ShowPage(1, kWhite);
}
void SceneShopController::ClickShop() {
  ShowPage(2, kGreen);
}

// `kind` must be 1..10, since it indexes `kinds` at kind - 1. Buying from 2 stars makes n 3: the
// star key becomes 3, the gems drop by 300, star[0] to star[2] are hidden, the effect of star 3 is
// stored and upgrade[3] is shown.
void SceneShopController::BuyStar(int kind) {
  engine::ProgressStore& store = engine().store();
  const int s = StarsOf(store, kind);
  // A kind at five stars shows no buy button; should one be pressed anyway,
  // it is refused like a purchase without the gems.
  if (s >= kMaxStars ||
      static_cast<float>(store.GetInt(keys::kGems)) < static_cast<float>(NextStarPrice(s))) {
    if (SoundManager* sound = Sound()) sound->DisableBtn();
    return;
  }
  if (SoundManager* sound = Sound()) sound->ButtonOnclick();
  const int n = s + 1;
  store.SetFloat(keys::StarKey(kind), static_cast<float>(n));
  store.SetInt(keys::kGems, store.GetInt(keys::kGems) - n * 100);
  if (yourgems) yourgems->text = std::to_string(store.GetInt(keys::kGems));

  KindMarks& marks = kinds[kind - 1];
  // The button just used has to go before the next one appears, or both would be on screen
  // together.
  for (const engine::Ref<engine::GameObject>& button : marks.upgrade) SetActive(button, false);
  for (int i = 0; i < n; ++i) SetActive(marks.star[i], false);
  if (marks.coinPays) marks.coinPays->text = std::to_string(NextStarPrice(n));
  const StarEffect effect = EffectOfStar(n);
  // A star sets either the damage or the rate factor, and its value replaces the stored one
  // instead of adding to it.
  store.SetFloat(effect.damage ? keys::MachineDamageKey(kind) : keys::MachineRateKey(kind),
                 effect.value);
  if (n == kMaxStars) {
    SetActive(marks.full, true);
  } else {
    SetActive(marks.upgrade[n], true);
  }
  // Saved once after all the writes, so that the star, its cost and its factor are kept together.
  store.Save();
}

void SceneShopController::VideoAds() {
  // Asked again at the click, because readiness may have changed since Update last set the
  // buttons.
  if (!VideoAdManager::IsReady(engine(), VideoAdManager::kRewardedVideo)) {
    if (SoundManager* sound = Sound()) sound->DisableBtn();
    return;
  }
  if (SoundManager* sound = Sound()) sound->ButtonOnclick();
  if (auto* manager = engine().FindObjectOfType<VideoAdManager>())
    manager->ShowAd(VideoAdManager::kRewardedVideo);
  // The flag is static, so it outlives this component and stays 1 until VideoAdsCallBack clears
  // it.
  isWatchVideoAds = 1;
}

// Every call pays, without a look at isWatchVideoAds, so it must come once per video watched.
void SceneShopController::VideoAdsCallBack() {
  if (SoundManager* sound = Sound()) sound->SoundTakeMONEY();
  engine::ProgressStore& store = engine().store();
  AddToCounter(store, keys::kGems, VideoAdManager::GemsPerFreeGemsOffer(engine()));
  store.Save();
  isWatchVideoAds = 0;
}

void SceneShopController::BackClick() {
  if (isBackClick) return;
  if (SoundManager* sound = Sound()) sound->ButtonOnclick();
  // Raised on the first press and not lowered again here, so more presses cannot start a second
  // transition.
  isBackClick = true;
  StartCoroutine(LoadMainScene());
}

// Not a coroutine itself: it hands back the routine ShopGateTransition makes, which BackClick
// starts.
engine::Routine SceneShopController::LoadMainScene() {
  return ShopGateTransition(engine(), SceneTarget::Named("GameMenu"), kBackAdDrawOver);
}

// The table follows the kind order of kStems, so kind 8 gives the Tobber handler. A kind outside
// 1..10 gives nullptr, which callers must test for.
SceneShopController::Handler SceneShopController::BuyHandler(int kind) {
  static constexpr std::array<Handler, 10> kHandlers = {
      &SceneShopController::ClickButtonUpgradeMachineTower,
      &SceneShopController::ClickButtonUpgradeIceTower,
      &SceneShopController::ClickButtonUpgradeLaserTower,
      &SceneShopController::ClickButtonUpgradeVoltageTower,
      &SceneShopController::ClickButtonUpgradeReaperTower,
      &SceneShopController::ClickButtonUpgradeToxicTower,
      &SceneShopController::ClickButtonUpgradeCanonTower,
      &SceneShopController::ClickButtonUpgradeTobberTower,
      &SceneShopController::ClickButtonUpgradeTeslaTower,
      &SceneShopController::ClickButtonUpgradeMissionTower};
  if (kind < 1 || kind > 10) return nullptr;
  return kHandlers[kind - 1];
}

void SceneShopController::Inspect(engine::Inspector& in) {
  in("pagesUpgrade", pagesUpgrade);
  in("textButtonChoose", textButtonChoose);
  in("yourgems", yourgems);
  in("isBackClick", isBackClick);
  // kStems and `kinds` are walked with one index, so they must keep the same order; k = 0 yields
  // "starMachineTower" and its siblings.
  for (size_t k = 0; k < kinds.size(); ++k) {
    const std::string stem(kStems[k]);
    in("star" + stem, kinds[k].star);
    in("upgrade" + stem, kinds[k].upgrade);
    in("full" + stem, kinds[k].full);
    in("coinPays" + stem, kinds[k].coinPays);
  }
  in("isWatchVideoAds", isWatchVideoAds);
  in("FreeGemBtn1", FreeGemBtn1);
  in("FreeGemBtn2", FreeGemBtn2);
  in("FreeGemsBtn3", FreeGemsBtn3);
  in("btn_Tower", btn_Tower);
  in("btn_Archive", btn_Archive);
  in("btn_Shop", btn_Shop);
  in("btn_Back", btn_Back);
}

}  // namespace vornhold
