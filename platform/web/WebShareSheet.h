#pragma once

#include <string>

#include "platform/ShareSheet.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// The browser's share sheet where it has one that takes files (phones, some desktops): the
// picture, the subject and the text go to navigator.share. Elsewhere the share card, whose
// "Download" saves the picture through the browser.
class WebShareSheet : public ShareSheet {
 public:
  explicit WebShareSheet(engine::Engine& engine) : engine_(&engine) {}

  void Share(ShareRequest request) override;

 private:
  engine::Engine* engine_;
};

}  // namespace vornhold::platform
