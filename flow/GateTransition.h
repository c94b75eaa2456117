#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"

namespace engine {
class Engine;
}

namespace vornhold {

// Where a gate transition goes: a scene by name, by build index, or by the
// build index a store key holds at the moment the load is requested (the
// loadout's Play stores it just before the gates start).
class SceneTarget {
 public:
  static SceneTarget Named(std::string name);
  static SceneTarget Index(int32_t buildIndex);
  static SceneTarget IndexInStore(std::string key);

  void RequestLoad(engine::Engine& engine) const;

 private:
  enum class Kind { Name, Index, StoreKey };
  Kind kind_ = Kind::Name;
  std::string text_;  // the scene name or the store key
  int32_t index_ = 0;
};

// Seconds of each of the gate transition's two waits, and of the shop
// variant's first one.
inline constexpr double kGateWaitSeconds = 1.0;
inline constexpr double kShopGateFirstWaitSeconds = 0.1;

// The gates close over the screen and the target scene loads behind them:
// find "NextSceneCanvas" and its animator, wait 1 s, trigger "In" with the
// gate-closing sound, wait 1 s, trigger "Out" and request the load, then
// (with `adDrawOver` > 0) make the ad draw in that same step, while the old
// scene is still there. The waits are on game time. Start it on the
// component that owns the transition; it ends with that component's scene.
// While it runs the transition canvas shields the screen from input; if it
// is cut short with the gates shut, they open again.
engine::Routine GateTransition(engine::Engine& engine, SceneTarget target, int32_t adDrawOver = 0);

// The upgrade shop's return: the first wait lasts 0.1 s, and the load is
// requested before "Out" is triggered.
engine::Routine ShopGateTransition(engine::Engine& engine, SceneTarget target,
                                   int32_t adDrawOver = 0);

}  // namespace vornhold
