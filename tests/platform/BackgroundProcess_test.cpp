/*
 * Runs real programs such as echo, sleep and head through a BackgroundProcess and checks what it
 * reports of their end. Start launches a program from an argument list, and Take hands over its
 * end once, or nothing while no end is waiting. The tests that pass true to the constructor call
 * Take straight after Start; the others poll through WaitFor or call Stop first.
 */
#include "platform/BackgroundProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vornhold::platform {
namespace {

// Polls every 20 ms until an end can be taken. It has no time limit, so a program that never ends
// hangs the test here.
BackgroundProcess::Ended WaitFor(BackgroundProcess& process) {
  for (;;) {
    if (std::optional<BackgroundProcess::Ended> ended = process.Take()) return *ended;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TEST(BackgroundProcess, ItsArgumentsReachTheProgramAsTheyAreAndItsOutputComesBack) {
  BackgroundProcess process;
  // No shell reads the arguments: the quotes and the semicolon are the program's to print.
  process.Start({"/bin/echo", "it's; $HOME `x`"});
  const BackgroundProcess::Ended ended = WaitFor(process);
  EXPECT_TRUE(ended.started);
  EXPECT_FALSE(ended.stopped);
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.output, "it's; $HOME `x`\n");
  EXPECT_FALSE(process.Take()) << "taken once";
}

TEST(BackgroundProcess, AProgramThatCannotStartSaysSo) {
  BackgroundProcess process(true);
  process.Start({"/nowhere/no-such-program"});
  const std::optional<BackgroundProcess::Ended> ended = process.Take();
  ASSERT_TRUE(ended);
  EXPECT_FALSE(ended->started);
  EXPECT_NE(ended->output.find("/nowhere/no-such-program"), std::string::npos) << ended->output;
}

TEST(BackgroundProcess, ARunIsStoppedByTheNextAndByTheEnd) {
  BackgroundProcess process;
  process.Start({"/bin/sleep", "30"});
  EXPECT_TRUE(process.running());
  // Start with no Stop in between replaces the sleep, so the first end WaitFor gets is already
  // echo's.
  process.Start({"/bin/echo", "second"});
  const BackgroundProcess::Ended ended = WaitFor(process);
  EXPECT_EQ(ended.output, "second\n") << "the first run's end is dropped with it";
  process.Start({"/bin/sleep", "30"});
  process.Stop();
  const std::optional<BackgroundProcess::Ended> stopped = process.Take();
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(stopped->stopped);
  EXPECT_FALSE(process.running());
}

TEST(BackgroundProcess, OutputPastItsBoundIsDropped) {
  BackgroundProcess process(true);
  // Three times the bound is written, so two thirds must be read and thrown away: if reading
  // stopped at the bound, head could block and never exit.
  process.Start(
      {"/bin/head", "-c", std::to_string(3 * BackgroundProcess::kMaxOutputBytes), "/dev/zero"});
  const std::optional<BackgroundProcess::Ended> ended = process.Take();
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->exitCode, 0) << "the program was not held up";
  EXPECT_EQ(ended->output.size(), BackgroundProcess::kMaxOutputBytes);
}

}  // namespace
}  // namespace vornhold::platform
