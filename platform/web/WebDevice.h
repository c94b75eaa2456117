#pragma once

#include <string>

#include "platform/ShareSheet.h"
#include "platform/Vibration.h"

namespace vornhold::platform {

// The page's clipboard (navigator.clipboard), where the browser offers one to this page. The
// write itself finishes later; a refusal then is only logged to the console.
class WebClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
};

// navigator.vibrate: a short buzz on phones whose browser has it, nothing elsewhere.
class WebVibration : public Vibration {
 public:
  void Vibrate() override;
};

}  // namespace vornhold::platform
