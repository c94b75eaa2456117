#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vornhold::platform {

// The five notifications of an interstitial or a banner. Any of them may be
// empty. They are called on the main thread, in a later frame than the call
// that caused them, and may outlive whatever registered them, so they should
// not hold on to objects that can go away.
struct AdHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

// What an ad load asks for. A plain request has no targeting and no test
// devices; that is the only kind the game makes.
struct AdRequest {
  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;

  bool plain() const { return keywords.empty() && testDevices.empty(); }
};

}  // namespace vornhold::platform
