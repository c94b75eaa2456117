#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Engine;

// The root objects of a scene in the order they came, as a range. A root taken away (destroyed,
// given a parent, moved to another scene) leaves a hole in the list behind it, which the range
// steps over; the holes are squeezed out, order kept, once they outnumber the roots, so that
// taking one of thousands costs the same as taking one of few.
class RootList {
 public:
  using List = std::vector<std::unique_ptr<GameObject>>;
  class Iterator {
   public:
    Iterator(List::const_iterator at, List::const_iterator end) : at_(at), end_(end) { Skip(); }
    const std::unique_ptr<GameObject>& operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !*at_) ++at_;
    }
    List::const_iterator at_, end_;
  };
  RootList(const List& list, size_t count) : list_(&list), count_(count) {}
  Iterator begin() const { return {list_->begin(), list_->end()}; }
  Iterator end() const { return {list_->end(), list_->end()}; }
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }

 private:
  const List* list_;
  size_t count_;
};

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
  RootList roots() const { return {roots_, roots_.size() - holes_}; }

 private:
  friend class Engine;
  friend class GameObject;
  std::unique_ptr<GameObject> Take(GameObject& root);
  void Adopt(std::unique_ptr<GameObject> root);
  void AddRoot(std::unique_ptr<GameObject> root);
  // Every root, holes dropped; the scene is left with none.
  RootList::List TakeAll();

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  RootList::List roots_;  // with holes (null) where a root was taken
  size_t holes_ = 0;
};

}  // namespace engine
