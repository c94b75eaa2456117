#include "engine/scene/Component.h"

#include "engine/loop/Engine.h"

namespace engine {

Component::~Component() {
  // Every engine path takes it off the update list first; this is for any other way out.
  if (updaterSlot_ != UINT32_MAX && gameObject_) gameObject_->engine().ForgetUpdater(*this);
}

void Component::SetUpdating(bool updating) {
  if (updating == updating_) return;
  updating_ = updating;
  if (gameObject_) engine().RefreshUpdater(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before the engine is told, so isActiveAndEnabled() already gives the new answer while
  // the engine reacts.
  enabled_ = enabled;
  engine().ApplyComponentState(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) return {};  // an inactive object runs no routines
  return engine().routines().Start(std::move(routine), id());
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  engine().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  engine().routines().StopOwnedBy(id());
}

void Component::Invoke(double delaySeconds, std::function<void()> call) {
  engine().routines().Invoke(id(), delaySeconds, std::move(call));
}

void Component::CancelInvoke() {
  engine().routines().CancelInvokes(id());
}

}  // namespace engine
