#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace engine {

// A small box of words beside what the pointer is over: shown over a
// rectangle of the screen (above it, or below where there is no room above),
// kept wholly on the screen, hidden again when the pointer leaves. The object
// it sits on is the box; it takes no touches, so it never covers what it
// explains.
class Tooltip : public Component {
  VH_COMPONENT(Tooltip)
 public:
  static constexpr float kGapPixels = 8;

  Ref<Text> title;
  Ref<Text> body;

  // `owner` is whoever shows it (a palette entry, a spot).
  void Show(Message titleWords, Message bodyWords, const ScreenRect& over, const Object& owner);
  // Hides it, unless another has shown it since: only the one that showed it
  // last takes it down, so leaving one thing for the next does not hide the
  // next one's.
  void Hide(const Object& owner);
  bool shownFor(const Object& owner) const;

  void Inspect(Inspector& in) override;

 private:
  ObjectId shownBy_{};
};

}  // namespace engine
