#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// One row of the achievements page: the goal's title, its progress line and
// coins, and the claim button while the goal is reached and not yet claimed.
class AchiementItem : public engine::Component {
  VH_COMPONENT(AchiementItem)
 public:
  engine::Ref<engine::Text> text_infor;
  engine::Ref<engine::Text> text_Money;
  engine::Ref<engine::Text> text_Name;
  engine::Ref<engine::Button> btn_Money;
  std::string KeyPlayerpref;
  int32_t TargetProgress = 0;
  int32_t Money = 0;
  int32_t Id = 0;
  engine::Ref<engine::GameObject> DoneAchi;
  engine::Ref<engine::GameObject> Icon;
  engine::AudioClipRef PickMONEY;

  void SetValueAchi(int32_t id, const std::string& infor1, const std::string& infor2,
                    const std::string& key, int32_t progress, int32_t money);
  void OnClickMoney();

  // The goal's line, "Defeat 12/50 enemies", the count in yellow.
  static engine::Message Goal(const std::string& infor1, const std::string& infor2, int32_t shown,
                              int32_t target);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
};

}  // namespace vornhold
