#pragma once

#include "content/UiFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/flow/FlowWorld.h"

namespace frontend_test {

// A scroll view 400 wide over content four times as wide, scrolling
// sideways, with whatever components a test puts on it.
class ScrollWorld : public flow_test::FlowWorld {
 protected:
  using Extra = std::function<void(engine::GameObject& view)>;

  void Build(Extra extra, const std::string& name = "Scroll") {
    AddScene(name, [extra](engine::Scene&, engine::GameObject& canvas) {
      engine::GameObject& view =
          content::ui::Node(canvas, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200}});
      view.AddComponent<engine::Image>();
      engine::GameObject& content =
          content::ui::Node(view, "Content", {{0, 0.5f}, {0, 0.5f}, {}, {1600, 200}});
      auto& scroll = view.AddComponent<engine::ScrollRect>();
      scroll.content = &content;
      scroll.vertical = false;
      if (extra) extra(view);
    });
    Load(name);
  }
  engine::ScrollRect& scroll() { return *engine.FindObjectOfType<engine::ScrollRect>(); }
  float position() { return scroll().horizontalNormalizedPosition(); }
};

}  // namespace frontend_test
