#pragma once

// The coroutine types the routines are written with. libc++ 13 (the browser build's) has them
// only in their experimental form, under std::experimental; clang accepts either for co_await.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
template <typename Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace engine
#else
#include <experimental/coroutine>
namespace engine {
template <typename Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace engine
#endif
