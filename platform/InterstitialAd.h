#pragma once

#include "platform/AdHandlers.h"

namespace vornhold::platform {

// One full-screen interstitial for one ad unit. It can be shown once per load.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  virtual void SetHandlers(AdHandlers handlers) = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Does nothing unless loaded.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

}  // namespace vornhold::platform
