/*
 * Maps a tower's kind number to the words a player reads, through three separate switches for the
 * short name, the full title and the line on its effect. The switches share no table, so a new
 * kind needs a case in each one, and a number without a case gives an empty message.
 */
#include "towers/TowerNames.h"

namespace vornhold {

engine::Message TowerKindName(int32_t kind) {
  switch (kind) {
    case 1:
      return engine::Tr("MACHINE");
    case 2:
      return engine::Tr("ICE");
    case 3:
      return engine::Tr("LASER");
    case 4:
      return engine::Tr("VOLTAGE");
    case 5:
      return engine::Tr("REAPER");
    case 6:
      return engine::Tr("TOXIC");
    case 7:
      return engine::Tr("CANON");
    case 8:
      return engine::Tr("TOBBER");
    case 9:
      return engine::Tr("TESLA");
    case 10:
      return engine::Tr("MISSION");
    default:
      return {};
  }
}

// Each title is a whole message, not the short name with a word added, so a translation can choose
// its own word order. Case 0 is needed because TowerPanelInfo passes the catalog's kind straight
// in.
engine::Message TowerKindTitle(int32_t kind) {
  switch (kind) {
    case 0:
      return engine::Tr("ELECTRIC TOWER");
    case 1:
      return engine::Tr("MACHINE TOWER");
    case 2:
      return engine::Tr("ICE TOWER");
    case 3:
      return engine::Tr("LASER TOWER");
    case 4:
      return engine::Tr("VOLTAGE TOWER");
    case 5:
      return engine::Tr("REAPER TOWER");
    case 6:
      return engine::Tr("TOXIC TOWER");
    case 7:
      return engine::Tr("CANON TOWER");
    case 8:
      return engine::Tr("TOBBER TOWER");
    case 9:
      return engine::Tr("TESLA TOWER");
    case 10:
      return engine::Tr("MISSION TOWER");
    default:
      return {};
  }
}

// Kind 0 has a title but no line here, so a caller must cope with an empty message for it.
engine::Message TowerKindDoes(int32_t kind) {
  switch (kind) {
    case 1:
      return engine::Tr("fast single shots");
    case 2:
      return engine::Tr("slows all in range");
    case 3:
      return engine::Tr("strong single shots");
    case 4:
      return engine::Tr("shocks all in range");
    case 5:
      return engine::Tr("heavy long shots");
    case 6:
      return engine::Tr("poisons and slows");
    case 7:
      return engine::Tr("hits all in a blast");
    case 8:
      return engine::Tr("hard rapid shots");
    case 9:
      return engine::Tr("zaps all in range");
    case 10:
      return engine::Tr("missiles hit crowds");
    default:
      return {};
  }
}

}  // namespace vornhold
