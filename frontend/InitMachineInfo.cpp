/*
 * Prepares the shop values in the store when the scene starts, and saves only after writing
 * initial values or when the repair reports true.
 */
#include "frontend/InitMachineInfo.h"

#include "core/ProgressDefaults.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "services/DataManager.h"

namespace vornhold {

void InitMachineInfo::Start() {
  engine::ProgressStore& store = engine().store();
  DataManager* data = DataManager::Instance();
  // Without a DataManager the counter cannot be read, so the repair branch runs and no initial
  // values are written over existing progress.
  if (data && data->CheckTutorial() == 0) {
    WriteShopInitialValues(store);
    store.Save();
  } else if (RepairShopFactors(store)) {
    store.Save();
  }
}

}  // namespace vornhold
