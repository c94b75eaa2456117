#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace vornhold::platform {

// Answers of the outside services (ad results, load notices, sign-in) wait
// here and are handed to the game on the main thread, at the earliest in the
// frame after the one they were posted in. Real services answer
// asynchronously, and the game relies on it: a screen asks for a video and
// only then sets its reward flag.
//
// The queue is drained by a ServicePump on an object of the persistent
// scene, created with the queue; the queue must outlive the engine's frames.
class ServiceQueue {
 public:
  explicit ServiceQueue(engine::Engine& engine);
  // Leaves the pump idle: the engine may run frames after the services are gone.
  ~ServiceQueue();
  ServiceQueue(const ServiceQueue&) = delete;
  ServiceQueue& operator=(const ServiceQueue&) = delete;

  void Post(std::function<void()> call);
  // Runs, in posting order, every call posted before the current frame, then
  // every frame task.
  void Drain();
  // A task run once a frame, after the answers, until it is stopped: a
  // service's clock. Returns the id to stop it with.
  int EveryFrame(std::function<void()> task);
  void StopEveryFrame(int id);
  size_t pending() const { return calls_.size(); }

  engine::Engine& engine() const { return *engine_; }

 private:
  struct Call {
    long long postedInFrame;
    std::function<void()> call;
  };
  void EnsurePump();

  engine::Engine* engine_;
  engine::Ref<engine::GameObject> pump_;
  std::vector<Call> calls_;
  std::vector<std::pair<int, std::function<void()>>> tasks_;
  int nextTask_ = 1;
};

}  // namespace vornhold::platform
