/*
 * Converts between clock text and a count of seconds, with Field checking each of the three
 * numbers on the way in.
 */
#include "services/TimeSpan.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace vornhold {

namespace {

std::optional<int> Field(std::string_view text, int max) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign and stops at the first character it cannot use, so negative
  // values and leftover characters both have to be refused here.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  const size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto h = Field(text.substr(0, first), 23);
  const auto m = Field(text.substr(first + 1, second - first - 1), 59);
  const auto s = Field(text.substr(second + 1), 59);
  if (!h || !m || !s) return std::nullopt;
  // For "14:05:09" this is 50400 + 300 + 9 = 50709.
  return TimeSpan{*h} * 3600 + TimeSpan{*m} * 60 + *s;
}

std::string FormatTimeSpan(TimeSpan seconds) {
  // The sign is printed apart from the digits, so -3661 gives "-01:01:01". Hours do not wrap at a
  // day: 90000 gives "25:00:00".
  const TimeSpan a = std::llabs(seconds);
  char text[40];
  std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", seconds < 0 ? "-" : "",
                static_cast<long long>(a / 3600), static_cast<long long>(a / 60 % 60),
                static_cast<long long>(a % 60));
  return text;
}

}  // namespace vornhold
