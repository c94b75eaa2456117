#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Event.h"

namespace vornhold {

// The tutorial counter and the two ad counters, mirrored in the progress
// store under "TutNum", "AdsNum" and "AdsNumCount". One instance lives for the
// whole run; a copy in a later scene reads the counters and goes.
class DataManager : public engine::Component {
  VH_COMPONENT(DataManager)
 public:
  static inline engine::Event<int32_t> CheckTutorialUpdated;
  static inline engine::Event<int32_t> CheckAdsUpdated;

  int32_t initialCheckTutorial = 0;
  int32_t _checkTut = 0;
  int32_t initialCheckAds = 0;
  int32_t _checkAds = 0;
  int32_t initialIsFreeAds = 10;
  int32_t _ifFreeAds = 0;

  static DataManager* Instance() { return instance_.get(); }

  // The properties read and write the counters without touching the store.
  int32_t CheckTutorial() const { return _checkTut; }
  void SetCheckTutorial(int32_t value) { _checkTut = value; }
  int32_t CheckAds() const { return _checkAds; }
  void SetCheckAds(int32_t value) { _checkAds = value; }
  int32_t FreeAdNumber() const { return _ifFreeAds; }
  void SetFreeAdNumber(int32_t value) { _ifFreeAds = value; }

  void ResetCheckTut();
  void ResetCheckAds();
  void ResetCheckIsFreeAds();

  void AddCheckTutorial(int32_t amount);
  void RemoveCheckTutorial(int32_t amount);
  void AddCheckAds(int32_t amount);
  void RemoveCheckAds(int32_t amount);
  void AddFreeAdNumber(int32_t amount);
  void RemoveFreeAdNumber(int32_t amount);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;

 private:
  void WriteTutorial();
  void WriteAds();
  void WriteFreeAds();

  static inline engine::Ref<DataManager> instance_;
};

}  // namespace vornhold
