/*
 * Plays an ad service by posting its callbacks to the ServiceQueue instead of running them inside
 * LoadAd or Show. Each Create method makes one Record and shares it between records_ and the ad it
 * returns, so a test can still read it after the ad is gone. Interstitials and banners wrap the
 * same ScriptedAd and differ in whether a show uses up the load.
 */
#include "platform/ScriptedBannerAds.h"

#include "platform/ServiceQueue.h"

namespace vornhold::platform {

namespace {

using Record = ScriptedBannerAds::Record;

// The one behaviour both kinds share; the interfaces stay separate as the
// service offers them.
class ScriptedAd {
 public:
  // Holds a plain pointer to the service, which must outlive the ad and its load answers still in
  // the queue.
  ScriptedAd(ScriptedBannerAds& service, std::shared_ptr<Record> record)
      : service_(&service), record_(std::move(record)) {}

  void SetHandlers(AdHandlers handlers) {
    handlers_ = std::move(handlers);
    record_->handlersSet = true;
  }
  // The posted answer carries its own copy of the handlers and a share of the record, not `this`.
  // The ad object may be gone by then, and handlers set after this call do not reach an answer
  // already on its way.
  void LoadAd(const AdRequest& request) {
    if (record_->destroyed) return;
    ++record_->loads;
    if (!request.plain()) record_->onlyPlainRequests = false;
    // Decided when the answer is given, so a test can change its mind until then.
    service_->queue().Post([service = service_, record = record_, handlers = handlers_] {
      // The ad may have been destroyed since the request; then neither handler is called.
      if (record->destroyed) return;
      if (service->loadsFail()) {
        // A failed reload also takes away an ad that was loaded before.
        record->loaded = false;
        if (handlers.failedToLoad) handlers.failedToLoad(service->failMessage());
        return;
      }
      record->loaded = true;
      if (handlers.loaded) handlers.loaded();
    });
  }
  void Show(bool showOncePerLoad) {
    if (record_->destroyed || !record_->loaded) return;
    ++record_->shows;
    // Cleared at once and not in the posted step, so a second Show before the queue runs does
    // nothing.
    if (showOncePerLoad) record_->loaded = false;
    service_->queue().Post([handlers = handlers_] {
      if (handlers.opening) handlers.opening();
      if (handlers.closed) handlers.closed();
    });
  }
  const Record& record() const { return *record_; }
  void Destroy() {
    // The record stays behind with its counts; later loads and shows return early and are not
    // counted.
    record_->destroyed = true;
    record_->loaded = false;
  }

 private:
  ScriptedBannerAds* service_;
  std::shared_ptr<Record> record_;
  AdHandlers handlers_;
};

class ScriptedInterstitial : public InterstitialAd {
 public:
  explicit ScriptedInterstitial(ScriptedAd ad) : ad_(std::move(ad)) {}
  void SetHandlers(AdHandlers handlers) override { ad_.SetHandlers(std::move(handlers)); }
  void LoadAd(const AdRequest& request) override { ad_.LoadAd(request); }
  bool IsLoaded() const override { return ad_.record().loaded; }
  void Show() override { ad_.Show(true); }
  void Destroy() override { ad_.Destroy(); }

 private:
  ScriptedAd ad_;
};

class ScriptedBanner : public BannerView {
 public:
  explicit ScriptedBanner(ScriptedAd ad) : ad_(std::move(ad)) {}
  void SetHandlers(AdHandlers handlers) override { ad_.SetHandlers(std::move(handlers)); }
  void LoadAd(const AdRequest& request) override { ad_.LoadAd(request); }
  void Show() override { ad_.Show(false); }
  // Hiding leaves no trace in the record.
  void Hide() override {}
  void Destroy() override { ad_.Destroy(); }

 private:
  ScriptedAd ad_;
};

}  // namespace

std::shared_ptr<InterstitialAd> ScriptedBannerAds::CreateInterstitial(const std::string& adUnitId) {
  auto record = std::make_shared<Record>();
  record->kind = Record::Kind::Interstitial;
  record->adUnitId = adUnitId;
  records_.push_back(record);
  return std::make_shared<ScriptedInterstitial>(ScriptedAd(*this, record));
}

std::shared_ptr<BannerView> ScriptedBannerAds::CreateBanner(const std::string& adUnitId,
                                                            AdSize size, AdPosition position) {
  auto record = std::make_shared<Record>();
  record->kind = Record::Kind::Banner;
  record->adUnitId = adUnitId;
  record->size = size;
  record->position = position;
  records_.push_back(record);
  return std::make_shared<ScriptedBanner>(ScriptedAd(*this, record));
}

void ScriptedBannerAds::SetLoadsFail(bool fail, std::string message) {
  // Also decides loads already asked for whose answer has not run yet.
  loadsFail_ = fail;
  failMessage_ = std::move(message);
}

}  // namespace vornhold::platform
