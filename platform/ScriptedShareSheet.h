#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ShareSheet.h"

namespace vornhold::platform {

// Records every share for tests and the scenario runner's "shares" dump.
class ScriptedShareSheet : public ShareSheet {
 public:
  struct Shared {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    int width = 0;
    int height = 0;
  };

  void Share(ShareRequest request) override;

  const std::vector<Shared>& shares() const { return shares_; }
  nlohmann::json Dump() const;

 private:
  std::vector<Shared> shares_;
};

}  // namespace vornhold::platform
