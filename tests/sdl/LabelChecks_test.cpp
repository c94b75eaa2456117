#include "engine/sdl/LabelChecks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A 1280x720 screen with one framed panel in the middle, 600x120 canvas
// units, whose frame (a 9-slice picture with a 30-pixel border) ends 12 in
// from its edge, and a label on it.
struct LabelScreen {
  LabelScreen() {
    engine::SpriteAsset frame = sdltest::Solid(90, 90, 120, 80, 40);
    frame.sliceBorder = 30;
    frame.frameInset = 12;
    sprites.Add("frame", std::move(frame));
    sprites.Add("backdrop", sdltest::Solid(20, 20, 200, 40, 40));
    engine.SetService<engine::SpriteSet>(&sprites);
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    panel = &Box(canvas, "Panel", {}, {600, 120}, "frame");
    label = &Label(*panel, "Label", "SHORT WORDS", {}, {300, 40});
  }
  // A node centred in its parent, `at` from its middle.
  GameObject& Node(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
    GameObject& node = engine.CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = node.AddRectTransform();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return node;
  }
  GameObject& Box(GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string sprite) {
    GameObject& box = Node(parent, std::move(name), at, size);
    auto& image = box.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.type = engine::Image::Type::Sliced;
    return box;
  }
  engine::Text& Label(GameObject& parent, std::string name, std::string words, Vec2 at, Vec2 size) {
    auto& text = Node(parent, std::move(name), at, size).AddComponent<engine::Text>();
    text.text = std::move(words);
    text.fontSize = 28;
    return text;
  }
  int Check(const std::string& target = "/Canvas/Panel") {
    out.str("");
    err.str("");
    engine::ScenarioRunner runner(engine, out, err);
    engine::AddLabelCommands(runner, screen);
    return runner.RunText("labels inside " + target, "t.vhs");
  }

  engine::SpriteSet sprites;
  engine::Engine engine;
  engine::OffscreenScreen screen{engine};
  GameObject* panel = nullptr;
  engine::Text* label = nullptr;
  std::ostringstream out, err;
};

TEST(LabelChecks, ALabelInsideItsFrameAtItsOwnSizePasses) {
  LabelScreen s;
  EXPECT_EQ(s.Check(), 0) << s.err.str();
  EXPECT_NE(s.out.str().find("1 drawn"), std::string::npos) << s.out.str();
}

// The panel spans [340, 300, 600, 120] on the screen; its frame keeps the
// full 30-pixel slice border, so its inside starts 12 in.
TEST(LabelChecks, EachWayALabelLeavesItsFrameIsNamed) {
  struct Case {
    const char* what;
    void (*spoil)(LabelScreen&);
    const char* message;
  };
  const Case cases[] = {
      {"along the frame's left edge",
       [](LabelScreen& t) {
         t.label->alignment = engine::Text::Alignment::MiddleLeft;
         t.label->gameObject().rectTransform()->anchoredPosition = {-150, 0};
       },
       "\"SHORT WORDS\" [34"},
      {"over the top of the frame",
       [](LabelScreen& t) {
         t.label->gameObject().rectTransform()->anchoredPosition = {0, 48};
       },
       "runs over the frame of /Canvas/Panel (its inside is [352, 312, 576, 96])"},
      {"past the screen's edge",
       [](LabelScreen& t) {
         t.panel->rectTransform()->anchoredPosition = {-560, 0};
         t.label->gameObject().rectTransform()->anchoredPosition = {-160, 0};
       },
       "runs off the [0, 0, 1280, 720] screen"},
      {"squeezed into a box too small",
       [](LabelScreen& t) {
         t.label->text = "FAR TOO MANY WORDS FOR THIS";
         t.label->shrinkToFit = true;
         t.label->gameObject().rectTransform()->sizeDelta = {200, 40};
       },
       "pixels instead of 28: its box is too small for it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelScreen t;
    c.spoil(t);
    EXPECT_EQ(t.Check(), 1);
    EXPECT_NE(t.err.str().find(c.message), std::string::npos) << t.err.str();
  }
}

// A badge's count hangs over its button's corner on a backdrop of its own;
// what a scroll view hides of a label is not there; a parked one is gone.
TEST(LabelChecks, OnlyWhatIsSeenOnTheFrameItselfCounts) {
  LabelScreen s;
  GameObject& badge = s.Box(*s.panel, "Badge", {300, 60}, {40, 40}, "backdrop");
  s.Label(badge, "Count", "3", {}, {40, 40});
  GameObject& view = s.Box(*s.panel, "View", {}, {560, 80}, "");
  view.AddComponent<engine::RectMask2D>();
  s.Label(view, "Scrolled", "GONE BY", {0, 90}, {300, 40});
  s.Label(*s.panel, "Parked", "AWAY", {0, 900}, {300, 40});
  EXPECT_EQ(s.Check(), 0) << s.err.str();
  // A list whose view is the framed panel itself scrolls its rows over the
  // frame.
  s.panel->AddComponent<engine::RectMask2D>();
  s.label->gameObject().rectTransform()->anchoredPosition = {0, 58};
  EXPECT_EQ(s.Check(), 1);
  EXPECT_NE(s.err.str().find("runs over the frame of /Canvas/Panel"), std::string::npos)
      << s.err.str();
}

}  // namespace
