#pragma once

#include <algorithm>
#include <thread>

namespace engine {

// Whether this build can start threads. The browser build runs on the page's one thread unless
// it is compiled for shared memory; work meant for helpers then runs on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// Threads to share a batch of work among, the caller's included: the machine's cores, 1 to
// `limit`, and 1 where no thread can be started.
inline unsigned WorkerThreads(unsigned limit) {
  if constexpr (kThreadsAvailable)
    return std::clamp(std::thread::hardware_concurrency(), 1u, limit);
  else
    return 1;
}

}  // namespace engine
