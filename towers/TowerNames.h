#pragma once

#include <cstdint>

#include "engine/locale/Message.h"

namespace vornhold {

// What the game calls each tower kind (1 to 10): the short name the cards
// and the palette carry ("MACHINE"), the tower panel's full one ("MACHINE
// TOWER"; kind 0 is the electric tower the Voltage tower builds), and a line
// of what it does. Nothing for a kind outside them.
engine::Message TowerKindName(int32_t kind);
engine::Message TowerKindTitle(int32_t kind);
engine::Message TowerKindDoes(int32_t kind);

}  // namespace vornhold
