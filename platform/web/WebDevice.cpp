/*
 * Passes text and buzzes to the browser's navigator through small JavaScript functions, which test
 * for the feature before they use it.
 */
#include "platform/web/WebDevice.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, vh_copy_text, (const char* text), {
  if (!navigator.clipboard || typeof navigator.clipboard.writeText !== "function") return false;
  navigator.clipboard.writeText(UTF8ToString(text)).catch((e) => console.log("clipboard: " + e.name));
  return true;
});

EM_JS(void, vh_vibrate, (int ms), {
  if (typeof navigator.vibrate === "function") navigator.vibrate(ms);
});
// clang-format on

namespace vornhold::platform {

bool WebClipboard::SetText(const std::string& text) {
  // JavaScript's false arrives here as 0 and its true as 1.
  return vh_copy_text(text.c_str()) != 0;
}

void WebVibration::Vibrate() {
  vh_vibrate(60);
}

}  // namespace vornhold::platform
