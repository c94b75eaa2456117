#pragma once

#include "platform/AdHandlers.h"

namespace vornhold::platform {

enum class AdSize { Banner };  // the standard 320 x 50 banner
enum class AdPosition { Top, Bottom };

// One banner strip for one ad unit. After Destroy it shows nothing again.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void SetHandlers(AdHandlers handlers) = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

}  // namespace vornhold::platform
