/*
 * Pairs requests with scripted answers and sends the replies through the service queue, so a
 * callback never runs inside Get. A request takes a queued answer first, then the clock, and
 * otherwise waits; an answer given while requests wait goes to the oldest. Waiting requests and
 * unused answers therefore never exist at the same time. Every pairing ends in Settle.
 */
#include "platform/ScriptedHttpsClient.h"

#include "engine/loop/Engine.h"
#include "platform/ServiceQueue.h"

namespace vornhold::platform {

void ScriptedHttpsClient::Get(const std::string& url, std::function<void(HttpsReply)> onReply) {
  requests_.push_back({url, queue_->engine().time().frameCount, std::nullopt});
  Waiting waiting{requests_.size() - 1, std::move(onReply)};
  if (!answers_.empty()) {
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    Settle(std::move(waiting), std::move(answer));
  } else if (clock_) {
    Settle(std::move(waiting), {Answer::Kind::Body, *clock_});
  } else {
    waiting_.push_back(std::move(waiting));
  }
}

void ScriptedHttpsClient::Queue(Answer answer) {
  if (waiting_.empty()) {
    answers_.push_back(std::move(answer));
    return;
  }
  Waiting waiting = std::move(waiting_.front());
  waiting_.pop_front();
  Settle(std::move(waiting), std::move(answer));
}

void ScriptedHttpsClient::SetClock(std::optional<std::string> dateTime) {
  clock_ = std::move(dateTime);
  if (!clock_) return;
  while (!waiting_.empty()) {
    Waiting waiting = std::move(waiting_.front());
    waiting_.pop_front();
    Settle(std::move(waiting), {Answer::Kind::Body, *clock_});
  }
}

void ScriptedHttpsClient::Settle(Waiting waiting, Answer answer) {
  // The record takes its copy first, because the body is moved out below. A hang is recorded too,
  // but nothing is posted, so its callback never runs.
  requests_[waiting.index].answer = answer;
  if (answer.kind == Answer::Kind::Hang) return;
  HttpsReply reply;
  if (answer.kind == Answer::Kind::Fail) {
    reply.error = "the scripted server failed the request";
  } else if (answer.length() > kMaxReplyBytes) {
    // The declared length counts, so a body kept only in part fails here too.
    reply.status = 200;
    reply.error = "the reply is longer than " + std::to_string(kMaxReplyBytes) + " bytes";
  } else {
    reply.ok = true;
    reply.status = 200;
    reply.body = std::move(answer.body);
  }
  queue_->Post([reply = std::move(reply), onReply = std::move(waiting.onReply)]() mutable {
    if (onReply) onReply(std::move(reply));
  });
}

}  // namespace vornhold::platform
