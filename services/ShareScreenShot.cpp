/*
 * Copies three stored counters into strings, then captures the screen in a coroutine and passes
 * picture and text to the share sheet. ButtonShare() fills the strings before it starts
 * TakeSSAndShare(), because ShareText() reads those fields and not the store. A failed picture
 * doesn't stop the share: an empty file path marks it, and the text goes on its own.
 */
#include "services/ShareScreenShot.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/DataDir.h"
#include "engine/store/ProgressStore.h"
#include "platform/ShareSheet.h"

namespace vornhold {

void ShareScreenShot::ButtonShare() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->CameraCapture();
  const engine::ProgressStore& store = engine().store();
  shareLevelUnlock = std::to_string(store.GetInt(keys::kCountLevelPass));
  shareVictoryTimes = std::to_string(store.GetInt(keys::kVictoryTimes));
  shareTotalCoins = std::to_string(store.GetInt(keys::kMoney));
  StartCoroutine(TakeSSAndShare());
}

std::string ShareScreenShot::ShareText() const {
  // With 3, 2 and 150 the statistics read "3 |Victory Times: 2|My Total Coins|150 Link Download:",
  // and an empty URLShare ends the text there.
  return "Vornhold -Survival war between humans and monsters  |Total Level Unlock: " +
         shareLevelUnlock + " |Victory Times: " + shareVictoryTimes + "|My Total Coins|" +
         shareTotalCoins + " Link Download:" + URLShare;
}

engine::Routine ShareScreenShot::TakeSSAndShare() {
  // The capture must hold the frame as drawn, so it waits for the frame's end.
  co_await engine::EndOfFrame{};
  platform::ShareRequest request;
  request.file = engine::CacheDirectory() / kFileName;
  request.subject = subject;
  request.text = ShareText();
  if (auto* capture = engine().service<engine::ScreenCapture>()) {
    if (capture->Capture(request.preview)) {
      // The cache folder is made by the first file that goes there.
      std::error_code ignored;
      // An error here needs no handling of its own: if the folder is missing, the write below
      // fails and clears the path.
      std::filesystem::create_directories(request.file.parent_path(), ignored);
      if (!capture->WritePng(request.preview, request.file)) request.file.clear();
    } else {
      spdlog::warn("nothing has been drawn to share; the text goes without a picture");
      request.file.clear();
    }
  } else {
    request.file.clear();
  }
  // Without a share service the request is dropped; otherwise it is moved away, so nothing may
  // read it afterwards.
  if (auto* sheet = engine().service<platform::ShareSheet>()) sheet->Share(std::move(request));
}

void ShareScreenShot::Inspect(engine::Inspector& in) {
  in("shareLevelUnlock", shareLevelUnlock);
  in("shareVictoryTimes", shareVictoryTimes);
  in("shareTotalCoins", shareTotalCoins);
  in("subject", subject);
  in("URLShare", URLShare);
}

}  // namespace vornhold
