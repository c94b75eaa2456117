#pragma once

#include <filesystem>

#include "engine/gfx/RgbImage.h"

namespace engine {

// Screen capture as the game sees it, registered with
// engine.SetService<ScreenCapture>(...). Call Capture from an end-of-frame
// routine: the picture is the frame drawn at item 7, before it is shown.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // False when nothing has been drawn yet (headless runs draw nothing).
  virtual bool Capture(RgbImage& out) = 0;
  // Encodes a 24-bit PNG; false (and a log line) when the file can't be written.
  virtual bool WritePng(const RgbImage& image, const std::filesystem::path& file) = 0;
};

}  // namespace engine
