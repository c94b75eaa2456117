#pragma once

#include "platform/ShareSheet.h"

namespace app {

// The system clipboard through SDL, for the window build's share sheet.
class SdlClipboard : public vornhold::platform::Clipboard {
 public:
  bool SetText(const std::string& text) override;
};

}  // namespace app
