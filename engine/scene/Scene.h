#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Engine;

// A loaded scene: it owns its root objects. Objects kept across loads live in
// the engine's persistent scene ("DontDestroyOnLoad").
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex)
      : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return *engine_; }

  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::unique_ptr<GameObject> Take(GameObject& root);
  void Adopt(std::unique_ptr<GameObject> root);

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
