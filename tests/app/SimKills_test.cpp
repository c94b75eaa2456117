#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json Simulate(const std::string& args) {
  const std::string command = std::string(VH_BINARY) + " sim " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  if (pipe) pclose(pipe);
  return nlohmann::json::parse(out);
}

// Level 1 at Easy sends 96 enemies, none of them splitting; the built-in
// player holds the base at full health, so every enemy is killed, and each
// kill is counted once whatever the seed (bullets and pulses often strike an
// enemy again in the frame it dies).
TEST(SimKills, EveryEnemyOfLevelOneIsCountedOnce) {
  for (int seed : {1, 2, 3, 4}) {
    const nlohmann::json run = Simulate("--level 1 --grade 1 --seed " + std::to_string(seed));
    EXPECT_EQ(run["result"], "won") << seed;
    EXPECT_EQ(run["health"], 20) << seed;
    EXPECT_EQ(run["kills"], 96) << seed;
  }
}

}  // namespace
