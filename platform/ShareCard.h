#pragma once

#include <functional>
#include <string>

#include "engine/locale/Message.h"
#include "platform/ShareSheet.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// What the sheet offers beside "Copy text" and "Close": the desktop opens the picture's folder,
// the browser downloads the picture.
struct ShareCardAction {
  std::string name;  // the button's object name
  engine::Message caption;
  std::function<void()> onClick;
};

// A card over the game showing the picture, the subject and the text, with "Copy text" (the
// Clipboard service), `action` and "Close", on the canvas "ShareCanvas". The game keeps running
// under it; it only takes the touches. A second share replaces the first.
class ShareCard {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr const char* kPreviewSprite = "share/preview";

  static void Show(engine::Engine& engine, const ShareRequest& request, ShareCardAction action);
};

}  // namespace vornhold::platform
