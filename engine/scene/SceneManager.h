#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Progress of an asynchronous load; it completes at the end of a later frame.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  bool allowSceneActivation = true;
};

// The build list: scenes by index, plus scenes loaded only by name. A scene
// is a recipe that builds its objects (the game's content layer provides them).
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Appends to the build list; returns the new build index.
  int AddToBuild(std::string name, Builder build);
  // A scene that is not in the build list but may be loaded by name.
  void AddNamed(std::string name, Builder build);

  // Requests take effect at the end of the current frame (or of the next frame
  // that runs, when made between frames).
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  std::optional<int> BuildIndexOf(std::string_view name) const;
  bool Exists(std::string_view name) const;
  std::string NameOf(int buildIndex) const;

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    Builder build;
    int buildIndex;  // -1 for scenes loaded by name only
  };
  struct Request {
    const Entry* entry;
    std::shared_ptr<AsyncOperation> async;
    int framesToWait;  // async loads take one more frame
  };
  const Entry* FindEntry(std::string_view name) const;
  void Request_(const Entry* entry, std::shared_ptr<AsyncOperation> async);

  std::deque<Entry> build_;
  std::deque<Entry> named_;
  std::optional<Request> pending_;
};

}  // namespace engine
