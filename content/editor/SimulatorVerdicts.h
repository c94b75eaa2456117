#pragma once

#include <filesystem>

#include "content/editor/Verdict.h"
#include "platform/BackgroundProcess.h"

namespace content {

// The verdict of a level file from `vornhold sim --level-file FILE`, run as a
// process of its own beside the game: the simulator plays whole battles in an
// engine of its own, and the engine's object table and the game's instances
// belong to the main thread, so a second engine cannot run in a thread of
// this one. `executable` is the game's own program.
class SimulatorVerdicts : public VerdictRunner {
 public:
  SimulatorVerdicts(std::filesystem::path executable, std::filesystem::path dataDir,
                    bool waitForIt = false)
      : executable_(std::move(executable)), dataDir_(std::move(dataDir)), process_(waitForIt) {}

  void Start(const std::filesystem::path& file) override;
  bool running() const override { return process_.running(); }
  std::optional<Outcome> Take() override;

 private:
  std::filesystem::path executable_, dataDir_;
  vornhold::platform::BackgroundProcess process_;
};

}  // namespace content
