/*
 * Moves the file and texts out of each request and keeps just the width and height of its preview,
 * then lists them in call order.
 */
#include "platform/ScriptedShareSheet.h"

namespace vornhold::platform {

void ScriptedShareSheet::Share(ShareRequest request) {
  shares_.push_back({std::move(request.file), std::move(request.subject), std::move(request.text),
                     request.preview.width, request.preview.height});
}

nlohmann::json ScriptedShareSheet::Dump() const {
  // Starting from an explicit array makes an empty record dump as [] and not null.
  nlohmann::json out = nlohmann::json::array();
  for (const Shared& s : shares_)
    out.push_back({{"file", s.file.string()},
                   {"subject", s.subject},
                   {"text", s.text},
                   {"width", s.width},
                   {"height", s.height}});
  return out;
}

}  // namespace vornhold::platform
