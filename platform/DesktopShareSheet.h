#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "platform/ShareCard.h"
#include "platform/ShareSheet.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// The desktop's share sheet: the share card, whose "Open folder" shows the picture's folder in
// the desktop's file manager.
class DesktopShareSheet : public ShareSheet {
 public:
  static constexpr int kSortingOrder = ShareCard::kSortingOrder;
  static constexpr const char* kPreviewSprite = ShareCard::kPreviewSprite;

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
