#include "platform/DesktopBannerAds.h"

#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdCard.h"
#include "platform/ServiceQueue.h"

namespace vornhold::platform {

namespace {

constexpr int kBannerSortingOrder = 800;

// Handlers are copied into each posted call, so a notice still arrives when
// the ad that caused it has been dropped, as with a real service.
void Notify(ServiceQueue& queue, const std::function<void()>& handler) {
  if (handler) queue.Post(handler);
}

class DesktopInterstitial : public InterstitialAd {
 public:
  DesktopInterstitial(ServiceQueue& queue, double seconds) : queue_(&queue), seconds_(seconds) {}

  void SetHandlers(AdHandlers handlers) override { handlers_ = std::move(handlers); }
  void LoadAd(const AdRequest&) override {
    if (destroyed_) return;
    // The load completes in a later frame, so IsLoaded stays false until the
    // notice. A dropped ad still sends it; a destroyed one does not.
    auto loaded = handlers_.loaded;
    queue_->Post([self = this, alive = std::weak_ptr<bool>(alive_), loaded] {
      if (alive.lock()) {
        if (self->destroyed_) return;
        self->loaded_ = true;
      }
      if (loaded) loaded();
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_ || card_) return;
    loaded_ = false;
    Notify(*queue_, handlers_.opening);
    auto closed = handlers_.closed;
    AdCard& card = AdCard::Open(queue_->engine(), AdCardDef::Interstitial(seconds_),
                                [queue = queue_, closed](AdCard::End) { Notify(*queue, closed); });
    card_ = engine::Ref<AdCard>(&card);
  }
  void Destroy() override {
    destroyed_ = true;
    loaded_ = false;
  }

 private:
  ServiceQueue* queue_;
  double seconds_;
  AdHandlers handlers_;
  bool loaded_ = false;
  bool destroyed_ = false;
  engine::Ref<AdCard> card_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DesktopBanner : public BannerView {
 public:
  explicit DesktopBanner(ServiceQueue& queue) : queue_(&queue) {}
  ~DesktopBanner() override { RemoveStrip(); }

  void SetHandlers(AdHandlers handlers) override { handlers_ = std::move(handlers); }
  void LoadAd(const AdRequest&) override {
    if (destroyed_) return;
    loaded_ = true;
    Notify(*queue_, handlers_.loaded);
  }
  void Show() override {
    if (destroyed_ || !loaded_ || strip_) return;
    engine::Engine& engine = queue_->engine();
    engine::GameObject& root = engine.CreateObject("BannerCanvas");
    root.AddRectTransform();
    // Over the game, under the ad cards and the leaderboard screen, which a
    // phone shows in front of everything.
    root.AddComponent<engine::Canvas>().sortingOrder = kBannerSortingOrder;
    engine.DontDestroyOnLoad(root);
    engine::GameObject& bar = engine.CreateObject("Banner", &root);
    engine::RectTransform& rt = bar.AddRectTransform();
    rt.anchorMin = {0.5f, 0};
    rt.anchorMax = {0.5f, 0};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {640, 100};  // 320 x 50 at twice the density
    bar.AddComponent<engine::Image>().color = {0.95f, 0.95f, 0.9f, 1};
    engine::GameObject& text = engine.CreateObject("Text", &bar);
    auto& label = text.AddComponent<engine::Text>();
    label.text = "Advertisement";
    label.fontSize = 30;
    label.color = {0.15f, 0.15f, 0.2f, 1};
    label.raycastTarget = false;
    strip_ = root.ref();
  }
  void Hide() override { RemoveStrip(); }
  void Destroy() override {
    destroyed_ = true;
    RemoveStrip();
  }

 private:
  void RemoveStrip() {
    if (engine::GameObject* strip = strip_.get()) strip->engine().Destroy(*strip);
    strip_ = nullptr;
  }

  ServiceQueue* queue_;
  AdHandlers handlers_;
  bool loaded_ = false;
  bool destroyed_ = false;
  engine::Ref<engine::GameObject> strip_;
};

}  // namespace

std::shared_ptr<InterstitialAd> DesktopBannerAds::CreateInterstitial(const std::string&) {
  return std::make_shared<DesktopInterstitial>(*queue_, def_.interstitialSeconds);
}

std::shared_ptr<BannerView> DesktopBannerAds::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_shared<DesktopBanner>(*queue_);
}

}  // namespace vornhold::platform
