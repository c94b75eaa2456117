/*
 * Builds the card that shows a share inside the game. Show replaces a card that is still open,
 * lays out the subject, picture, text and file path on one panel and adds three buttons. The
 * picture travels as pixels: it is converted to a bitmap and stored in the engine's SpriteSet
 * under one fixed name, which the image widget then refers to. Show does not wait for the player;
 * the buttons act later, from what their callbacks captured.
 */
#include "platform/ShareCard.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CardWidgets.h"

namespace vornhold::platform {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCardSize{900, 640};
constexpr Vec2 kPreviewBox{560, 315};

// Widens each pixel from three colour bytes to four; the added alpha is 255, fully opaque, so 200,
// 30, 30 becomes 200, 30, 30, 255.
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
  // Without a SpriteSet or captured pixels the sprite stays as it was, so on false the caller must
  // not draw it: it could still hold an earlier share's picture.
  if (!sprites || image.empty()) return false;
  engine::SpriteAsset asset;
  asset.image = ToBitmap(image);
  sprites->Add(ShareCard::kPreviewSprite, std::move(asset));
  return true;
}

}  // namespace

void ShareCard::Show(engine::Engine& engine, const ShareRequest& request, ShareCardAction action) {
  // One sheet at a time: a second share replaces the first.
  if (GameObject* old = engine.Find("ShareCanvas")) engine.Destroy(*old);
  GameObject& root = card::Overlay(engine, "ShareCanvas", kSortingOrder, 0.8f);
  GameObject& panel = card::Box(engine, *root.FindChild("Backdrop"), "Sheet", {0, 0}, kCardSize);
  auto& panelImage = panel.AddComponent<engine::Image>();
  panelImage.sprite = "ui/panel/dark";
  panelImage.type = engine::Image::Type::Sliced;

  // The subject and the text are what goes out to others, as the game wrote them; the file is
  // a path.
  card::Label(engine, panel, "Subject", {0, 270}, {820, 56}, engine::Message::Name(request.subject),
              40);
  if (ShowPreview(engine, request.preview)) {
    // The smaller ratio fits both sides and keeps the proportions: 800 by 600 gives min(0.7,
    // 0.525), so it is drawn 420 by 315. A picture smaller than the box is enlarged the same way.
    const float scale = std::min(kPreviewBox.x / static_cast<float>(request.preview.width),
                                 kPreviewBox.y / static_cast<float>(request.preview.height));
    GameObject& picture = card::Box(engine, panel, "Picture", {0, 70},
                                    {static_cast<float>(request.preview.width) * scale,
                                     static_cast<float>(request.preview.height) * scale});
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = kPreviewSprite;
    image.raycastTarget = false;
  }
  engine::Text& text = card::Label(engine, panel, "Text", {0, -150}, {820, 90},
                                   engine::Message::Name(request.text), 22);
  text.bold = false;
  // A path has no spaces to wrap at: a long one is drawn smaller, inside the card.
  engine::Text& file = card::Label(engine, panel, "File", {0, -205}, {820, 30},
                                   engine::Message::Name(request.file.string()), 18);
  file.bold = false;
  file.shrinkToFit = true;

  // Close keeps a Ref and checks it when clicked, because a later share may have destroyed this
  // sheet by then.
  const engine::Ref<GameObject> sheet = root.ref();
  // Copied, since the request belongs to the caller and need not outlast this call, while the
  // button can be clicked much later.
  const std::string shareText = request.text;
  card::Button(engine, panel, "CopyText", {-280, -270}, "ui/button", engine::Tr("Copy text"),
               [&engine, shareText] {
                 auto* clipboard = engine.service<Clipboard>();
                 if (!clipboard || !clipboard->SetText(shareText))
                   spdlog::warn("the share text could not be put on the clipboard");
               });
  card::Button(engine, panel, action.name, {0, -270}, "ui/button", action.caption,
               std::move(action.onClick));
  card::Button(engine, panel, "Close", {280, -270}, "ui/button/green", engine::Tr("Close"),
               [&engine, sheet] {
                 if (GameObject* s = sheet.get()) engine.Destroy(*s);
               });
}

}  // namespace vornhold::platform
