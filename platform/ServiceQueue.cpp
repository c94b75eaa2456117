#include "platform/ServiceQueue.h"

#include "engine/loop/Engine.h"
#include "platform/ServicePump.h"

namespace vornhold::platform {

ServiceQueue::ServiceQueue(engine::Engine& engine) : engine_(&engine) {
  EnsurePump();
}

ServiceQueue::~ServiceQueue() {
  // The handle is checked through the object registry, so this is safe even
  // when the engine has already torn its scenes down.
  if (engine::GameObject* object = pump_.get())
    if (auto* pump = object->GetComponent<ServicePump>()) pump->Detach();
}

void ServiceQueue::EnsurePump() {
  if (pump_) return;
  engine::GameObject& object = engine_->CreateObject("ServicePump");
  object.AddComponent<ServicePump>(*this);
  engine_->DontDestroyOnLoad(object);
  pump_ = object.ref();
}

void ServiceQueue::Post(std::function<void()> call) {
  EnsurePump();
  calls_.push_back({engine_->time().frameCount, std::move(call)});
}

void ServiceQueue::Drain() {
  const long long frame = engine_->time().frameCount;
  // A call may post more; those wait for the next frame.
  size_t due = 0;
  while (due < calls_.size() && calls_[due].postedInFrame < frame) ++due;
  if (due > 0) {
    std::vector<Call> running(std::make_move_iterator(calls_.begin()),
                              std::make_move_iterator(calls_.begin() + static_cast<long>(due)));
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<long>(due));
    for (Call& c : running) c.call();
  }
  // A task may stop itself or another; each runs from a copy of the list.
  const auto tasks = tasks_;
  for (const auto& [id, task] : tasks) task();
}

int ServiceQueue::EveryFrame(std::function<void()> task) {
  EnsurePump();
  const int id = nextTask_++;
  tasks_.emplace_back(id, std::move(task));
  return id;
}

void ServiceQueue::StopEveryFrame(int id) {
  std::erase_if(tasks_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace vornhold::platform
