#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace vornhold {

// A paged scroll view: `screens` evenly spaced pages from normalized 0 to 1,
// a page button per page that glides to it, a highlight on the current
// page, and a snap to the nearest page when a drag ends. The scene binds
// OnDrag and DragEnd to the scroll view's drag events.
class ScrollRectSnap : public engine::Component {
  VH_COMPONENT(ScrollRectSnap)
 public:
  // Page buttons bound at start, at most.
  static constexpr size_t kPageButtons = 10;
  // The glide's speed per second, in units of the scroll view's elasticity.
  static constexpr float kGlideRate = 40;

  std::vector<float> points;
  int32_t screens = 1;
  float stepSize = 0;
  engine::Ref<engine::ScrollRect> scroll;
  bool LerpH = false, LerpV = false;
  float targetH = 0, targetV = 0;
  bool snapInH = true, snapInV = true;
  std::vector<engine::Ref<engine::Button>> buttonRectOff;
  std::vector<engine::Ref<engine::GameObject>> buttonRectOn;
  int32_t lastButtonOn = 0;

  void OnClickButtonRect(int index);
  // The index of the entry nearest to f; the first of equally near entries,
  // 0 for an empty array.
  static int FindNearest(float f, const std::vector<float>& array);
  void DragEnd();
  void OnDrag();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // One step of a glide along one axis; false once it has arrived.
  bool Glide(int axis, float target);
  void FollowHighlight();
};

}  // namespace vornhold
