#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// Where the shown UI objects with a tag are on the screen, worked out at most
// once a frame for everyone who asks: the many short-lived things that keep
// off the HUD (a reward sign at every kill) share one look at it.
class TaggedRects : public Component {
  VH_COMPONENT(TaggedRects)
 public:
  const std::vector<ScreenRect>& Of(const std::string& tag);

 private:
  long long frame_ = -1;
  std::map<std::string, std::vector<ScreenRect>, std::less<>> rects_;
};

}  // namespace engine
