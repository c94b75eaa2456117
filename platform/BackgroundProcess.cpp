/*
 * Runs one child program at a time and collects its output on a waiter thread. Start launches the
 * child, Wait reads and reaps it, and Take hands over the result once; a failure to start arrives
 * through Take as well. The mutex guards the state that the caller and the waiter share.
 */
#include "platform/BackgroundProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
extern char** environ;
#endif

namespace vornhold::platform {

BackgroundProcess::~BackgroundProcess() {
  Stop();
}

void BackgroundProcess::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_ && child_ > 0) {
      stopping_ = true;
      ::kill(child_, SIGKILL);
    }
  }
  // Joined with the mutex released, as Wait needs it to record the result; holding it here would
  // deadlock.
  if (waiter_.joinable()) waiter_.join();
}

void BackgroundProcess::Start(std::vector<std::string> arguments) {
  // Also joins the previous waiter: assigning to a thread that is still joinable ends the whole
  // process.
  Stop();
  const auto refuse = [this](std::string why) {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = Ended{false, false, -1, std::move(why)};
  };
#ifdef __EMSCRIPTEN__
  (void)arguments;
  refuse("a page in a browser cannot start programs");
#else
  if (arguments.empty()) return refuse("no program to start");
  int pipeEnds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made on 1 and 2 do
  // not carry the flag and stay open.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return refuse(std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  // Does not search PATH, so the first argument must be a path to the program. Errors come back as
  // the return value, not in errno.
  const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    return refuse(arguments[0] + ": " + std::strerror(spawned));
  }
  {
    // Set before the waiter starts, or a program that ends at once could have its result wiped by
    // the reset.
    std::lock_guard<std::mutex> lock(mutex_);
    child_ = child;
    running_ = true;
    stopping_ = false;
    ended_.reset();
  }
  waiter_ = std::thread([this, child, output = pipeEnds[0]] { Wait(child, output); });
  if (waitForIt_) waiter_.join();
#endif
}

// Reads to the end of the output before reaping: waiting first could hang on a child that is
// blocked on a full pipe.
void BackgroundProcess::Wait(pid_t child, int output) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(output, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    // Past the bound the output is read on and dropped, so the program is never held up.
    if (text.size() < kMaxOutputBytes)
      text.append(buffer, std::min(static_cast<size_t>(got), kMaxOutputBytes - text.size()));
  }
  ::close(output);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  std::lock_guard<std::mutex> lock(mutex_);
  Ended ended;
  ended.stopped = stopping_ || WIFSIGNALED(status);
  // An exit with 3 gives 3; death by a signal gives -1 and counts as stopped, whoever sent it.
  ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ended.output = std::move(text);
  running_ = false;
  child_ = -1;
  ended_ = std::move(ended);
}

bool BackgroundProcess::running() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_;
}

std::optional<BackgroundProcess::Ended> BackgroundProcess::Take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<Ended> out = std::move(ended_);
  // A moved-from optional still counts as filled, so without this a second Take would return an
  // empty shell.
  ended_.reset();
  return out;
}

}  // namespace vornhold::platform
