/*
 * Caches screen rectangles per tag for one frame, so several callers cost one scene search.
 */
#include "engine/ui/TaggedRects.h"

#include "engine/loop/Engine.h"

namespace engine {

const std::vector<ScreenRect>& TaggedRects::Of(const std::string& tag) {
  if (frame_ != time().frameCount) {
    // Ends references handed out in an earlier frame; a caller that keeps a list must copy it.
    rects_.clear();
    frame_ = time().frameCount;
  }
  auto [found, added] = rects_.try_emplace(tag);
  if (added)
    for (const GameObject* o : engine().FindGameObjectsWithTag(tag))
      if (o->activeInHierarchy())
        if (const ScreenRect r = ScreenRectOf(*o); !r.empty()) found->second.push_back(r);
  return found->second;
}

}  // namespace engine
