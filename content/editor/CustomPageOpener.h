#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace content {

struct CustomSession;

// On the level map: when the map shows after a player's level or the editor,
// the Custom page the player came from opens over it again.
class CustomPageOpener : public engine::Component {
  VH_COMPONENT(CustomPageOpener)
 public:
  std::shared_ptr<CustomSession> session;
  engine::Ref<engine::GameObject> page;

 protected:
  void OnEnable() override;
};

}  // namespace content
