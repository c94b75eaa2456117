#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

// Hands memory freed into malloc's arenas back to the system, which glibc otherwise keeps for
// later. Nothing to do elsewhere: a WebAssembly heap never shrinks.
inline void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
