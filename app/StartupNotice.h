#pragma once

#include <string>

namespace app {

// Shows `text` in a message box of its own before any window opens, for a game started from a
// launcher, where nobody reads the terminal. Does nothing where no display can show it.
void ShowStartupNotice(const std::string& text);

}  // namespace app
