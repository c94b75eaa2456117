/*
 * Registers script commands that split a gesture or a run into single steps. The pointer commands
 * queue an event and then run a tick to let the engine take it in; press must come before move and
 * release, which read the held pointer back from the event system. A delayed dump works
 * differently: it leaves an observer on the engine that fires during whatever ticks later commands
 * run.
 */
#include "engine/runner/StepCommands.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// The mouse, as the other pointer commands use it.
constexpr int kPointer = 0;

// The whole text must be digits: "12x" stops short of the end, "" and "+5" do not parse, and a
// number too big for long long gives an error code. Each ends the script as a usage error, quoting
// at most 40 characters of the input.
long long ParseCount(const std::string& text, std::string_view what, long long most) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > most)
    ScenarioRunner::Usage(std::string(what) + " must be a whole number from 0 to " +
                          std::to_string(most) + ", got '" + text.substr(0, 40) + "'");
  return v;
}

// Prints the dump once, at the end of the first tick whose frame count reaches `frame`.
class DumpAtFrame : public TickObserver {
 public:
  // The engine is given this object's address, so the object must stay where it is; that is why
  // copying is deleted.
  DumpAtFrame(ScenarioRunner& runner, long long frame) : runner_(&runner), frame_(frame) {
    runner.engine().AddTickObserver(*this);
  }
  // Reaches the engine through the runner, so both must still exist when this runs.
  ~DumpAtFrame() override { runner_->engine().RemoveTickObserver(*this); }
  DumpAtFrame(const DumpAtFrame&) = delete;
  DumpAtFrame& operator=(const DumpAtFrame&) = delete;

  void OnTickEnd(Engine& engine) override {
    // A frame already passed when the command runs counts as reached, so the dump comes at the end
    // of the next tick.
    if (done_ || engine.time().frameCount < frame_) return;
    done_ = true;
    runner_->out() << runner_->Dump().dump(2) << std::endl;
  }

 private:
  ScenarioRunner* runner_;
  long long frame_;
  bool done_ = false;
};

}  // namespace

void AddStepCommands(ScenarioRunner& runner) {
  ScenarioRunner* r = &runner;
  runner.AddCommand("press", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 2) ScenarioRunner::Usage("usage: press TARGET");
    // A point of the world (@X,Y) takes whatever lies there, as a click on it does.
    Vec2 at;
    if (std::optional<Vec2> world = r->WorldPoint(a[1])) {
      at = *world;
    } else {
      GameObject& object = r->ResolveObject(a[1]);
      at = r->PointerPositionOf(object, a[1]);
      // Checked before anything is queued, so a covered object fails the script without a press.
      r->CheckReachable(object, at, a[1]);
    }
    r->engine().eventSystem().Queue({PointerInput::Type::Down, at, kPointer});
    r->RunTicks(1);
  });
  runner.AddCommand("move", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 2 && a.size() != 3) ScenarioRunner::Usage("usage: move TARGET [STEPS]");
    const PointerEventData* held = r->engine().eventSystem().pointer(kPointer);
    if (!held) ScenarioRunner::Fail("move: no pointer is pressed (use press first)");
    // Copied before the loop, so each step is measured from the same start while the held pointer
    // moves. The target is also worked out once, and is not followed if it moves.
    const Vec2 from = held->position;
    std::optional<Vec2> to = r->WorldPoint(a[1]);
    if (!to) to = r->PointerPositionOf(r->ResolveObject(a[1]), a[1]);
    const long long steps = a.size() == 3 ? ParseCount(a[2], "the step count", 600) : 8;
    for (long long i = 1; i <= steps; ++i) {
      // From x 100 to 300 in 4 steps, t is 0.25, 0.5, 0.75 and 1, giving 150, 200, 250 and 300.
      // With 0 steps the loop is skipped, so nothing is divided by zero and no tick runs.
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      r->engine().eventSystem().Queue(
          {PointerInput::Type::Move, from + (*to - from) * t, kPointer});
      r->RunTicks(1);
    }
  });
  runner.AddCommand("release", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 1) ScenarioRunner::Usage("usage: release");
    const PointerEventData* held = r->engine().eventSystem().pointer(kPointer);
    if (!held) ScenarioRunner::Fail("release: no pointer is pressed");
    r->engine().eventSystem().Queue({PointerInput::Type::Up, held->position, kPointer});
    r->RunTicks(1);
  });
  // A command must be copyable and a unique_ptr is not, hence the shared_ptr around it. It holds
  // one request: a second "dump at" replaces the first, even if that has not printed yet.
  auto armed = std::make_shared<std::unique_ptr<DumpAtFrame>>();
  runner.AddCommand("dump", [r, armed](const ScenarioRunner::Args& a) {
    if (a.size() == 1) {
      r->out() << r->Dump().dump(2) << "\n";
      return;
    }
    if (a.size() != 3 || a[1] != "at") ScenarioRunner::Usage("usage: dump | dump at FRAME");
    *armed = std::make_unique<DumpAtFrame>(*r, ParseCount(a[2], "the frame", 1LL << 40));
  });
  runner.AddCommand("sleep", [r](const ScenarioRunner::Args& a) {
    if (a.size() != 2) ScenarioRunner::Usage("usage: sleep SECONDS");
    const long long seconds = ParseCount(a[1], "the sleep", 3600);
    // Output so far is pushed out first, so a reader sees it before the pause and not after.
    r->out().flush();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
  });
  runner.AddCommand("echo", [r](const ScenarioRunner::Args& a) {
    std::string line;
    for (size_t i = 1; i < a.size(); ++i) line += (i > 1 ? " " : "") + a[i];
    r->out() << line << std::endl;
  });
}

}  // namespace engine
