#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// Each time its object is shown, reveals the first N of `items`, N being the
// store's integer `key` (the grade just won shows that many stars): one after
// another, `stepSeconds` apart in real time, each popping in from
// `popScale`. The rest stay hidden.
class StoreCountReveal : public Component {
  VH_COMPONENT(StoreCountReveal)
 public:
  std::string key;
  std::vector<Ref<GameObject>> items;
  float stepSeconds = 0.35f;
  float popScale = 1.8f;

  void Inspect(Inspector& in) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int count_ = 0;
  float clock_ = 0;
};

}  // namespace engine
