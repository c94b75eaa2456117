#pragma once

#include <cstdint>
#include <vector>

#include "core/Achievement.h"
#include "core/AchievementList.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace vornhold {

class GameManagerBehavior;

// The achievements page of the menu: its goals listed claimable first, then
// in progress, then claimed, built once per visit of the menu scene. Closing
// it asks the level state to count the menu's badge again.
class Achievements : public engine::Component, public AchievementList {
  VH_COMPONENT(Achievements)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> btn_Back;
  engine::Ref<engine::GameObject> panel_Achievements;
  engine::Ref<engine::GameObject> panel_Scroll;
  engine::Ref<engine::GameObject> panel_AchiScroll;
  engine::TemplateRef AchievementItem = nullptr;
  std::vector<Achievement> achi;
  int32_t count = 0;
  engine::Ref<GameManagerBehavior> gameManager;

  const std::vector<Achievement>& achievementRecords() const override { return achi; }

  void UpdateAchi();
  void Instantiate_itemAchi(int32_t i);
  void OnClickBack();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace vornhold
