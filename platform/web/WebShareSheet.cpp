/*
 * Offers the picture to the browser's own share function first and falls back to the in-game card
 * when that cannot be used. Both JavaScript functions read the picture by its path and return
 * false if the read fails.
 */
#include "platform/web/WebShareSheet.h"

#include <emscripten.h>
#include <spdlog/spdlog.h>

#include "platform/ShareCard.h"

// The picture is read from the page's file system (MEMFS) when it is handed over.
// clang-format off
EM_JS(int, vh_share_native, (const char* path, const char* subject, const char* text), {
  if (typeof navigator.share !== "function" || typeof navigator.canShare !== "function") return false;
  const name = UTF8ToString(path);
  let file;
  try {
    // The receiver sees the bare file name: "/a/b/card.png" is offered as "card.png".
    file = new File([FS.readFile(name)], name.split("/").pop(), {type: "image/png"});
  } catch (e) {
    return false;
  }
  const data = {files: [file], title: UTF8ToString(subject), text: UTF8ToString(text)};
  if (!navigator.canShare(data)) return false;
  navigator.share(data).catch((e) => console.log("share: " + e.name));
  return true;
});

// Saves the picture by clicking a temporary link to a blob address. That address is released after
// 60 seconds, not at once, so the download has time to start.
EM_JS(int, vh_download, (const char* path), {
  const name = UTF8ToString(path);
  let bytes;
  try {
    bytes = FS.readFile(name);
  } catch (e) {
    return false;
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
  link.download = name.split("/").pop();
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  return true;
});

// clang-format on

namespace vornhold::platform {

void WebShareSheet::Share(ShareRequest request) {
  // Nonzero means the share was started; if the player then dismisses it, that is logged and no
  // card appears.
  if (vh_share_native(request.file.c_str(), request.subject.c_str(), request.text.c_str()) != 0)
    return;
  // The path is copied into the button's callback, which reads the file at the click, after this
  // request is gone.
  const std::string file = request.file.string();
  ShareCard::Show(*engine_, request, {"Download", engine::Tr("Download"), [file] {
                                        if (vh_download(file.c_str()) == 0)
                                          spdlog::warn("the picture {} could not be read", file);
                                      }});
}

}  // namespace vornhold::platform
