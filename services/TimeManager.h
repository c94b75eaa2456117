#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Asks the time endpoint for the server's date and time of day, the clock
// the daily gift trusts. One instance lives for the whole run; copies in
// later scenes destroy themselves.
class TimeManager : public engine::Component {
  VH_COMPONENT(TimeManager)
 public:
  static TimeManager* sharedInstance() { return sharedInstance_.get(); }

  std::string _url;  // https://HOST[:PORT]/timespan.php
  std::string _timeData;
  std::string _currentTime;
  std::string _currentDate;

  // One request; once the reply is in, a usable one replaces the date and
  // time, anything else leaves them as they were.
  engine::Routine getTime();
  // The same, telling the caller whether its own reply was usable: a check
  // must not act on a date and time another request brought earlier.
  engine::Routine getTime(std::shared_ptr<bool> usable);

  // The date as one number, its three fields run together (20261223).
  int32_t getCurrentDateNow() const;
  const std::string& getCurrentTimeNow() const { return _currentTime; }

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline engine::Ref<TimeManager> sharedInstance_;
};

// The date number of a "year-month-day" text, or nothing unless it has at
// least three "-"-separated fields of digits whose run fits an int.
std::optional<int32_t> DateNumber(std::string_view date);

}  // namespace vornhold
