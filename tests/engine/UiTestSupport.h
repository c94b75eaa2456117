#pragma once

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::testing_ui {

// Logs every UI event it takes as "<object>.<Event>", into a log shared by a
// test, so the order across objects can be checked.
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  VH_COMPONENT(EventLog)
 public:
  explicit EventLog(std::vector<std::string>& log) : log_(&log) {}
  void OnPointerDown(PointerEventData&) override { Log("Down"); }
  void OnPointerUp(PointerEventData&) override { Log("Up"); }
  void OnPointerClick(PointerEventData&) override { Log("Click"); }
  void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Log("Drag"); }
  void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }
  void OnDrop(PointerEventData&) override { Log("Drop"); }

 private:
  void Log(const char* what) { log_->push_back(gameObject().name() + "." + what); }
  std::vector<std::string>* log_;
};

// Takes drops only, like a drop slot.
class DropLog : public Component, public IDropHandler {
  VH_COMPONENT(DropLog)
 public:
  explicit DropLog(std::vector<std::string>& log) : log_(&log) {}
  void OnDrop(PointerEventData&) override { log_->push_back(gameObject().name() + ".Drop"); }

 private:
  std::vector<std::string>* log_;
};

// A 1280x720 screen with one canvas at the reference resolution, so canvas
// units are pixels (with y flipped).
class UiScene {
 public:
  UiScene() : canvasObject(engine.CreateObject("Canvas")) {
    canvas = &canvasObject.AddComponent<Canvas>();
  }

  // A box with a raycast-target image, placed by its bottom-left corner in
  // canvas units (y up) inside `parent`'s rectangle.
  GameObject& Box(std::string name, GameObject& parent, Vec2 bottomLeft, Vec2 size) {
    GameObject& box = engine.CreateObject(std::move(name), &parent);
    RectTransform& rt = box.AddRectTransform();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = bottomLeft;
    rt.sizeDelta = size;
    box.AddComponent<Image>();
    return box;
  }
  GameObject& Box(std::string name, Vec2 bottomLeft, Vec2 size) {
    return Box(std::move(name), canvasObject, bottomLeft, size);
  }

  // Screen pixels (y down) of a canvas point (y up), on the reference screen.
  static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x, 720 - canvasPoint.y}; }

  void Send(PointerInput::Type type, Vec2 screen, int pointerId = 0) {
    engine.eventSystem().Queue({type, screen, pointerId});
  }
  void Down(Vec2 screen) {
    Send(PointerInput::Type::Down, screen);
    engine.Tick();
  }
  void MoveTo(Vec2 screen) {
    Send(PointerInput::Type::Move, screen);
    engine.Tick();
  }
  void Up(Vec2 screen) {
    Send(PointerInput::Type::Up, screen);
    engine.Tick();
  }
  void Tap(Vec2 screen) {
    Down(screen);
    Up(screen);
  }
  // Press at `from`, move to `to` in `steps` even moves (one tick each), release.
  void DragPath(Vec2 from, Vec2 to, int steps, bool release = true) {
    Down(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    if (release) Up(to);
  }

  Engine engine;
  GameObject& canvasObject;
  Canvas* canvas;
};

}  // namespace engine::testing_ui
