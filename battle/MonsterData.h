#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vornhold {

// One entry of a monster's level list.
struct MonsterLevel {
  int32_t cost = 0;
  engine::Ref<engine::GameObject> visualization;
  engine::TemplateRef bullet = nullptr;
  float fireRate = 0;

  void Inspect(engine::Inspector& in);
};

// A level list kept with the enemies: the tower's level switching without its
// level index. Nothing else in the battle depends on it.
class MonsterData : public engine::Component {
  VH_COMPONENT(MonsterData)
 public:
  std::vector<MonsterLevel> levels;

  // Null before the component is first enabled or when `levels` is empty.
  const MonsterLevel* CurrentLevel() const;
  // `level` must be an entry of `levels`; anything else leaves the level as it is.
  void CurrentLevel(const MonsterLevel& level);
  const MonsterLevel* getNextLevel() const;
  void increaseLevel();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;

 private:
  int32_t currentLevel = -1;  // position in `levels`
};

}  // namespace vornhold
