#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "platform/ShareSheet.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// The desktop's share sheet: a card over the game showing the picture, the
// subject and the text, with "Copy text" (the system clipboard), "Open folder"
// (the picture's folder in the desktop's file manager) and "Close". The game
// keeps running under it; it only takes the touches.
class DesktopShareSheet : public ShareSheet {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr const char* kPreviewSprite = "share/preview";

  explicit DesktopShareSheet(engine::Engine& engine) : engine_(&engine) {}

  void Share(ShareRequest request) override;

 private:
  engine::Engine* engine_;
};

// Opens `folder` in the desktop's file manager (xdg-open, started without a
// shell, so the path is never read as a command). False when it could not
// be started.
bool OpenFolder(const std::filesystem::path& folder);

}  // namespace vornhold::platform
