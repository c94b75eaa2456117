/*
 * Blocks on an SDL error box that needs no parent window.
 */
#include "app/StartupNotice.h"

#include <SDL2/SDL.h>

namespace app {

void ShowStartupNotice(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vornhold", text.c_str(), nullptr);
}

}  // namespace app
