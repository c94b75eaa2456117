/*
 * Gives each video result a lower-case word, and "unknown" for a value outside the enumeration.
 */
#include "platform/RewardedVideoAds.h"

namespace vornhold::platform {

std::string_view ToString(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "failed";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Finished:
      return "finished";
  }
  return "unknown";
}

}  // namespace vornhold::platform
