/*
 * Copies text to the clipboard, turning SDL's zero for success into true.
 */
#include "app/SdlClipboard.h"

#include <SDL2/SDL.h>

namespace app {

bool SdlClipboard::SetText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace app
