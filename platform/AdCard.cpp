/*
 * Builds an ad card in code, runs its countdown and reports how it ended. Open assembles the
 * widgets, fixes the end time and stops the game's clock; Update keeps the text and buttons in
 * step until Skip or Close leads to Finish, which destroys the card and calls the callback.
 * Overlapping cards pass on one saved time scale, so the game resumes with the last of them.
 */
#include "platform/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CardWidgets.h"

namespace vornhold::platform {

namespace {

using engine::GameObject;
using engine::Vec2;

std::string Format(const std::string& pattern, int seconds) {
  std::string out = pattern;
  // Only the first "{}" is replaced, and a pattern without one comes back unchanged.
  if (const size_t at = out.find("{}"); at != std::string::npos)
    out.replace(at, 2, std::to_string(seconds));
  return out;
}

}  // namespace

AdCardDef AdCardDef::RewardedVideo(double seconds) {
  return {
      "Rewarded video", "A word from our sponsors", "Reward in {}", "Reward earned", seconds, true};
}

// Cannot be skipped, and its empty done text blanks the countdown line once Close appears.
AdCardDef AdCardDef::Interstitial(double seconds) {
  return {"Advertisement", "A word from our sponsors", "Close in {}", "", seconds, false};
}

AdCard& AdCard::Open(engine::Engine& engine, const AdCardDef& def, Done onDone) {
  // A card opened over another keeps the time scale the first one found.
  float scaleBefore = engine.time().timeScale;
  // Otherwise a second card would save the 0 set by the first and put that back at the end.
  for (AdCard* other : engine.FindObjectsOfType<AdCard>())
    if (!other->ended_) scaleBefore = other->timeScaleBefore_;

  GameObject& root = card::Overlay(engine, "AdCanvas", kSortingOrder, 0.92f);
  // Relies on card::Overlay giving its child exactly this name.
  GameObject& backdrop = *root.FindChild("Backdrop");

  GameObject& panel = card::Box(engine, backdrop, "Card", {0, 0}, {780, 460});
  auto& panelImage = panel.AddComponent<engine::Image>();
  panelImage.sprite = "ui/panel/dark";
  panelImage.type = engine::Image::Type::Sliced;

  auto& card = root.AddComponent<AdCard>();
  card.def_ = def;
  card.onDone_ = std::move(onDone);
  card.timeScaleBefore_ = scaleBefore;
  card.endsAt_ = engine.time().unscaledTime + def.seconds;

  card::Label(engine, panel, "Title", {0, 160}, {720, 70}, def.title, 46);
  card::Label(engine, panel, "Body", {0, 70}, {720, 70}, def.body, 30);
  card.countdown_ = engine::Ref<engine::Text>(
      &card::Label(engine, panel, "Countdown", {0, -20}, {720, 60}, "", 36));
  const engine::Ref<AdCard> ref(&card);
  GameObject& skip = card::Button(engine, panel, "Skip", {0, -150}, "ui/button", "Skip", [ref] {
    if (AdCard* c = ref.get()) c->Skip();
  });
  // Shares its place with Skip; Refresh swaps which of the two is active.
  GameObject& close =
      card::Button(engine, panel, "Close", {0, -150}, "ui/button/green", "Close", [ref] {
        if (AdCard* c = ref.get()) c->Close();
      });
  card.skip_ = skip.ref();
  card.close_ = close.ref();
  skip.SetActive(def.skippable);
  close.SetActive(false);
  // Fills in the countdown before the first Update; a card of 0 seconds offers Close at once.
  card.Refresh();

  engine.time().timeScale = 0;
  return card;
}

double AdCard::remainingSeconds() const {
  return std::max(0.0, endsAt_ - engine().time().unscaledTime);
}

void AdCard::Update() {
  Refresh();
}

void AdCard::Refresh() {
  if (ended_) return;
  const double left = remainingSeconds();
  // Rounding up makes 4.2 seconds read 5, so the count ends on 1 and the done text takes over at
  // zero.
  if (engine::Text* label = countdown_.get())
    label->text =
        left > 0 ? Format(def_.countdownFormat, static_cast<int>(std::ceil(left))) : def_.doneText;
  if (left > 0) return;
  if (GameObject* skip = skip_.get(); skip && skip->activeSelf()) skip->SetActive(false);
  if (GameObject* close = close_.get(); close && !close->activeSelf()) close->SetActive(true);
}

void AdCard::Skip() {
  // Once the countdown is over only Close works, so a card that ran to its end is not reported as
  // skipped.
  if (!def_.skippable || countdownOver()) return;
  Finish(End::Skipped);
}

void AdCard::Close() {
  if (!countdownOver()) return;
  Finish(End::Completed);
}

void AdCard::Finish(End end) {
  // A second press before the card is gone must not call the callback again.
  if (ended_) return;
  ended_ = true;
  engine::Engine& e = engine();
  bool othersOpen = false;
  for (AdCard* other : e.FindObjectsOfType<AdCard>())
    if (other != this && !other->ended_) othersOpen = true;
  // Whoever changed the time scale while the card was up has the last word.
  if (!othersOpen && e.time().timeScale == 0) e.time().timeScale = timeScaleBefore_;
  e.Destroy(gameObject());
  // Comes last, when this card is marked ended and the time scale is settled, so the callback can
  // open another card.
  if (onDone_) onDone_(end);
}

void AdCard::Inspect(engine::Inspector& in) {
  in.ReadOnly("title", def_.title);
  in.ReadOnly("remainingSeconds", remainingSeconds());
  in.ReadOnly("timeScaleBefore", timeScaleBefore_);
}

}  // namespace vornhold::platform
