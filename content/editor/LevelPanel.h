#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {

class LevelEditor;
class TextEntry;
struct LevelData;

// The level's own numbers in the editor: its name and author, its land, the
// money and base health it starts with at each grade, the seconds between
// waves, and an optional clock with the kills to reach by its end.
class LevelPanel : public engine::Component {
  VH_COMPONENT(LevelPanel)
 public:
  engine::Ref<LevelEditor> editor;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<TextEntry> entry_Name, entry_Author;
  engine::Ref<engine::Text> text_Land, text_Gap, text_Clock;
  engine::Ref<engine::Button> btn_Clock;
  engine::Ref<engine::GameObject> killsRow;                                    // shown with a clock
  std::vector<engine::Ref<engine::Text>> text_Money, text_Health, text_Kills;  // Easy first

  void Open();
  void Refresh();
  void Edit(const std::function<bool(LevelData&)>& change);

 protected:
  void OnDisable() override;
};

}  // namespace content
