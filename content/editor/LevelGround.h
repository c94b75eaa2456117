#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "content/art/Land.h"
#include "engine/gfx/Bitmap.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteSet;
}

namespace content {

struct LevelData;

// The ground of a level that is no shipped one (a player's level, the one in
// the editor), painted from its plan under the name `sprite` into whatever
// sprite set the renderer has, once there is one: a headless run paints
// nothing until something is drawn.
//
// Played, the ground is painted when the scene is first drawn, as a shipped
// level's is. In the editor (`live`) every new plan is painted on a worker
// thread while the old picture stays up, so the road follows the designer's
// hand without holding up a frame.
// The seed a level's ground is painted with in the editor: the same for the
// same level, so that the grass stands still while the roads move.
uint32_t GroundSeed(const LevelData& level);

class LevelGround : public engine::Component {
  VH_COMPONENT(LevelGround)
 public:
  std::string sprite;
  bool live = false;

  void Show(GroundPlan plan, uint32_t seed);
  // Puts the plan in the sprite set now, if there is one, so that a window
  // paints it with the rest of a scene that has just loaded.
  void Prepare();
  // True while a picture of an older plan is up and a newer one is being painted.
  bool painting() const { return worker_.valid(); }
  const GroundPlan& plan() const { return plan_; }
  uint32_t seed() const { return seed_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Register(engine::SpriteSet& sprites);
  void StartPainting();

  GroundPlan plan_;
  uint32_t seed_ = 1;
  unsigned version_ = 1;     // of the plan
  unsigned registered_ = 0;  // the plan version the sprite set holds
  unsigned inPainting_ = 0;  // the plan version the worker paints
  const engine::SpriteSet* set_ = nullptr;
  std::future<engine::Bitmap> worker_;
};

}  // namespace content
