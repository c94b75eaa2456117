#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;
class Text;

// Draws `target` with `sprite` while `watched` says `text` (the English of
// its words, in whatever language they are shown), and with its own sprite
// otherwise: an upgrade button that says "Max" looks spent.
class SpriteWhileText : public Component {
  VH_COMPONENT(SpriteWhileText)
 public:
  Ref<Text> watched;
  Ref<Image> target;
  std::string text;
  std::string sprite;

  void Inspect(Inspector& in) override;

 protected:
  void Update() override;

 private:
  bool swapped_ = false;
  std::string own_;
};

}  // namespace engine
