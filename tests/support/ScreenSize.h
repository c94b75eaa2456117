#pragma once

#include <string>

namespace testing_support {

// A screen the game is shown on, in pixels, as `--size` takes it.
struct ScreenSize {
  int width, height;
  std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

}  // namespace testing_support
