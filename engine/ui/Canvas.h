#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Root of a screen-space UI tree. Its children are laid out in canvas units:
// the reference resolution scaled to the screen by height, so a landscape
// layout keeps its vertical proportions on every phone and the width grows
// or shrinks with the aspect ratio.
class Canvas : public Component {
  VH_COMPONENT(Canvas)
 public:
  Vec2 referenceResolution{1280, 720};
  int32_t sortingOrder = 0;  // higher canvases are drawn and hit-tested on top

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The whole screen, in canvas units.
  Vec2 size() const;

  void Inspect(Inspector& in) override;

 protected:
  void Awake() override { SyncRectTransform(); }
  void Update() override { SyncRectTransform(); }

 private:
  // The layout never reads the canvas's own rect; it is kept in step so that
  // dumps and the inspector show what the canvas covers.
  void SyncRectTransform();
};

}  // namespace engine
