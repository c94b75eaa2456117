/*
 * Registers scene recipes and records which one is to be loaded next. The load calls fill pending_
 * and build nothing themselves. An unknown name or index is logged and leaves an earlier request
 * standing.
 */
#include "engine/scene/SceneManager.h"

#include <spdlog/spdlog.h>

namespace engine {

int SceneManager::AddToBuild(std::string name, Builder build) {
  const int index = static_cast<int>(build_.size());
  // The index equals the entry's position, which lets LoadScene and NameOf index build_ directly.
  // Appending to a deque leaves existing elements in place, so the entry pointer in pending_ stays
  // valid.
  build_.push_back({std::move(name), std::move(build), index});
  return index;
}

void SceneManager::AddNamed(std::string name, Builder build) {
  named_.push_back({std::move(name), std::move(build), -1});
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
  // The build list is searched first, so it wins when both lists hold the same name.
  for (auto& e : build_)
    if (e.name == name) return &e;
  for (auto& e : named_)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<int> SceneManager::BuildIndexOf(std::string_view name) const {
  // Scenes added by AddNamed give nullopt here although Exists reports them.
  for (auto& e : build_)
    if (e.name == name) return e.buildIndex;
  return std::nullopt;
}

bool SceneManager::Exists(std::string_view name) const {
  return FindEntry(name) != nullptr;
}

std::string SceneManager::NameOf(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) return {};
  return build_[buildIndex].name;
}

void SceneManager::Request_(const Entry* entry, std::shared_ptr<AsyncOperation> async) {
  // The last request of a frame wins, as when several buttons fire at once.
  pending_ = Request{entry, std::move(async), 0};
  if (pending_->async) pending_->framesToWait = 1;
}

void SceneManager::LoadScene(std::string_view name) {
  if (const Entry* e = FindEntry(name)) return Request_(e, nullptr);
  spdlog::error("Scene '{}' is not in the build list", name);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex >= 0 && buildIndex < static_cast<int>(build_.size()))
    return Request_(&build_[buildIndex], nullptr);
  spdlog::error("No scene at build index {}", buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  // The caller shares this object with the pending request; it is non-null even when the name is
  // unknown.
  auto op = std::make_shared<AsyncOperation>();
  if (const Entry* e = FindEntry(name)) {
    Request_(e, op);
  } else {
    spdlog::error("Scene '{}' is not in the build list", name);
  }
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (buildIndex >= 0 && buildIndex < static_cast<int>(build_.size())) {
    Request_(&build_[buildIndex], op);
  } else {
    spdlog::error("No scene at build index {}", buildIndex);
  }
  return op;
}

}  // namespace engine
