#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

class GameManagerBehavior;

// The victory panel. The spawner activates it when the last wave is done;
// becoming active settles the result: stars, the next level's unlock, the
// coin reward and the grade's win counter. Finish counts the victory and
// goes back to "GameMenu" through the gates, with an ad draw over 3.
class Victory : public engine::Component {
  VH_COMPONENT(Victory)
 public:
  engine::Ref<engine::Button> btn_Finish;
  engine::Ref<engine::GameObject> panel_Defeat;
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::Animator> WinAnimator;
  engine::Ref<engine::Text> money;
  engine::Ref<engine::Text> score;
  float takeMoney = 0;
  // A player's own level (the Custom page) keeps its stars and best score
  // under these keys instead of the campaign's, and pays no coins, opens no
  // level and counts no win: what is won on a level anyone can make must not
  // buy the campaign's towers or fill its leaderboards. Empty for the
  // campaign's levels.
  std::string customStarsKey, customBestKey;
  // A level tried from the editor settles nothing, and Finish goes back there.
  bool trial = false;
  std::string homeScene = "GameMenu";

  static constexpr float kSlideSeconds = 1.5f;

  void ShowWinAnimaton();
  void OnclickFinish();
  engine::Routine LoadHome();

  // Coins a victory pays at a grade for a score: Score / 20 on Hard, / 28 on
  // Medium, / 36 on Easy, truncated; nothing for any other grade.
  static int32_t CoinsFor(int32_t grade, int32_t score);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void ShowScore(int32_t levelScore);
  void SettleOwnLevel(int32_t grade);

  bool leaving_ = false;  // Finish was pressed: the way home is under way
};

}  // namespace vornhold
