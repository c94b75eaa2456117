#include "platform/DesktopBannerAds.h"

#include "platform/ServiceQueue.h"

namespace vornhold::platform {

namespace {

// Both kinds of ad alike: every load fails, nothing is ever shown. The
// notice is posted with a copy of the handler, so it arrives as a real
// service's would, also after the ad was dropped (but not destroyed).
class NoAd : public InterstitialAd, public BannerView {
 public:
  explicit NoAd(ServiceQueue& queue) : queue_(&queue) {}

  void SetHandlers(AdHandlers handlers) override { handlers_ = std::move(handlers); }
  void LoadAd(const AdRequest&) override {
    if (destroyed_ || !handlers_.failedToLoad) return;
    queue_->Post([failed = handlers_.failedToLoad, alive = std::weak_ptr<bool>(alive_), this] {
      if (alive.lock() && destroyed_) return;
      failed(DesktopBannerAds::kNoAds);
    });
  }
  bool IsLoaded() const override { return false; }
  void Show() override {}
  void Hide() override {}
  void Destroy() override { destroyed_ = true; }

 private:
  ServiceQueue* queue_;
  AdHandlers handlers_;
  bool destroyed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::shared_ptr<InterstitialAd> DesktopBannerAds::CreateInterstitial(const std::string&) {
  return std::make_shared<NoAd>(*queue_);
}

std::shared_ptr<BannerView> DesktopBannerAds::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_shared<NoAd>(*queue_);
}

}  // namespace vornhold::platform
