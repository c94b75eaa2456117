#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropCue.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ShowWhileAnyActive.h"
#include "engine/ui/SpriteWhileText.h"
#include "engine/ui/StoreCountReveal.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "engine/ui/WorldKeepClear.h"
#include "tests/support/Catalogues.h"

namespace engine {
namespace {

TEST(ScreenShape, AWindowOutsideThePlayableShapesGetsCentredBars) {
  struct Case {
    // w and h are the window; the screen is the part of it the game draws in, and the origin is
    // where that part begins, half of the leftover space on each side.
    int w, h;
    int screenW, screenH;
    float originX, originY;
  };
  // A window narrower than 4:3 keeps its width: 1080 wide gives 1080 * 3 / 4 = 810 high, and (1920
  // - 810) / 2 = 555 above it. A window that is too wide keeps its height: 1080 high gives at most
  // 2592 wide, a ratio of 2.4, and (3840 - 2592) / 2 = 624 at the left. 2560x1080 is about 2.37
  // and still fits.
  const Case cases[] = {
      {1280, 720, 1280, 720, 0, 0},      // 16:9 fills the window
      {1024, 768, 1024, 768, 0, 0},      // 4:3 is the narrowest without bars
      {2560, 1080, 2560, 1080, 0, 0},    // 21:9 is inside the range
      {1080, 1920, 1080, 810, 0, 555},   // portrait: a 4:3 band across the middle
      {1000, 1000, 1000, 750, 0, 125},   // square
      {3840, 1080, 2592, 1080, 624, 0},  // 32:9: bars at the sides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Engine engine;
    engine.SetWindowSize(c.w, c.h);
    EXPECT_EQ(engine.windowWidth(), c.w);
    EXPECT_EQ(engine.windowHeight(), c.h);
    EXPECT_EQ(engine.screenWidth(), c.screenW);
    EXPECT_EQ(engine.screenHeight(), c.screenH);
    EXPECT_FLOAT_EQ(engine.viewportOrigin().x, c.originX);
    EXPECT_FLOAT_EQ(engine.viewportOrigin().y, c.originY);
  }
  Engine engine;
  engine.SetWindowSize(1080, 1920);
  engine.SetScreenSize(800, 600);  // the window and the screen are one again
  EXPECT_EQ(engine.windowHeight(), 600);
  EXPECT_FLOAT_EQ(engine.viewportOrigin().y, 0);
}

// A canvas at the 1280x720 reference, so on a 1280x720 screen canvas units
// are pixels.
struct Screen {
  Screen() : canvasObject(engine.CreateObject("Canvas")) {
    canvasObject.AddComponent<Canvas>();
    GameObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
  }
  // Both anchors are the same point, so the box does not stretch and sizeDelta is its plain size.
  // With anchor and pivot {0, 1}, position {100, 0} and size {100, 50}, it covers [100, 0, 100,
  // 50] at the reference size.
  GameObject& Box(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size,
                  GameObject* parent = nullptr) {
    GameObject& box = engine.CreateObject(name, parent ? parent : &canvasObject);
    RectTransform& rt = box.AddRectTransform();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    box.AddComponent<Image>();
    return box;
  }
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    ScenarioRunner runner(engine, out, err);
    return runner.RunText(script, "t.vhs");
  }
  // Must come before canvasObject, which is bound to an object created in this engine.
  Engine engine;
  GameObject& canvasObject;
  Camera* camera;
  std::ostringstream out, err;
};

TEST(ScreenShape, TheSafeAreaInsetsItsNodeAndOffsetsAnObjectOfTheCanvas) {
  Screen s;
  GameObject& area = s.engine.CreateObject("Safe", &s.canvasObject);
  area.AddRectTransform();
  auto& safe = area.AddComponent<SafeArea>();
  GameObject& corner = s.Box("Corner", {1, 1}, {1, 1}, {-10, -20}, {50, 50});
  auto& offset = corner.AddComponent<SafeArea>();
  // With fitSelf off the component shifts the box instead of stretching it over the safe area.
  offset.fitSelf = false;
  // Repeats the position the box was made with, because the inset is added to this base: 10 + 12 =
  // 22 units from the right edge and 20 + 12 = 32 from the top.
  offset.basePosition = {-10, -20};
  s.engine.Tick();
  // A margin of 12 on every side leaves 1280 - 24 by 720 - 24.
  EXPECT_EQ(ScreenRectOf(area), (ScreenRect{12, 12, 1256, 696}));
  EXPECT_EQ(ScreenRectOf(corner), (ScreenRect{1280 - 22 - 50, 32, 50, 50}));
  // A phone wider than 2:1 keeps clear of its notch at both sides.
  s.engine.SetScreenSize(2340, 1080);
  s.engine.Tick();
  // The canvas scales by height here, 1080 / 720 = 1.5. The notch inset widens only the left and
  // right sides; top and bottom keep the plain margin, 12 * 1.5 = 18.
  const float scale = 1.5f, side = (safe.margin + safe.notchInset) * scale;
  EXPECT_EQ(ScreenRectOf(area), (ScreenRect{side, 18, 2340 - 2 * side, 1080 - 36}));
  EXPECT_FLOAT_EQ(ScreenRectOf(corner).x + ScreenRectOf(corner).width, 2340 - side - 10 * scale);
}

// The anchor stays put while nothing it depends on changes; each change below must still move
// it, one at a time, from frame to frame.
TEST(ScreenShape, AWorldAnchorFollowsEveryChangeOfWhatItHangsOn) {
  Screen s;
  GameObject& spot = s.engine.CreateObject("Spot");
  spot.transform().localPosition = {2, 1, 0};
  GameObject& holder = s.Box("Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0});
  GameObject& slot = s.Box("Slot", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}, &holder);
  auto& anchor = slot.AddComponent<WorldAnchor>();
  anchor.target = spot.ref();
  s.engine.Tick();
  // Size 5: 72 pixels a unit on a 720-high screen.
  EXPECT_EQ(ScreenRectOf(slot), (ScreenRect{640 + 144 - 36, 360 - 72 - 36, 72, 72}));
  s.engine.Tick();
  EXPECT_EQ(ScreenRectOf(slot), (ScreenRect{640 + 144 - 36, 360 - 72 - 36, 72, 72}));
  struct Step {
    const char* what;
    std::function<void()> change;
    ScreenRect where;
  };
  const Step steps[] = {
      {"the camera zooms out (what the camera fit does on a 3:2 screen)",
       [&] { s.camera->orthographicSize = 6; },
       {640 + 120 - 30, 360 - 60 - 30, 60, 60}},
      {"the camera moves",
       [&] {
         s.camera->transform().localPosition = {1, 0, -10};
       },
       {640 + 60 - 30, 360 - 60 - 30, 60, 60}},
      {"the spot moves",
       [&] {
         spot.transform().localPosition = {1, -1, 0};
       },
       {640 - 30, 360 + 60 - 30, 60, 60}},
      {"its holder moves",
       [&] {
         holder.rectTransform()->anchoredPosition = {100, 50};
       },
       {640 - 30, 360 + 60 - 30, 60, 60}},
      {"something else moves it",
       [&] {
         slot.rectTransform()->anchoredPosition = {7, 7};
       },
       {640 - 30, 360 + 60 - 30, 60, 60}},
      {"its pivot changes",
       [&] {
         slot.rectTransform()->pivot = {0, 0};
       },
       {640, 360 + 60 - 60, 60, 60}},
      {"the screen changes",
       [&] { s.engine.SetScreenSize(1440, 720); },
       {720, 360 + 60 - 60, 60, 60}},
      {"the holder is scaled",
       [&] {
         holder.transform().localScale = {2, 2, 1};
       },
       {720, 360 + 60 - 120, 120, 120}},
      {"the canvas's reference size changes",
       [&] {
         s.canvasObject.GetComponent<Canvas>()->referenceResolution = {640, 360};
       },
       {720, 360 + 60 - 120, 120, 120}},
      {"the holder is scaled back",
       [&] {
         holder.transform().localScale = {1, 1, 1};
       },
       {720, 360 + 60 - 60, 60, 60}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    s.engine.Tick();
    EXPECT_EQ(ScreenRectOf(slot), step.where);
  }
}

TEST(ScreenShape, AKeptClearPanelComesInsideTheAreaAndOffTheHud) {
  struct Case {
    const char* what;
    Vec2 pivotAt;      // where the panel is opened, canvas units from the bottom left
    ScreenRect where;  // where it settles
  };
  // The panel is 200x60 with its pivot at the bottom centre; the HUD is a bar
  // across the top 80 canvas units of the left half; the area is the screen
  // less 10 on every side.
  const Case cases[] = {
      {"in the open it stays", {900, 300}, {800, 360, 200, 60}},
      {"at the left edge it slides right", {40, 300}, {10, 360, 200, 60}},
      {"at the bottom edge it rises", {900, 0}, {800, 650, 200, 60}},
      {"under the HUD it leaves by the shortest way", {300, 640}, {200, 86, 200, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    GameObject& area = s.Box("Area", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1260, 700});
    GameObject& bar = s.Box("Bar", {0, 1}, {0, 1}, {0, 0}, {640, 80});
    // Nothing but this tag links the bar to the panel's component.
    bar.SetTag("HUD");
    GameObject& panel = s.Box("Panel", {0, 0}, {0.5f, 0}, c.pivotAt, {200, 60});
    auto& clear = panel.AddComponent<KeepClear>();
    clear.area = area.ref();
    clear.keepFree = 0;
    s.engine.Tick();
    EXPECT_EQ(ScreenRectOf(panel), c.where);
  }
}

// A reward sign rising where a kill was never shows over the HUD's numbers:
// it is drawn just below a pill it would cover, and left where it is
// anywhere else. Its object stays where its own code moves it.
TEST(ScreenShape, AWorldLookKeptClearOfTheHudIsDrawnBelowIt) {
  struct Case {
    const char* what;
    Vec2 at;  // world units; 72 pixels a unit, (0, 0) at the screen's middle
    bool pillShown;
    float lookY;  // where the look ends up in its object
  };
  // The pill covers screen pixels 440..840 across and 10..66 down; the look's
  // box is 72x36 pixels. Under it the box's top is at 70, its middle at 88.
  const float y = (360 - 40) / 72.0f;  // the box's middle 40 pixels down
  const Case cases[] = {
      {"over the pill it is drawn below it", {0, y}, true, -(88 - 40) / 72.0f},
      {"clear under it, it stays", {0, 2}, true, 0},
      {"beside it, it stays", {-6, y}, true, 0},
      {"a hidden pill is not avoided", {0, y}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    GameObject& pill = s.Box("Pill", {0, 1}, {0, 1}, {440, -10}, {400, 56});
    pill.SetTag("HUD");
    pill.SetActive(c.pillShown);
    GameObject& sign = s.engine.CreateObject("Sign");
    sign.transform().localPosition = {c.at.x, c.at.y, 0};
    GameObject& look = s.engine.CreateObject("Look", &sign);
    auto& clear = sign.AddComponent<WorldKeepClear>();
    clear.look = look.ref();
    clear.worldSize = {1, 0.5f};
    s.engine.Tick();
    EXPECT_NEAR(look.transform().localPosition.y, c.lookY, 1e-4f);
    EXPECT_EQ(sign.transform().localPosition, (Vec3{c.at.x, c.at.y, 0}));
  }
}

// A sign that starts clear under a pill but rises into it is still kept off
// it on its way up; one whose whole way up is clear is left alone.
TEST(ScreenShape, ARisingLookIsKeptClearAllTheWayUp) {
  for (const float startY : {3.2f, 1.0f}) {
    SCOPED_TRACE(startY);
    Screen s;
    GameObject& pill = s.Box("Pill", {0, 1}, {0, 1}, {440, -10}, {400, 56});
    pill.SetTag("HUD");
    GameObject& sign = s.engine.CreateObject("Sign");
    sign.transform().localPosition = {0, startY, 0};
    GameObject& look = s.engine.CreateObject("Look", &sign);
    auto& clear = sign.AddComponent<WorldKeepClear>();
    clear.look = look.ref();
    clear.worldSize = {1, 0.5f};
    clear.riseUnits = 1.2f;
    s.engine.Tick();
    EXPECT_FLOAT_EQ(look.transform().localPosition.y, 0) << "clear where it starts";
    sign.transform().localPosition.y = startY + 1.2f;  // risen all the way
    s.engine.Tick();
    const ScreenRect drawn = {
        640 - 36, 360 - (startY + 1.2f) * 72 - 18 - look.transform().localPosition.y * 72, 72, 36};
    EXPECT_TRUE(drawn.Intersect(ScreenRectOf(pill)).empty()) << "never over the pill";
  }
}

// A tower panel like the battle's (two buttons along its top, its pivot at
// the bottom centre, opened on the point it belongs to) under a HUD like the
// battle's: pills and labels across the top, the toolbar, the palette and the
// corner buttons at the bottom. Wherever a player can touch the field, the
// buttons come to lie inside the area, clear of every HUD box and of the
// touched point itself; where there is room above the point they stay put.
TEST(ScreenShape, AKeptClearPanelFindsRoomAroundAnyPointOfTheField) {
  Screen s;
  GameObject& area = s.Box("Area", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1260, 700});
  const ScreenRect hud[] = {
      {20, 10, 170, 56},    {200, 10, 120, 56},   {440, 10, 400, 56}, {1060, 10, 200, 56},
      {20, 72, 100, 30},    {460, 74, 360, 30},   {900, 78, 360, 70}, {20, 580, 110, 130},
      {416, 620, 448, 100}, {1080, 626, 186, 84},
  };
  for (const ScreenRect& r : hud)
    s.Box("Hud", {0, 1}, {0, 1}, {r.x, -r.y}, {r.width, r.height}).SetTag("HUD");
  GameObject& panel = s.Box("Panel", {0, 0}, {0.5f, 0}, {640, 300}, {280, 112});
  GameObject& up = s.Box("Up", {0, 1}, {0, 1}, {}, {128, 66}, &panel);
  GameObject& sell = s.Box("Sell", {1, 1}, {1, 1}, {}, {128, 66}, &panel);
  up.SetTag("HUD");
  sell.SetTag("HUD");
  auto& clear = panel.AddComponent<KeepClear>();
  clear.area = area.ref();
  const float gap = clear.gap, free = clear.keepFree / 2 + gap;
  const auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
    const ScreenRect both = a.Intersect(b);
    return both.width > 0.5f && both.height > 0.5f;
  };
  const ScreenRect bounds = ScreenRectOf(area);
  int checked = 0;
  for (float y = 20; y < 720; y += 20)
    for (float x = 20; x < 1280; x += 20) {
      bool underHud = false;
      for (const ScreenRect& r : hud) underHud = underHud || r.Contains({x, y});
      if (underHud) continue;  // the HUD takes that touch
      panel.rectTransform()->anchoredPosition = {x, 720 - y};
      s.engine.Tick();
      const ScreenRect touched{x - free, y - free, 2 * free, 2 * free};
      for (GameObject* button : {&up, &sell}) {
        const ScreenRect b = ScreenRectOf(*button);
        SCOPED_TRACE("opened at " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                     button->name() + " at " + std::to_string(b.x) + ", " + std::to_string(b.y));
        EXPECT_TRUE(b.x >= bounds.x - 0.5f && b.y >= bounds.y - 0.5f &&
                    b.x + b.width <= bounds.x + bounds.width + 0.5f &&
                    b.y + b.height <= bounds.y + bounds.height + 0.5f);
        for (const ScreenRect& r : hud)
          EXPECT_FALSE(overlap(b, {r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap}));
        EXPECT_FALSE(overlap(b, touched));
      }
      ++checked;
      // Opened in the open, with room above: where it was put.
      if (x == 640 && y == 400) {
        EXPECT_EQ(ScreenRectOf(panel), (ScreenRect{500, 288, 280, 112}));
      }
    }
  EXPECT_GT(checked, 1000);
}

TEST(ScreenShape, AParkedPanelIsLeftWhereItIs) {
  Screen s;
  // Anchored to the top edge with its pivot at its own bottom, the panel lies wholly above the
  // screen, as one waiting to slide in does. Correcting it would pull it into view.
  GameObject& panel = s.Box("Panel", {0.5f, 1}, {0.5f, 0}, {0, 0}, {200, 60});
  panel.AddComponent<KeepClear>();
  s.engine.Tick();
  EXPECT_EQ(panel.rectTransform()->anchoredPosition, (Vec2{0, 0}));
}

TEST(ScreenShape, LayoutChecksAndScreenRectsInTheDump) {
  Screen s;
  GameObject& a = s.Box("A", {0, 1}, {0, 1}, {0, 0}, {100, 50});
  GameObject& b = s.Box("B", {0, 1}, {0, 1}, {100, 0}, {100, 50});  // touches A's edge
  // Tagged like the others but wholly above the screen: it is neither counted among the "2 shown"
  // nor reported as sticking out.
  s.Box("Parked", {0.5f, 1}, {0.5f, 0}, {0, 0}, {100, 50}).SetTag("HUD");
  a.SetTag("HUD");
  b.SetTag("HUD");
  EXPECT_EQ(s.Run("layout apart HUD"), 0) << s.err.str();
  EXPECT_NE(s.out.str().find("2 shown"), std::string::npos) << s.out.str();
  // B now starts 10 units before A ends at 100. Merely sharing that edge, as before, did not count
  // as an overlap.
  b.rectTransform()->anchoredPosition = {90, 0};
  EXPECT_EQ(s.Run("layout apart HUD"), 1);
  EXPECT_NE(s.err.str().find("/Canvas/A [0, 0, 100, 50] overlaps /Canvas/B"), std::string::npos)
      << s.err.str();
  // 1200 + 100 = 1300 passes the right edge at 1280, which fails the check even though nothing
  // overlaps.
  b.rectTransform()->anchoredPosition = {1200, 0};
  EXPECT_EQ(s.Run("layout apart HUD"), 1);
  EXPECT_NE(s.err.str().find("sticks out"), std::string::npos) << s.err.str();
  b.rectTransform()->anchoredPosition = {100, 0};

  // Wholly on screen and reachable; half off; covered.
  EXPECT_EQ(s.Run("layout onscreen /Canvas/A"), 0) << s.err.str();
  a.rectTransform()->anchoredPosition = {-60, 0};
  EXPECT_EQ(s.Run("layout onscreen /Canvas/A"), 1);
  EXPECT_NE(s.err.str().find("is not wholly on"), std::string::npos) << s.err.str();
  // A now lies exactly where B is, and B, the later sibling, is drawn over it.
  a.rectTransform()->anchoredPosition = {100, 0};
  EXPECT_EQ(s.Run("layout onscreen /Canvas/A"), 1);
  EXPECT_NE(s.err.str().find("covered by /Canvas/B"), std::string::npos) << s.err.str();
  // An unknown kind of check is a mistake in the script, hence 2 and not 1.
  EXPECT_EQ(s.Run("layout nearly HUD"), 2);

  // In a letterboxed window the rectangles are the window's pixels.
  s.engine.SetWindowSize(1280, 1280 * 4 / 3 + 200);
  ASSERT_EQ(s.Run("dump"), 0) << s.err.str();
  const auto dump = nlohmann::json::parse(s.out.str());
  bool found = false;
  for (const auto& root : dump["scenes"][0]["objects"])
    for (const auto& child : root.value("children", nlohmann::json::array()))
      if (child["name"] == "B") {
        found = true;
        const float top = static_cast<float>((1280 * 4 / 3 + 200 - 960) / 2);
        const float unit = 960.0f / 720;
        const float want[] = {100 * unit, top, 100 * unit, 50 * unit};
        for (int i = 0; i < 4; ++i)
          EXPECT_NEAR(child["screenRect"][i].get<float>(), want[i], 0.01f);
      }
  EXPECT_TRUE(found);
}

// A dialog laid out on the reference screen, with a button at its bottom-left
// corner: shrunk whole onto narrower screens and never grown on wider ones;
// it stays centred, and its button stays where a touch finds it.
TEST(ScreenShape, AFittedDialogShrinksOntoNarrowScreensAndNeverGrows) {
  struct Case {
    int w, h;
    Vec2 size;
    float scale;
    Vec2 margin{12, 12};
  };
  const Case cases[] = {
      {1280, 720, {1200, 690}, 1},                      // room for it as laid out
      {2340, 1080, {1200, 690}, 1},                     // wider: not grown
      {1024, 768, {1200, 690}, (960 - 24) / 1200.0f},   // 4:3, 960 canvas units wide
      {1080, 1920, {1200, 690}, (960 - 24) / 1200.0f},  // a portrait phone's 4:3 band
      {2340, 1080, {900, 800}, (720 - 24) / 800.0f},    // too tall for any screen
      // More room kept at the sides than above and below.
      {1024, 768, {940, 620}, (960 - 72) / 940.0f, {36, 12}},
      {1280, 720, {1200, 690}, 1, {36, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen s;
    s.engine.SetWindowSize(c.w, c.h);
    GameObject& dialog = s.Box("Dialog", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, c.size);
    dialog.AddComponent<FitInParent>().margin = c.margin;
    s.Box("Corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, &dialog);
    s.engine.Tick();
    EXPECT_NEAR(dialog.transform().localScale.x, c.scale, 1e-4f);
    EXPECT_NEAR(dialog.transform().localScale.y, c.scale, 1e-4f);
    const ScreenRect r = ScreenRectOf(dialog);
    EXPECT_NEAR(r.x + r.width / 2, s.engine.screenWidth() / 2.0f, 0.5f);
    EXPECT_NEAR(r.y + r.height / 2, s.engine.screenHeight() / 2.0f, 0.5f);
    EXPECT_EQ(s.Run("layout whole /Canvas/Dialog\nlayout onscreen /Canvas/Dialog/Corner"), 0)
        << s.err.str();
  }
}

TEST(ScreenShape, TheWholeCheckFindsWhatTheScreenCutsButNotWhatAListScrollsAway) {
  Screen s;
  GameObject& page = s.Box("Page", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 400});
  GameObject& view = s.Box("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 200}, &page);
  view.AddComponent<RectMask2D>();
  // A long list: its far items lie beyond the screen's edge, hidden by the view.
  s.Box("List", {0, 0.5f}, {0, 0.5f}, {0, 0}, {3000, 180}, &view);
  EXPECT_EQ(s.Run("layout whole /Canvas/Page"), 0) << s.err.str();
  EXPECT_NE(s.out.str().find("3 shown"), std::string::npos) << s.out.str();
  // The page wider than the screen: cut at both edges.
  page.rectTransform()->sizeDelta = {1400, 400};
  EXPECT_EQ(s.Run("layout whole /Canvas/Page"), 1);
  EXPECT_NE(s.err.str().find("/Canvas/Page [-60, 160, 1400, 400] sticks out"), std::string::npos)
      << s.err.str();
  // A part outside its page still counts when no view hides it.
  page.rectTransform()->sizeDelta = {800, 400};
  s.Box("Label", {1, 1}, {0, 0}, {0, 0}, {300, 40}, &page);
  EXPECT_EQ(s.Run("layout whole /Canvas/Page"), 1);
  EXPECT_NE(s.err.str().find("/Canvas/Page/Label"), std::string::npos) << s.err.str();
  page.SetActive(false);
  EXPECT_EQ(s.Run("layout whole /Canvas/Page"), 1);
  EXPECT_NE(s.err.str().find("is not shown"), std::string::npos) << s.err.str();
}

TEST(ScreenShape, AShadeShowsWhileAnyOfItsSourcesIs) {
  Screen s;
  GameObject& won = s.Box("Won", {0, 0}, {0, 0}, {}, {10, 10});
  GameObject& lost = s.Box("Lost", {0, 0}, {0, 0}, {}, {10, 10});
  GameObject& shade = s.Box("Shade", {0, 0}, {0, 0}, {}, {10, 10});
  won.SetActive(false);
  lost.SetActive(false);
  // Sits on the canvas, which stays active, and not on the shade that it switches off.
  auto& show = s.canvasObject.AddComponent<ShowWhileAnyActive>();
  show.sources = {won.ref(), lost.ref()};
  show.target = shade.ref();
  // The shade starts out active, so this tick has to hide it and not just leave it alone.
  s.engine.Tick();
  EXPECT_FALSE(shade.activeSelf());
  lost.SetActive(true);
  s.engine.Tick();
  EXPECT_TRUE(shade.activeSelf());
  lost.SetActive(false);
  s.engine.Tick();
  EXPECT_FALSE(shade.activeSelf());
}

TEST(ScreenShape, ADropOfTheWatchedNumberFlashesAndShowsTheLoss) {
  Screen s;
  Text& health = s.Box("Health", {0, 0}, {0, 0}, {}, {10, 10}).AddComponent<Text>();
  Image& pill = *s.Box("Pill", {0, 0}, {0, 0}, {}, {10, 10}).GetComponent<Image>();
  GameObject& popupObject = s.Box("Loss", {0, 0}, {0, 0}, {5, 5}, {10, 10});
  Text& popup = popupObject.AddComponent<Text>();
  popupObject.SetActive(false);
  auto& cue = s.canvasObject.AddComponent<DropCue>();
  cue.watched = &health;
  cue.flash = &pill;
  cue.popup = &popup;
  // Gives the cue a first number, so that the step to 20 is a rise and only the later step to 17
  // counts as a loss.
  health.text = "0";
  s.engine.Tick();
  health.text = "20";  // the level's start writes the full health: no cue
  s.engine.Tick();
  EXPECT_FALSE(popupObject.activeSelf());
  health.text = "17";
  s.engine.Tick();
  EXPECT_TRUE(popupObject.activeSelf());
  // The sign is U+2212, the true minus, not the ASCII hyphen; the loss is 20 - 17 = 3.
  EXPECT_EQ(popup.text, "\u22123");
  EXPECT_LT(pill.color.g, 0.5f);
  EXPECT_GT(popupObject.rectTransform()->anchoredPosition.y, 5);
  // Two seconds are enough for the cue to end. The colour and position must return to where they
  // began, or repeated losses would make them drift.
  s.engine.RunTicks(120);
  EXPECT_FALSE(popupObject.activeSelf());
  EXPECT_FLOAT_EQ(pill.color.g, 1);
  EXPECT_EQ(popupObject.rectTransform()->anchoredPosition, (Vec2{5, 5}));
}

TEST(ScreenShape, AButtonThatSaysMaxLooksSpent) {
  Screen s;
  GameObject& button = s.Box("Up", {0, 0}, {0, 0}, {}, {10, 10});
  Image& face = *button.GetComponent<Image>();
  face.sprite = "ui/button/green";
  Text& caption = button.AddComponent<Text>();
  caption.text = "80$";
  auto& spent = s.canvasObject.AddComponent<SpriteWhileText>();
  spent.watched = &caption;
  spent.target = &face;
  spent.text = "Max";
  spent.sprite = "ui/button/disabled";
  s.engine.Tick();
  EXPECT_EQ(face.sprite, "ui/button/green");
  caption.Say(engine::TrC("tower level", "Max"));
  s.engine.Tick();
  EXPECT_EQ(face.sprite, "ui/button/disabled");
  // In another language the button says so in its words and still looks spent.
  s.engine.SetCatalogue(testing_support::MakeCatalogue("ru", {{"tower level\x04Max", "Макс."}}));
  s.engine.Tick();
  EXPECT_EQ(caption.text, "Макс.");
  EXPECT_EQ(face.sprite, "ui/button/disabled");
  caption.text = "110$";  // the panel opened on a tower with levels to go
  s.engine.Tick();
  EXPECT_EQ(face.sprite, "ui/button/green");
}

TEST(ScreenShape, ThePanelRevealsAsManyStarsAsTheStoreSaysOneByOne) {
  Screen s;
  GameObject& panel = s.Box("Panel", {0, 0}, {0, 0}, {}, {10, 10});
  // Closed before the component is added, so that opening the panel further down is what starts
  // the reveal.
  panel.SetActive(false);
  auto& reveal = panel.AddComponent<StoreCountReveal>();
  reveal.key = "Grade";
  std::vector<GameObject*> stars;
  for (int i = 0; i < 3; ++i) {
    stars.push_back(&s.Box("Star" + std::to_string(i), {0, 0}, {0, 0}, {}, {10, 10}, &panel));
    reveal.items.emplace_back(stars.back());
  }
  // Written before the panel opens, so that the count is already there when the reveal begins.
  s.engine.store().SetInt("Grade", 2);
  panel.SetActive(true);
  s.engine.Tick();
  // The stars were created active, so the reveal itself must have hidden them before showing the
  // first.
  EXPECT_FALSE(stars[0]->activeSelf());
  s.engine.RunTicks(30);  // half a second: the first is in, popping
  EXPECT_TRUE(stars[0]->activeSelf());
  EXPECT_FALSE(stars[1]->activeSelf());
  // This makes 90 ticks, or 1.5 s. The second star is in and back at its normal scale, while the
  // third stays hidden because the stored count is 2.
  s.engine.RunTicks(60);
  EXPECT_TRUE(stars[1]->activeSelf());
  EXPECT_FALSE(stars[2]->activeSelf());
  EXPECT_FLOAT_EQ(stars[1]->transform().localScale.x, 1);
}

}  // namespace
}  // namespace engine
