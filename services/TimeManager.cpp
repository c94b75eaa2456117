/*
 * Fetches the server's date and time over HTTPS and keeps the last usable pair as text. Start
 * launches one request, and other code can run getTime for a fresh one. A reply goes through Read,
 * which accepts it only if DateNumber and ParseTimeSpan both succeed, so the two strings change
 * together or not at all. Awake has to settle which instance survives before Start runs, because
 * Start makes no request for a copy that is being destroyed.
 */
#include "services/TimeManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "platform/HttpsClient.h"
#include "services/TimeSpan.h"

namespace vornhold {

namespace {

// Empty pieces are kept, so "a--b" gives "a", "" and "b", and text without the separator comes
// back whole. The pieces are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

struct Reading {
  std::string date;
  std::string time;
};

// The endpoint answers "DATE/TIME"; only the first two pieces count.
std::optional<Reading> Read(std::string_view body) {
  // A trailing line break would otherwise stay in the seconds field and make ParseTimeSpan refuse
  // the time.
  while (!body.empty() && std::string_view(" \t\r\n").find(body.back()) != std::string_view::npos)
    body.remove_suffix(1);
  const std::vector<std::string_view> pieces = Split(body, '/');
  if (pieces.size() < 2) return std::nullopt;
  if (!DateNumber(pieces[0]) || !ParseTimeSpan(pieces[1])) return std::nullopt;
  return Reading{std::string(pieces[0]), std::string(pieces[1])};
}

}  // namespace

std::optional<int32_t> DateNumber(std::string_view date) {
  const std::vector<std::string_view> fields = Split(date, '-');
  if (fields.size() < 3) return std::nullopt;
  std::string digits;
  for (size_t i = 0; i < 3; ++i) {
    if (fields[i].empty() || !std::all_of(fields[i].begin(), fields[i].end(),
                                          [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    digits += fields[i];
  }
  int32_t value = 0;
  // from_chars reports a run above 2147483647 as an error, so an oversized date is refused rather
  // than wrapped.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

void TimeManager::Awake() {
  if (sharedInstance_ && sharedInstance_.get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  sharedInstance_ = engine::Ref<TimeManager>(this);
  engine().DontDestroyOnLoad(gameObject());
}

void TimeManager::Start() {
  if (gameObject().pendingDestroy()) return;
  StartCoroutine(getTime());
}

engine::Routine TimeManager::getTime() {
  return getTime(nullptr);
}

engine::Routine TimeManager::getTime(std::shared_ptr<bool> usable) {
  auto* client = engine().service<platform::HttpsClient>();
  if (!client) {
    spdlog::debug("No HTTPS client; the server time is not asked for");
    co_return;
  }
  const engine::Ref<TimeManager> self(this);
  // The reply is shared with the callback, so an answer that arrives after this routine has been
  // dropped still has somewhere to be written.
  auto reply = std::make_shared<std::optional<platform::HttpsReply>>();
  client->Get(_url, [reply](platform::HttpsReply r) { *reply = std::move(r); });
  // The condition holds a plain pointer: `reply` lives in this routine's
  // frame, and GCC 12 mishandles awaited temporaries that own resources.
  co_await engine::WaitUntil{[answer = reply.get()] { return answer->has_value(); }};
  // The routine may belong to a caller that outlives this manager.
  if (!self) co_return;
  if (!(*reply)->ok) {
    spdlog::warn("The time request failed: {}", (*reply)->error);
    co_return;
  }
  _timeData = std::move((*reply)->body);
  const std::optional<Reading> reading = Read(_timeData);
  if (!reading) {
    spdlog::warn("The time server's reply is not DATE/TIME; the gift waits for a later check");
    co_return;
  }
  _currentDate = reading->date;
  _currentTime = reading->time;
  spdlog::debug("Server time {} {}", _currentDate, _currentTime);
  // Set last, when both strings are in place. No failure path writes false, so the caller must
  // start it at false.
  if (usable) *usable = true;
}

int32_t TimeManager::getCurrentDateNow() const {
  return DateNumber(_currentDate).value_or(0);
}

void TimeManager::Inspect(engine::Inspector& in) {
  in("_url", _url);
  in("_timeData", _timeData);
  in("_currentTime", _currentTime);
  in("_currentDate", _currentDate);
}

}  // namespace vornhold
