#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/PathCode.h"
#include "battle/Wave.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
}

namespace vornhold {

class WaveSpawner;

// The sign where a road comes onto the screen: an arrow along the road and,
// while the next wave waits to be released (the opening countdown and each
// one between waves), what that wave sends down this road, an icon and a
// count per kind in the order the kinds come. It stands on its road as near
// the road's start as lets it and its forecast lie wholly inside `area` (the
// screen when none), off every shown object tagged `avoidTag` and off the
// other road signs. Drawing and saying only: nothing of the battle reads it.
class RoadEntry : public engine::Component {
  VH_COMPONENT(RoadEntry)
 public:
  // One kind of enemy a wave sends down a road. `shared`: its group is drawn
  // between this road and another one per enemy, so about `count` come here.
  struct Kind {
    std::string enemy;  // the template's name
    int32_t count = 0;
    bool shared = false;
  };

  Path waypoints;
  int32_t road = 1;  // 1 to 5, as the path codes count them
  engine::Ref<WaveSpawner> spawner;
  engine::Ref<engine::GameObject> area;
  engine::Ref<engine::GameObject> arrow;     // turned along the road
  engine::Ref<engine::GameObject> forecast;  // shown while a wave waits
  std::vector<engine::Ref<engine::Image>> kindIcons;
  std::vector<engine::Ref<engine::Text>> kindCounts;
  // The width of one kind's icon and count in the forecast, and its margins.
  float kindWidth = 80;
  float forecastPadding = 12;
  std::string avoidTag = "HUD";
  std::string signTag = "RoadSign";  // this one's and the other signs' tag
  float gap = 6;                     // canvas units kept from what it avoids
  // The sprite that stands for an enemy template in the forecast.
  std::function<std::string(const std::string&)> iconFor;
  // The wave whose kinds the forecast shows, -1 while none waits, and the
  // enemy templates it shows, in order.
  int32_t shownWave = -1;
  std::vector<std::string> shownKinds;

  // What `wave` sends down `road`, kinds merged, in the order they first come.
  static std::vector<Kind> Coming(const Wave& wave, int32_t road);
  // "×8", or "~×4" for about four of a group shared with another road.
  static std::string CountText(const Kind& kind);

  // Works out the forecast and the place now.
  void Refresh();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override { Refresh(); }
  void Update() override;

 private:
  int32_t WaitingWave() const;
  void ShowForecast(int32_t wave);
  void Place();

  // What the place was worked out for: the screen and the camera's size.
  int placedWidth_ = 0, placedHeight_ = 0;
  float placedSize_ = 0;
  engine::Ref<engine::Camera> camera_;
};

}  // namespace vornhold
