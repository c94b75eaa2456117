#pragma once

namespace engine {
class Scene;
}

namespace content {

struct LevelObjects;

// Where the enemies come from. Built before the HUD, so the HUD is drawn over
// it: at each road's entry a sign with an arrow along the road and, under it,
// the kinds and counts of the wave waiting to come down that road (the
// opening countdown and each one between waves); and arrows marching along
// every road in the level's first seconds.
void BuildRoadSigns(engine::Scene& scene, LevelObjects& out);
// Once the HUD and the spawner stand: what the signs read and keep clear of.
void ConnectRoadSigns(LevelObjects& out);

// The tag of the road signs and their forecasts: they keep apart from each
// other and from the HUD.
inline constexpr const char* kRoadSignTag = "RoadSign";

}  // namespace content
