#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;
class Text;

// A button with a price that says at a glance whether it can be paid: while
// it cannot, its `face` is drawn with `shortSprite` (greyed) and its `price`
// in `shortColor`, and both come back once it can. It can be paid while
// `affordableWhile` is shown (a mark another component keeps), or, with a
// `storeKey`, while the store holds at least the number the price reads. A
// price that reads no number ("Max") keeps its colour; the face is greyed
// all the same while the mark is hidden, as nothing more can be bought.
class PriceLook : public Component {
  VH_COMPONENT(PriceLook)
 public:
  Ref<Image> face;
  std::string shortSprite = "ui/button/disabled";
  Ref<Text> price;
  Color shortColor{1, 0.32f, 0.28f, 1};
  Ref<GameObject> affordableWhile;
  std::string storeKey;
  bool affordable = true;

  // The first whole number in a price ("130$" 130, "$ 70" 70); none in "Max".
  static std::optional<int> PriceIn(std::string_view text);

  // Looks again now.
  void Refresh();

  void Inspect(Inspector& in) override;

 protected:
  void Update() override { Refresh(); }

 private:
  std::string readText_;  // the price as last read, and the number in it
  std::optional<int> readAmount_;
  bool faceSwapped_ = false;
  std::string ownSprite_;
  bool priceSwapped_ = false;
  Color ownColor_{};
};

}  // namespace engine
