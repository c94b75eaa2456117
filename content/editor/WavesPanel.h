#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {

class LevelEditor;
struct LevelData;

// The editor's waves: one wave at a time, chosen with its arrows, as a list
// of groups, each with its kind of enemy, how many, how often and along
// which road; waves and groups are added and thrown away here. Every change
// is one step of the editor's history.
class WavesPanel : public engine::Component {
  VH_COMPONENT(WavesPanel)
 public:
  engine::Ref<LevelEditor> editor;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> list;  // the groups' rows
  engine::Ref<engine::Text> text_Wave;
  engine::Ref<engine::Text> text_Count;  // enemies in the wave and in the level
  engine::Ref<engine::Button> btn_PreviousWave, btn_NextWave, btn_AddWave, btn_DeleteWave,
      btn_AddGroup, btn_Close;
  // The kinds of enemies, in the order the arrows go through them, with the
  // names the panel shows.
  std::vector<std::string> kinds, titles;
  // The rows' buttons, as last built, one entry a group.
  std::vector<engine::Ref<engine::Button>> btn_KindUp, btn_CountDown, btn_CountUp, btn_IntervalDown,
      btn_IntervalUp, btn_RoadUp, btn_DeleteGroup;
  size_t wave = 0;

  void Open();
  void Refresh();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;

 private:
  void Row(size_t group);
  void Edit(const std::function<bool(LevelData&)>& change);
};

}  // namespace content
