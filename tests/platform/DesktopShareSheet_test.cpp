/*
 * Checks that the share sheet shows the latest request over a running scene and that its buttons
 * work. The clipboard and the sprite set are registered as engine services, and the sheet, which
 * is given only the engine, reaches them through it. Clicks go to parts found by path, and the
 * outcome is read from the recorded texts and the objects left.
 */
#include "platform/DesktopShareSheet.h"

#include <gtest/gtest.h>

#include "engine/gfx/SpriteSet.h"
#include "engine/ui/Canvas.h"
#include "tests/platform/PlatformUi.h"

namespace {

using platform_test::Click;
using platform_test::TextOf;
using vornhold::platform::DesktopShareSheet;

class RecordingClipboard : public vornhold::platform::Clipboard {
 public:
  // Reports success without touching the desktop's clipboard; the list also shows how often a text
  // was copied.
  bool SetText(const std::string& text) override {
    texts.push_back(text);
    return true;
  }
  std::vector<std::string> texts;
};

class PlatformDesktopShareSheet : public ::testing::Test {
 protected:
  // The sheet member is already built when this body registers the services, so it cannot look
  // them up in its own constructor.
  PlatformDesktopShareSheet() {
    engine.SetService<vornhold::platform::Clipboard>(&clipboard);
    engine.SetService<engine::SpriteSet>(&sprites);
    engine.sceneManager().AddToBuild(
        "Game", [](engine::Scene& s) { s.CreateObject("Canvas").AddComponent<engine::Canvas>(); });
    engine.LoadSceneNow("Game");
    engine.Tick();
  }
  vornhold::platform::ShareRequest Request(const std::string& text) {
    vornhold::platform::ShareRequest r;
    r.file = "/tmp/vornhold/shared img.png";
    r.subject = "Vornhold";
    r.text = text;
    r.preview = engine::RgbImage(16, 9);
    return r;
  }
  engine::GameObject& Part(const char* name) {
    engine::GameObject* o = engine.FindByPath(std::string("/ShareCanvas/Backdrop/Sheet/") + name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  engine::Engine engine;
  RecordingClipboard clipboard;
  engine::SpriteSet sprites;
  DesktopShareSheet sheet{engine};
};

TEST_F(PlatformDesktopShareSheet, ShowsThePictureAndTextCopiesTheTextAndCloses) {
  sheet.Share(Request("first"));
  sheet.Share(Request("second"));
  engine.Tick();
  // One canvas belongs to the scene and one to the sheet; a sheet left over from "first" would
  // make three.
  EXPECT_EQ(engine.FindObjectsOfType<engine::Canvas>().size(), 2u) << "one sheet at a time";
  EXPECT_EQ(TextOf(&Part("Text")), "second");
  EXPECT_NE(sprites.Find(DesktopShareSheet::kPreviewSprite), nullptr);
  EXPECT_NE(engine.FindByPath("/ShareCanvas/Backdrop/Sheet/Picture"), nullptr);
  Click(engine, Part("CopyText"));
  EXPECT_EQ(clipboard.texts, std::vector<std::string>{"second"});
  Click(engine, Part("Close"));
  EXPECT_EQ(engine.Find("ShareCanvas"), nullptr);
}

}  // namespace
