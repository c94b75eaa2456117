#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornhold {

// A time of day or a duration, in whole seconds, read from
// "hours:minutes:seconds" (hours 0-23, minutes and seconds 0-59, one or two
// digits each: "14:05:09", "1:0:0").
using TimeSpan = int64_t;

std::optional<TimeSpan> ParseTimeSpan(std::string_view text);
// "hh:mm:ss", with a leading "-" for a negative span.
std::string FormatTimeSpan(TimeSpan seconds);

}  // namespace vornhold
