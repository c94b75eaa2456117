#pragma once

namespace engine {
class ProgressStore;
}

// The fixed sets of values the game writes into the progress store. None of
// these save: the flush belongs to the caller, who knows whether its moment is
// a flush point (the first run, the shop's first start and the reset are).
namespace vornhold {

// "Music", "Sound", "Grid", "Vibrate" 1, "FirstOnApp" 1, "NumberGun" "10000",
// "Money" 500, in that order.
void WriteFirstRunValues(engine::ProgressStore& store);

// The ten star keys 0.0, every damage and rate factor 1.0, "Gems" 0.
void WriteShopInitialValues(engine::ProgressStore& store);

// A damage or rate factor reads 0.0 only when the shop never set it up, as
// in stores saved before the menu wrote the shop's values: such a factor
// would leave the kind's towers harmless (damage 0) or firing every frame
// (interval 0). Each one is restored to the value its kind's stars give.
// Returns whether anything was written.
bool RepairShopFactors(engine::ProgressStore& store);

// "Music", "Sound", "Grid", "Vibrate" 1.
void WriteSettingsDefaults(engine::ProgressStore& store);

// Clears the store, writes the first-run values and then the shop's initial
// values. The running tutorial counter still says the shop was set up, so the
// shop would not write its values again before the next launch; writing them
// here keeps every damage and rate factor at 1.0 instead of 0.0 in the
// meantime. "TutNum" stays missing, so the next launch sets the shop up again
// with the same values.
void WriteResetValues(engine::ProgressStore& store);

}  // namespace vornhold
