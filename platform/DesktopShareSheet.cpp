/*
 * Shares by building a card over the game from the request: subject, scaled picture, text, file
 * path and three buttons. Share returns as soon as the card is built, and the rest happens in the
 * button handlers, which therefore carry their own copies of what they need. Opening the folder
 * starts a separate process that the game does not wait for.
 */
#include "platform/DesktopShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CardWidgets.h"

// POSIX leaves this declaration to the program; it hands the game's environment on to the spawned
// process.
extern char** environ;

namespace vornhold::platform {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCardSize{900, 640};
constexpr Vec2 kPreviewBox{560, 315};

// Widens three bytes a pixel to four, with alpha 255 so the picture is fully opaque.
engine::Bitmap ToBitmap(const engine::RgbImage& image) {
  engine::Bitmap out(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* from = image.Pixel(x, y);
      uint8_t* to = out.Pixel(x, y);
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[3] = 255;
    }
  return out;
}

// The preview's sprite, replaced by every share; false where nothing draws.
bool ShowPreview(engine::Engine& engine, const engine::RgbImage& image) {
  auto* sprites = engine.service<engine::SpriteSet>();
  // Share works out its scale only after true, so an image reported as empty never reaches that
  // division.
  if (!sprites || image.empty()) return false;
  engine::SpriteAsset asset;
  asset.image = ToBitmap(image);
  sprites->Add(DesktopShareSheet::kPreviewSprite, std::move(asset));
  return true;
}

}  // namespace

void DesktopShareSheet::Share(ShareRequest request) {
  engine::Engine& engine = *engine_;
  // One sheet at a time: a second share replaces the first.
  if (GameObject* old = engine.Find("ShareCanvas")) engine.Destroy(*old);
  GameObject& root = card::Overlay(engine, "ShareCanvas", kSortingOrder, 0.8f);
  GameObject& panel = card::Box(engine, *root.FindChild("Backdrop"), "Sheet", {0, 0}, kCardSize);
  auto& panelImage = panel.AddComponent<engine::Image>();
  panelImage.sprite = "ui/panel/dark";
  panelImage.type = engine::Image::Type::Sliced;

  card::Label(engine, panel, "Subject", {0, 270}, {820, 56}, request.subject, 40);
  if (ShowPreview(engine, request.preview)) {
    // The smaller ratio makes the whole picture fit and keeps its shape. An 800 x 800 image gives
    // min(0.7, 0.39375), so it is drawn at 315 x 315. Smaller images are enlarged the same way.
    const float scale = std::min(kPreviewBox.x / static_cast<float>(request.preview.width),
                                 kPreviewBox.y / static_cast<float>(request.preview.height));
    GameObject& picture = card::Box(engine, panel, "Picture", {0, 70},
                                    {static_cast<float>(request.preview.width) * scale,
                                     static_cast<float>(request.preview.height) * scale});
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = kPreviewSprite;
    image.raycastTarget = false;
  }
  engine::Text& text = card::Label(engine, panel, "Text", {0, -150}, {820, 90}, request.text, 22);
  text.bold = false;
  card::Label(engine, panel, "File", {0, -205}, {820, 30}, request.file.string(), 18).bold = false;

  // The request ends with this call but the buttons outlive it, so the handlers capture these
  // copies. The sheet is held as a Ref because another share may destroy it first.
  const engine::Ref<GameObject> sheet = root.ref();
  const std::string shareText = request.text;
  const std::filesystem::path folder = request.file.parent_path();
  card::Button(engine, panel, "CopyText", {-280, -270}, "ui/button", "Copy text",
               [&engine, shareText] {
                 auto* clipboard = engine.service<Clipboard>();
                 if (!clipboard || !clipboard->SetText(shareText))
                   spdlog::warn("the share text could not be put on the clipboard");
               });
  card::Button(engine, panel, "OpenFolder", {0, -270}, "ui/button", "Open folder",
               [folder] { OpenFolder(folder); });
  card::Button(engine, panel, "Close", {280, -270}, "ui/button/green", "Close", [&engine, sheet] {
    if (GameObject* s = sheet.get()) engine.Destroy(*s);
  });
}

// True means only that xdg-open started; its exit status is not looked at.
bool OpenFolder(const std::filesystem::path& folder) {
  const std::string path = folder.string();
  char program[] = "xdg-open";
  // The argument array wants writable characters, so the path is copied and the program name is a
  // local array rather than a literal.
  std::string argument = path;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  // The program is looked up on PATH. Failure comes back as the return value, not through errno.
  const int error = ::posix_spawnp(&child, program, nullptr, nullptr, argv, environ);
  if (error != 0) {
    spdlog::warn("cannot open the folder {}: xdg-open did not start", path);
    return false;
  }
  // xdg-open may wait on the file manager; it is reaped off the main thread
  // so the frame goes on and no zombie is left behind.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace vornhold::platform
