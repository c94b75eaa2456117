/*
 * Puts a sign at the entry of a level's roads and a line of arrows along them, then links the
 * signs to the running level. BuildRoadSigns reads the canvas, the paths and the level from
 * LevelObjects, so these must be filled in first; it stores the RoadEntry components it makes in
 * roadEntries. ConnectRoadSigns walks that list later to hand over the spawner and the safe area,
 * so it has to run second. Road numbers start at 1, path indices at 0.
 */
#include "content/RoadSigns.h"

#include <string>

#include "battle/RoadArrows.h"
#include "battle/RoadEntry.h"
#include "battle/SpawnEnemy.h"
#include "battle/SpawnEnemyInTime.h"
#include "content/GameData.h"
#include "content/LevelScene.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/math/Polyline.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr float kSign = 52;
constexpr float kForecastHeight = 52;
constexpr float kKindWidth = 96;
constexpr float kKindIcon = 50;
// Slots are made up front, an icon and a count together, so index k means the same slot in
// kindIcons and kindCounts.
constexpr int kKindSlots = 4;
constexpr float kArrowSpacing = 1.6f;
// On the road, over the ground and under the spots.
constexpr int kArrowOrder = -60;
// The art of an enemy facing down the screen, towards the player.
constexpr int kFacingPlayer = 6;

void BuildSign(GameObject& signs, LevelObjects& out, int road) {
  GameObject& sign = ui::Node(signs, "Road" + std::to_string(road) + "Entry",
                              {kCentre, kCentre, {}, {kSign, kSign}});
  sign.SetTag(kRoadSignTag);
  engine::Image& arrow =
      ui::Picture(sign, "Arrow", "ui/entry", {kCentre, kCentre, {}, {kSign, kSign}});
  engine::Image& panel = ui::Picture(sign, "Forecast", "ui/panel/dark",
                                     {kCentre, kCentre, {}, {kKindWidth, kForecastHeight}});
  // Sliced and freed from its aspect, the plate can change width without stretching its corners.
  panel.type = engine::Image::Type::Sliced;
  panel.preserveAspect = false;
  panel.gameObject().SetTag(kRoadSignTag);
  auto& entry = sign.AddComponent<vornhold::RoadEntry>();
  entry.waypoints = out.paths[static_cast<size_t>(road - 1)];
  entry.road = road;
  entry.arrow = &arrow.gameObject();
  entry.forecast = &panel.gameObject();
  entry.kindWidth = kKindWidth;
  entry.forecastPadding = 8;
  for (int k = 0; k < kKindSlots; ++k) {
    GameObject& slot = ui::Node(panel.gameObject(), "Kind" + std::to_string(k),
                                {kCentre, kCentre, {}, {kKindWidth, kForecastHeight}});
    entry.kindIcons.emplace_back(
        &ui::Picture(slot, "Icon", "", {kLeft, kLeft, {2, 0}, {kKindIcon, kKindIcon}}));
    // The count takes what the icon leaves of the 96 wide slot: the icon spans 2 to 52, the count
    // 52 to 94.
    engine::Text& count = ui::Label(slot, "Count", {}, 22,
                                    {kRight, kRight, {-2, 0}, {kKindWidth - kKindIcon - 4, 40}},
                                    engine::Text::Alignment::MiddleLeft);
    count.shrinkToFit = true;
    count.color = ui::kGold;
    entry.kindCounts.emplace_back(&count);
  }
  // The lambda keeps a bare pointer, so the GameData must outlive the sign. An enemy the table
  // lacks gives an empty sprite name.
  if (const GameData* data = out.data)
    entry.iconFor = [data](const std::string& enemy) {
      const EnemyKind* kind = data->enemies.Find(enemy);
      return kind ? "enemy/" + kind->art + "/" + std::to_string(kFacingPlayer) : std::string();
    };
  out.roadEntries.push_back(&entry);
}

void BuildArrows(GameObject& all, const LevelObjects& out, int road) {
  const auto& path = out.paths[static_cast<size_t>(road - 1)];
  const float length = engine::PolylineLength(out.level->paths[static_cast<size_t>(road - 1)]);
  GameObject& line = all.CreateChild("Road" + std::to_string(road));
  auto& arrows = line.AddComponent<vornhold::RoadArrows>();
  arrows.waypoints = path;
  arrows.spacing = kArrowSpacing;
  // Rounded down: a road 10 long gets 6 arrows (10 / 1.6 = 6.25), one shorter than 1.6 gets none.
  const int count = static_cast<int>(length / kArrowSpacing);
  for (int i = 0; i < count; ++i) {
    GameObject& arrow = line.CreateChild("Arrow");
    auto& sprite = arrow.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "fx/arrow";
    sprite.sortingOrder = kArrowOrder;
    // Alpha 0 keeps an arrow invisible as built.
    sprite.color = {1, 0.92f, 0.7f, 0};
    arrows.arrows.emplace_back(&sprite);
  }
}

}  // namespace

void BuildRoadSigns(engine::Scene& scene, LevelObjects& out) {
  GameObject& signs = ui::Node(*out.canvas, "RoadSigns", {});
  engine::RectTransform& cover = *signs.rectTransform();
  cover.anchorMin = {0, 0};
  cover.anchorMax = {1, 1};
  cover.sizeDelta = {};
  GameObject& arrows = scene.CreateObject("RoadArrows");
  for (int road = 1; road <= 5; ++road) {
    // A path needs two points to have a direction. Skipped roads leave no entry, so without road
    // 2, road 3 sits at index 1 of roadEntries; go by entry->road, not by the index.
    if (out.paths[static_cast<size_t>(road - 1)].size() < 2) continue;
    BuildSign(signs, out, road);
    BuildArrows(arrows, out, road);
  }
}

void ConnectRoadSigns(LevelObjects& out) {
  vornhold::WaveSpawner* spawner = out.spawner;
  // The timed spawner stands in when the plain one is null; with neither, the signs get null.
  if (!spawner) spawner = out.timedSpawner;
  for (vornhold::RoadEntry* entry : out.roadEntries) {
    entry->spawner = spawner;
    entry->area = out.hud.safeArea;
  }
}

}  // namespace content
