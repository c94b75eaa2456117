/*
 * Holds three counters in memory and mirrors them in the progress store. OnEnable loads them; the
 * Add and Remove methods change the value in memory, then save it and announce it through a static
 * event, so listeners need no reference to the instance. The plain setters skip both saving and
 * announcing.
 */
#include "services/DataManager.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {
// Counters wrap around as the game's 32-bit ints always have, instead of
// overflowing into undefined behaviour.
int32_t Plus(int32_t counter, int32_t amount) {
  // Unsigned sums wrap by definition: 2147483647 plus 1 comes back as -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(amount));
}
int32_t Minus(int32_t counter, int32_t amount) {
  // There is no floor at zero, so removing 3 from a counter of 2 leaves -1.
  return static_cast<int32_t>(static_cast<uint32_t>(counter) - static_cast<uint32_t>(amount));
}
}  // namespace

void DataManager::OnEnable() {
  if (!instance_) {
    instance_ = engine::Ref<DataManager>(this);
    engine().DontDestroyOnLoad(gameObject());
  } else if (instance_.get() != this) {
    engine().Destroy(gameObject());
  }
  // Runs at every enabling, so a value put in through a setter and not yet saved is replaced by
  // the stored one.
  ResetCheckTut();
  ResetCheckAds();
  ResetCheckIsFreeAds();
}

void DataManager::ResetCheckTut() {
  _checkTut = engine().store().GetInt("TutNum", initialCheckTutorial);
}

void DataManager::ResetCheckAds() {
  _checkAds = engine().store().GetInt("AdsNum", initialCheckAds);
}

void DataManager::ResetCheckIsFreeAds() {
  _ifFreeAds = engine().store().GetInt("AdsNumCount", initialIsFreeAds);
}

void DataManager::WriteTutorial() {
  // Saved before the event goes out, so a listener that reads the store finds the new value.
  engine().store().SetInt("TutNum", _checkTut);
  CheckTutorialUpdated.Invoke(_checkTut);
}

void DataManager::WriteAds() {
  engine().store().SetInt("AdsNum", _checkAds);
  CheckAdsUpdated.Invoke(_checkAds);
}

void DataManager::WriteFreeAds() {
  engine().store().SetInt("AdsNumCount", _ifFreeAds);
  CheckAdsUpdated.Invoke(_ifFreeAds);
}

void DataManager::AddCheckTutorial(int32_t amount) {
  // Counts from the value in memory, not the stored one, so an earlier SetCheckTutorial is saved
  // along with this change.
  _checkTut = Plus(_checkTut, amount);
  WriteTutorial();
}

void DataManager::RemoveCheckTutorial(int32_t amount) {
  _checkTut = Minus(_checkTut, amount);
  WriteTutorial();
}

void DataManager::AddCheckAds(int32_t amount) {
  _checkAds = Plus(_checkAds, amount);
  WriteAds();
}

void DataManager::RemoveCheckAds(int32_t amount) {
  _checkAds = Minus(_checkAds, amount);
  WriteAds();
}

void DataManager::AddFreeAdNumber(int32_t amount) {
  _ifFreeAds = Plus(_ifFreeAds, amount);
  WriteFreeAds();
}

void DataManager::RemoveFreeAdNumber(int32_t amount) {
  _ifFreeAds = Minus(_ifFreeAds, amount);
  WriteFreeAds();
}

void DataManager::Inspect(engine::Inspector& in) {
  in("initialCheckTutorial", initialCheckTutorial);
  in("_checkTut", _checkTut);
  in("initialCheckAds", initialCheckAds);
  in("_checkAds", _checkAds);
  in("initialIsFreeAds", initialIsFreeAds);
  in("_ifFreeAds", _ifFreeAds);
  // Edits made here go through the setters and so change memory only; the store follows at the
  // next Add or Remove.
  in.Property<int32_t>(
      "CheckTutorial", [this] { return CheckTutorial(); },
      [this](int32_t v) { SetCheckTutorial(v); });
  in.Property<int32_t>(
      "CheckAds", [this] { return CheckAds(); }, [this](int32_t v) { SetCheckAds(v); });
  in.Property<int32_t>(
      "FreeAdNumber", [this] { return FreeAdNumber(); }, [this](int32_t v) { SetFreeAdNumber(v); });
}

}  // namespace vornhold
