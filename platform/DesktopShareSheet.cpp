#include "platform/DesktopShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include <spdlog/spdlog.h>

#include "platform/ShareCard.h"

// POSIX leaves this declaration to the program; it hands the game's environment on to the spawned
// process.
extern char** environ;

namespace vornhold::platform {

void DesktopShareSheet::Share(ShareRequest request) {
  const std::filesystem::path folder = request.file.parent_path();
  ShareCard::Show(*engine_, request,
                  {"OpenFolder", engine::Tr("Open folder"), [folder] { OpenFolder(folder); }});
}

// True means only that xdg-open started; its exit status is not looked at.
bool OpenFolder(const std::filesystem::path& folder) {
  const std::string path = folder.string();
  char program[] = "xdg-open";
  // The argument array wants writable characters, so the path is copied and the program name is a
  // local array rather than a literal.
  std::string argument = path;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  // The program is looked up on PATH. Failure comes back as the return value, not through errno.
  const int error = ::posix_spawnp(&child, program, nullptr, nullptr, argv, environ);
  if (error != 0) {
    spdlog::warn("cannot open the folder {}: xdg-open did not start", path);
    return false;
  }
  // xdg-open may wait on the file manager; it is reaped off the main thread
  // so the frame goes on and no zombie is left behind.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace vornhold::platform
