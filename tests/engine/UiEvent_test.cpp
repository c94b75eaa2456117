/*
 * Checks that an event calls its listeners in the order they were added and hands each the
 * arguments, and that adding or removing listeners from inside a call takes effect at the next
 * call.
 */
#include "engine/ui/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(UiEvent, ListenersRunInOrderWithTheArguments) {
  Event<int, std::string> event;
  std::vector<std::string> calls;
  event.AddListener([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
  event.AddListener([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Invoke(1, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(UiEvent, ChangesDuringAnInvokeApplyFromTheNextOne) {
  Event<> event;
  std::vector<std::string> calls;
  // The listener captures the event itself, so it can change the list while that list is being
  // run.
  event.AddListener([&] {
    calls.push_back("first");
    event.AddListener([&] { calls.push_back("added"); });
  });
  event.AddListener([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // "first" runs again here and adds a second "added", so one more Invoke would log "added" twice.
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));

  Event<> clearing;
  int later = 0;
  clearing.AddListener([&] { clearing.RemoveAllListeners(); });
  clearing.AddListener([&] { ++later; });
  clearing.Invoke();
  EXPECT_EQ(later, 1);  // the running call keeps its list
  clearing.Invoke();
  EXPECT_EQ(later, 1);
  EXPECT_EQ(clearing.listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
