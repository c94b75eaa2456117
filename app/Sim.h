#pragma once

namespace vornhold::sim {

// `vornhold sim ...`: plays levels headless through the player's input paths
// and prints one JSON line per run (or a table). `argv[0]` is "sim".
//
//   sim --level N --grade G [--plan FILE|auto|none] [--loadout 1a000] [--seed N]
//   sim --all [--plan auto|none] [--table] [--loadout ...] [--seed N]
//   sim --campaign ...   (a new player's whole game: app/SimCampaign.h)
//
// The plan file format is documented in app/SimPlan.h. The built-in player
// (app/AutoStrategy.h) writes each of its moves to stderr when the
// environment variable VH_SIM_TRACE is set.
//
// Returns the process exit code: 0 when every run finished, 2 for bad
// arguments or data.
int RunSim(int argc, char** argv);

}  // namespace vornhold::sim
