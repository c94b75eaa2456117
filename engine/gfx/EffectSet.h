#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// How the renderer draws one named particle effect. Particles are not
// simulated: each one's place follows from its emission time and a hash of
// its index, so drawing needs no state and a paused effect stands still.
struct ParticleEffectDef {
  // Sprites of the particles. With `flipbook` a particle plays them in order
  // over its life; otherwise each particle picks one.
  std::vector<std::string> frames;
  bool flipbook = false;
  int burst = 0;            // emitted at the start of every cycle
  float ratePerSecond = 0;  // emitted steadily while a cycle runs
  float lifetimeSeconds = 1;
  float speedMin = 0, speedMax = 1;  // world units per second
  float directionDegrees = 90;       // 0 is east, counter-clockwise
  float spreadDegrees = 360;
  float gravity = 0;                       // world units per second², pulling down
  float emitRadius = 0;                    // particles start anywhere in this disc
  float startSize = 0.5f, endSize = 0.5f;  // world units, the sprite's larger side
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  float spinDegreesPerSecond = 0;
  int sortingOrder = 10;  // among the sprites
};

// The named effects, registered with engine.SetService<EffectSet>(...).
class EffectSet {
 public:
  void Add(std::string name, ParticleEffectDef def) {
    effects_.insert_or_assign(std::move(name), std::move(def));
  }
  const ParticleEffectDef* Find(std::string_view name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : effects_) names.push_back(e.first);
    return names;
  }

 private:
  std::map<std::string, ParticleEffectDef, std::less<>> effects_;
};

}  // namespace engine
