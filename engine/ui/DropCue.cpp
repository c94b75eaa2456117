/*
 * Each frame reads the number in the watched label and compares it with the last one read. A drop
 * starts the timer, and the rest of Update uses the time left to blend the image colour and to
 * move and fade the popup.
 */
#include "engine/ui/DropCue.h"

#include <algorithm>
#include <cctype>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The first whole number in a label, if it has one.
bool NumberIn(const std::string& text, long& out) {
  // Parsing stops at the first non-digit, so "-12/50" gives -12 and "1,000" gives 1.
  const auto digit =
      std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (digit == text.end()) return false;
  const bool negative = digit != text.begin() && *(digit - 1) == '-';
  long v = 0;
  for (auto it = digit; it != text.end() && std::isdigit(static_cast<unsigned char>(*it)); ++it)
    v = v * 10 + (*it - '0');
  out = negative ? -v : v;
  return true;
}

}  // namespace

void DropCue::Update() {
  Text* label = watched.get();
  long now = 0;
  if (label && NumberIn(label->text, now)) {
    if (seen_ && now < last_) {
      // Rest values are captured only while no cue runs; a second drop mid-cue would otherwise
      // save the tinted colour or raised position as the one to return to.
      if (Image* image = flash.get(); image && left_ <= 0) flashRest_ = image->color;
      if (Text* text = popup.get()) {
        if (left_ <= 0 && text->gameObject().rectTransform())
          popupRest_ = text->gameObject().rectTransform()->anchoredPosition;
        text->text = "\u2212" + std::to_string(last_ - now);
        text->gameObject().SetActive(true);
      }
      left_ = seconds;
    }
    seen_ = true;
    last_ = now;
  }
  if (left_ <= 0) return;
  // Unscaled time lets the cue finish while game time is stopped.
  left_ = std::max(0.0f, left_ - static_cast<float>(time().unscaledDeltaTime));
  const float t = seconds > 0 ? 1 - left_ / seconds : 1;  // 0 at the drop, 1 at the end
  if (Image* image = flash.get()) {
    const Color& a = flashColor;
    const Color& b = flashRest_;
    image->color = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                    a.a + (b.a - a.a) * t};
  }
  if (Text* text = popup.get()) {
    if (RectTransform* rt = text->gameObject().rectTransform())
      rt->anchoredPosition = popupRest_ + Vec2{0, riseUnits * t};
    // Stays opaque for the first two thirds, then fades: t = 0.8 gives an alpha of 0.6.
    text->color.a = std::min(1.0f, 3 * (1 - t));
    if (left_ <= 0) {
      text->gameObject().SetActive(false);
      if (RectTransform* rt = text->gameObject().rectTransform()) rt->anchoredPosition = popupRest_;
    }
  }
}

void DropCue::Inspect(Inspector& in) {
  in("watched", watched);
  in("flash", flash);
  in("popup", popup);
  in("flashColor", flashColor);
  in("seconds", seconds);
  in("riseUnits", riseUnits);
}

}  // namespace engine
