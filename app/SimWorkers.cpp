#include "app/SimWorkers.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace vornhold::sim {

namespace {

constexpr int kMostHelpers = 3;

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // MSG_NOSIGNAL: a helper gone is an error to handle, not a signal that ends the game.
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::read(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A message is its length (8 bytes, this machine's order: both ends are this program) and
// its bytes.
bool Send(int fd, const std::string& message) {
  const uint64_t size = message.size();
  return WriteAll(fd, reinterpret_cast<const char*>(&size), sizeof size) &&
         WriteAll(fd, message.data(), message.size());
}

bool Receive(int fd, std::string& message) {
  uint64_t size = 0;
  if (!ReadAll(fd, reinterpret_cast<char*>(&size), sizeof size)) return false;
  message.assign(size, '\0');
  return ReadAll(fd, message.data(), message.size());
}

[[noreturn]] void ServeJobs(int fd, const Workers::Work& work) {
  std::string job;
  while (Receive(fd, job)) {
    std::string answer;
    try {
      answer = work(job);
    } catch (const std::exception&) {
      // The main process runs the job again itself and reports what goes wrong.
      std::_Exit(2);
    }
    if (!Send(fd, answer)) break;
  }
  std::fflush(nullptr);
  std::_Exit(0);  // nothing of the main process's to tear down here
}

}  // namespace

int Workers::Suggested() {
  if (const char* forced = std::getenv("VH_SIM_WORKERS"))
    return std::clamp(std::atoi(forced), 0, 8);
#ifdef __EMSCRIPTEN__
  return 0;  // a page has one process and no others to start
#else
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return std::clamp(cpus - 1, 0, kMostHelpers);
#endif
}

Workers::Workers(int count, Work work) {
  // Buffered output would otherwise be written again by each copy.
  std::cout.flush();
  std::fflush(nullptr);
  for (int i = 0; i < count; ++i) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) break;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(pair[0]);
      ::close(pair[1]);
      break;
    }
    if (pid == 0) {
      ::close(pair[0]);
      for (const Helper& h : helpers_) ::close(h.socket);
      ServeJobs(pair[1], work);
    }
    ::close(pair[1]);
    helpers_.push_back({pid, pair[0], {}});
  }
}

Workers::~Workers() {
  for (Helper& h : helpers_) {
    // An idle helper sees the end and leaves; one still busy (the pool given up early) is
    // stopped.
    if (!h.jobs.empty() && h.pid > 0) ::kill(h.pid, SIGKILL);
    if (h.socket >= 0) ::close(h.socket);
    if (h.pid > 0) ::waitpid(h.pid, nullptr, 0);
  }
}

bool Workers::canTake() const {
  return std::any_of(helpers_.begin(), helpers_.end(),
                     [](const Helper& h) { return h.socket >= 0 && h.jobs.size() < kQueued; });
}

int Workers::busy() const {
  return static_cast<int>(std::count_if(helpers_.begin(), helpers_.end(),
                                        [](const Helper& h) { return !h.jobs.empty(); }));
}

void Workers::Lose(Helper& h) {
  for (auto& job : h.jobs) lost_.push_back(std::move(job));
  h.jobs.clear();
  ::close(h.socket);
  h.socket = -1;
}

bool Workers::Give(int tag, const std::string& job) {
  for (;;) {
    Helper* least = nullptr;
    for (Helper& h : helpers_)
      if (h.socket >= 0 && h.jobs.size() < kQueued &&
          (!least || h.jobs.size() < least->jobs.size()))
        least = &h;
    if (!least) return false;
    least->jobs.push_back({tag, job});
    if (Send(least->socket, job)) return true;
    Lose(*least);
  }
}

std::vector<std::pair<int, std::string>> Workers::Collect(bool wait) {
  std::vector<std::pair<int, std::string>> answers;
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<Helper*> of;
    for (Helper& h : helpers_)
      if (!h.jobs.empty()) {
        fds.push_back({h.socket, POLLIN, 0});
        of.push_back(&h);
      }
    if (fds.empty()) return answers;
    const int ready = ::poll(fds.data(), fds.size(), wait && answers.empty() ? -1 : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return answers;
    for (size_t i = 0; i < fds.size(); ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Helper& h = *of[i];
      std::string answer;
      if (!Receive(h.socket, answer)) {
        Lose(h);
        continue;
      }
      answers.push_back({h.jobs.front().first, std::move(answer)});
      h.jobs.pop_front();
    }
    if (!answers.empty() || !wait) return answers;
  }
}

std::vector<std::pair<int, std::string>> Workers::TakeLost() {
  std::vector<std::pair<int, std::string>> out;
  out.swap(lost_);
  return out;
}

}  // namespace vornhold::sim
