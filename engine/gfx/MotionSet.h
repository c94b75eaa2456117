#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A procedural animation: what an Animator state looks like. The renderer
// applies it while drawing and never writes transforms, so a windowed run
// and a headless one simulate the same world.
struct MotionTrack {
  enum class Property {
    SlideX,    // UI: share of the object's own width; world: units
    SlideY,    // UI: share of the object's own height; world: units
    Scale,     // about the pivot
    Rotation,  // degrees, counter-clockwise
    Alpha,     // multiplies the colour's alpha, children included
  };
  std::string childPath;  // "" is the animator's own object
  Property property = Property::Scale;
  // (normalised state time, value), sorted by time; linear in between and
  // held before the first and after the last key.
  std::vector<std::pair<float, float>> keys;

  float Sample(float t) const;
};

struct Motion {
  std::vector<MotionTrack> tracks;
};

// Motions by Animator state name, registered with engine.SetService<MotionSet>(...).
class MotionSet {
 public:
  void Add(std::string stateName, Motion motion) {
    motions_.insert_or_assign(std::move(stateName), std::move(motion));
  }
  const Motion* Find(std::string_view stateName) const {
    auto it = motions_.find(stateName);
    return it == motions_.end() ? nullptr : &it->second;
  }
  bool empty() const { return motions_.empty(); }

 private:
  std::map<std::string, Motion, std::less<>> motions_;
};

}  // namespace engine
