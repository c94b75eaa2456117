#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/HttpsClient.h"

namespace vornhold::platform {

class ServiceQueue;

// A time server for tests. Each request takes the first of the answers the
// test has lined up (a body, a failure, or no answer ever); with none lined
// up it gets the server clock's "DATE/TIME"; with no clock set it waits,
// and the next answer or clock settles it. The clock stands still: a test
// moves it. Bodies over the size bound fail, as they do over the network.
class ScriptedHttpsClient : public HttpsClient {
 public:
  struct Answer {
    enum class Kind { Body, Fail, Hang };
    Kind kind = Kind::Body;
    std::string body;
    // The body's whole length when only its start is kept: a body over the bound fails whatever
    // follows, so a script's huge one is never built.
    size_t bytes = 0;
    size_t length() const { return std::max(body.size(), bytes); }
  };
  struct Request {
    std::string url;
    long long frame = 0;
    std::optional<Answer> answer;  // empty while waiting
  };

  explicit ScriptedHttpsClient(ServiceQueue& queue) : queue_(&queue) {}

  void Get(const std::string& url, std::function<void(HttpsReply)> onReply) override;

  // The answer of the waiting request, or of the next one.
  void Queue(Answer answer);
  // Answers every later request, and the waiting ones now; empty: no clock.
  void SetClock(std::optional<std::string> dateTime);

  const std::vector<Request>& requests() const { return requests_; }
  const std::deque<Answer>& answersWaiting() const { return answers_; }
  const std::optional<std::string>& clock() const { return clock_; }

 private:
  struct Waiting {
    size_t index;
    std::function<void(HttpsReply)> onReply;
  };
  void Settle(Waiting waiting, Answer answer);

  ServiceQueue* queue_;
  std::vector<Request> requests_;
  std::deque<Waiting> waiting_;
  std::deque<Answer> answers_;
  std::optional<std::string> clock_;
};

}  // namespace vornhold::platform
