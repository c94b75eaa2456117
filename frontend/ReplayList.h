#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The replays kept of a level, opened from the level map's grade chooser (its REPLAYS button
// lists the level just pressed on the map), the newest first; a row's WATCH plays it. It sits on
// its popup, which is closed until REPLAYS opens it, so the buttons are wired where it is built.
class ReplayList : public engine::Component {
  VH_COMPONENT(ReplayList)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> btn_Replays;  // on the grade chooser
  engine::Ref<engine::GameObject> panel_Replays;
  engine::Ref<engine::GameObject> panel_Box;    // popped in when the list opens
  engine::Ref<engine::GameObject> panel_Rows;   // where the rows go
  engine::Ref<engine::GameObject> panel_Grade;  // the grade chooser, closed when a replay plays
  engine::Ref<engine::Text> text_Title, text_Empty, text_Notice;
  engine::Ref<engine::Button> btn_Close;
  engine::TemplateRef ReplayRowTemplate = nullptr;
  int32_t level = 0;  // the level listed, from 1

  // Lists the replays of `listed` (from 1) and shows the list.
  void Open(int32_t listed);
  void OnclickReplays();
  void OnclickClose();
  void Watch(const std::string& id);

  void Inspect(engine::Inspector& in) override;
};

}  // namespace vornhold
