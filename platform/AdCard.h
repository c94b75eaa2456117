#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace vornhold::platform {

// What a desktop ad card says and how long it runs.
struct AdCardDef {
  std::string title;
  std::string body;
  std::string countdownFormat;  // "{}" becomes the whole seconds left
  std::string doneText;         // shown once the countdown is over
  double seconds = 5;
  bool skippable = true;

  static AdCardDef RewardedVideo(double seconds);
  static AdCardDef Interstitial(double seconds);
};

// The desktop stand-in for a full-screen ad: a card over the whole screen on
// its own canvas, above every other canvas, with a title, a countdown, a Skip
// button and, once the countdown is over, a Close button in its place. It swallows every
// touch while it is up. The game under it is paused, as a phone pauses the
// game while an ad is in front; the countdown runs on unscaled time, so it
// keeps going when the game was paused already.
class AdCard : public engine::Component {
  VH_COMPONENT(AdCard)
 public:
  enum class End { Skipped, Completed };
  using Done = std::function<void(End)>;

  static constexpr int kSortingOrder = 1000;

  // `onDone` is called once, when the player skips or closes the card.
  static AdCard& Open(engine::Engine& engine, const AdCardDef& def, Done onDone);

  void Skip();
  void Close();
  double remainingSeconds() const;
  bool countdownOver() const { return remainingSeconds() <= 0; }

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;

 private:
  void Refresh();
  void Finish(End end);

  AdCardDef def_;
  Done onDone_;
  double endsAt_ = 0;
  float timeScaleBefore_ = 1;
  bool ended_ = false;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::GameObject> skip_;
  engine::Ref<engine::GameObject> close_;
};

}  // namespace vornhold::platform
