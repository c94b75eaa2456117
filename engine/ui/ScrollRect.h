#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// A scroll view: dragging moves `content` inside `viewport` (the scroll view's
// own object when unset). A released drag keeps gliding with inertia and, when
// elastic, springs back inside the bounds. It runs on unscaled time, so lists
// still scroll on a paused battle. Positions and velocity are in the units of
// the content's parent (canvas units unless something in between is scaled).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  VH_COMPONENT(ScrollRect)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity left after one second
  float scrollSensitivity = 1;
  Vec2 velocity;
  Event<Vec2> onValueChanged;

  // 0 shows the left/bottom edge of the content, 1 the right/top edge.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetAxisNormalized(0, value); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetAxisNormalized(1, value); }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  void Inspect(Inspector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  struct Layout {
    Bounds view, content;
  };

  // Both rectangles in the content's parent units; false when there is
  // nothing to scroll (no content, or a zero scale on the way).
  bool ComputeLayout(Layout& out) const;
  bool ScreenToContentParent(Vec2 screen, Vec2& local) const;
  Vec2 CalculateOffset(const Layout& layout, Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  Vec2 contentPosition() const;
  void SetAxisNormalized(int axis, float value);

  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  double lastRealtime_ = 0;
  bool hasPrevious_ = false;
  Vec2 previousPosition_;
  Layout previousLayout_;
};

}  // namespace engine
