/*
 * Turns a clock setting into a source of time and writes times as UTC text. Parse leaves the real
 * clock, moves it by an offset or stores a fixed moment; Now prefers the fixed moment and
 * otherwise adds the offset to the system clock.
 */
#include "tools/timeserver/TimeServerClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace vornhold::tools {

namespace {

// The number must fill the whole text: "12x", empty text and values too large for long long all
// fail.
bool Number(std::string_view s, long long& out) {
  if (s.empty()) return false;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc() && end == s.data() + s.size();
}

// The fields of "YYYY-MM-DD/HH:MM:SS", range-checked, as seconds since 1970.
std::optional<long long> ParseMoment(std::string_view s) {
  // Checking the length and separators first keeps the fixed substr positions below within the
  // text.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != '/' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  long long year, month, day, hour, minute, second;
  if (!Number(s.substr(0, 4), year) || !Number(s.substr(5, 2), month) ||
      !Number(s.substr(8, 2), day) || !Number(s.substr(11, 2), hour) ||
      !Number(s.substr(14, 2), minute) || !Number(s.substr(17, 2), second))
    return std::nullopt;
  if (year < 1970 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month is already known to be 1 to 12, so the index is in range. 2024-02-29 passes with a
  // limit of 28 + 1, while 2100-02-29 fails because 2100 is no leap year.
  if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  tm.tm_year = static_cast<int>(year - 1900);
  tm.tm_mon = static_cast<int>(month - 1);
  tm.tm_mday = static_cast<int>(day);
  tm.tm_hour = static_cast<int>(hour);
  tm.tm_min = static_cast<int>(minute);
  tm.tm_sec = static_cast<int>(second);
  // timegm reads the fields as UTC; mktime would apply the machine's time zone.
  return static_cast<long long>(timegm(&tm));
}

}  // namespace

std::optional<TimeServerClock> TimeServerClock::Parse(std::string_view spec) {
  TimeServerClock clock;
  if (spec.empty()) return clock;
  if (spec.front() == '+' || spec.front() == '-') {
    long long seconds = 0;
    // The sign is cut off because from_chars rejects a leading plus; it is applied below, so "-90"
    // gives an offset of -90 seconds.
    if (!Number(spec.substr(1), seconds)) return std::nullopt;
    clock.offset_ = std::chrono::seconds(spec.front() == '-' ? -seconds : seconds);
    return clock;
  }
  const std::optional<long long> moment = ParseMoment(spec);
  if (!moment) return std::nullopt;
  clock.fixed_ = SystemClock::time_point(std::chrono::seconds(*moment));
  return clock;
}

TimeServerClock::SystemClock::time_point TimeServerClock::Now() const {
  return fixed_ ? *fixed_ : SystemClock::now() + offset_;
}

std::string TimeServerClock::Format(SystemClock::time_point when) {
  const std::time_t t = SystemClock::to_time_t(when);
  std::tm tm{};
  // gmtime_r fills the caller's tm instead of a shared one, so server threads can format at the
  // same time.
  gmtime_r(&t, &tm);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02d:%02d:%02d", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace vornhold::tools
