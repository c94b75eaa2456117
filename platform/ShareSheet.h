#pragma once

#include <filesystem>
#include <string>

#include "engine/gfx/RgbImage.h"

namespace vornhold::platform {

// One share: a picture file, a subject line and a text. `preview` holds the
// same picture as captured, for a sheet that shows it without reading the
// file back.
struct ShareRequest {
  std::filesystem::path file;
  std::string subject;
  std::string text;
  engine::RgbImage preview;
};

// The device's share sheet. The game hands a request over and does not wait
// for or look at what the player does with it.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(ShareRequest request) = 0;
};

// Text for the system clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool SetText(const std::string& text) = 0;
};

}  // namespace vornhold::platform
