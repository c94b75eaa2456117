/*
 * Settles whether a price can be paid, then swaps a button's sprite and a label's colour to match.
 * Refresh works out `affordable` first; the two swap flags then let each original be saved once
 * when the look changes and put back once when it returns. With neither a store key nor a mark,
 * `affordable` keeps whatever value it was given.
 */
#include "engine/ui/PriceLook.h"

#include <algorithm>
#include <cctype>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

std::optional<int> PriceLook::PriceIn(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  // Reading ends at the first non-digit, so "1,500" gives 1. Capping after each digit keeps a long
  // run from overflowing: it reads as 1000000000, which still fits an int.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1'000'000'000);
  return static_cast<int>(value);
}

void PriceLook::Refresh() {
  const Text* label = price.get();
  // The price is read only where it matters: against the store, or to tell
  // a price that cannot be paid from a word ("Max").
  const auto amount = [this, label]() -> std::optional<int> {
    if (!label) return std::nullopt;
    if (label->text != readText_) {
      readText_ = label->text;
      readAmount_ = PriceIn(readText_);
    }
    return readAmount_;
  };
  if (!storeKey.empty()) {
    const std::optional<int> cost = amount();
    // No label, or no number in it, counts as payable.
    affordable = !cost || engine().store().GetInt(storeKey) >= *cost;
  } else if (GameObject* mark = affordableWhile.get()) {
    affordable = mark->activeSelf();
  }
  if (Image* image = face.get()) {
    if (!affordable && !faceSwapped_) {
      // Saved only at the change: saving again while swapped would store `shortSprite` as the
      // original.
      ownSprite_ = image->sprite;
      image->sprite = shortSprite;
      faceSwapped_ = true;
    } else if (affordable && faceSwapped_) {
      image->sprite = ownSprite_;
      faceSwapped_ = false;
    }
  }
  if (Text* text = price.get()) {
    const bool red = !affordable && amount().has_value();
    if (red && !priceSwapped_) {
      ownColor_ = text->color;
      text->color = shortColor;
      priceSwapped_ = true;
    } else if (!red && priceSwapped_) {
      text->color = ownColor_;
      priceSwapped_ = false;
    }
  }
}

void PriceLook::Inspect(Inspector& in) {
  in("face", face);
  in("shortSprite", shortSprite);
  in("price", price);
  in("shortColor", shortColor);
  in("affordableWhile", affordableWhile);
  in("storeKey", storeKey);
  in("affordable", affordable);
}

}  // namespace engine
