#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vornhold::tools {

// The clock the time server answers from: the real UTC clock, moved by an
// offset, or one fixed moment (for tests).
class TimeServerClock {
 public:
  using SystemClock = std::chrono::system_clock;

  // "" the real clock; "+SECONDS" or "-SECONDS" the real clock moved;
  // "YYYY-MM-DD/HH:MM:SS" that moment, standing still. Empty on anything else.
  static std::optional<TimeServerClock> Parse(std::string_view spec);

  SystemClock::time_point Now() const;
  // The endpoint's answer: "YYYY-MM-DD/HH:MM:SS" in UTC.
  std::string Answer() const { return Format(Now()); }
  static std::string Format(SystemClock::time_point when);

 private:
  std::optional<SystemClock::time_point> fixed_;
  std::chrono::seconds offset_{0};
};

}  // namespace vornhold::tools
