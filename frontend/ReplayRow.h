#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/LevelRecords.h"

namespace vornhold {

// One replay in the list of a level: when it was played, at which grade, won or lost and the
// score, and the button that plays it.
class ReplayRow : public engine::Component {
  VH_COMPONENT(ReplayRow)
 public:
  engine::Ref<engine::Text> text_When, text_Grade, text_Result, text_Score;
  engine::Ref<engine::Button> btn_Watch;
  std::string id;  // the replay it plays

  void Show(const ReplayCard& card);

  void Inspect(engine::Inspector& in) override;
};

}  // namespace vornhold
