#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// One simulated level through the game binary, without the wall-clock time.
nlohmann::json Simulate(const std::string& args) {
  const std::string command = std::string(VH_BINARY) + " sim " + args;
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  if (pipe) pclose(pipe);
  nlohmann::json line = nlohmann::json::parse(out);
  line.erase("wallSeconds");
  return line;
}

// A run is reproducible bit for bit from its seed: the same level twice gives
// the same world, and the recorded outcome only moves when the game itself
// changes (then update the record below on purpose, with the balance table).
TEST(Determinism, ASeededLevelPlaysOutTheSameEveryTime) {
  const std::string args = "--level 3 --grade 3 --seed 3";
  const nlohmann::json first = Simulate(args);
  EXPECT_EQ(Simulate(args), first);
  const nlohmann::json recorded = nlohmann::json::parse(
      R"({"level":3,"grade":3,"loadout":"14789","result":"won","health":8,"kills":244,)"
      R"("score":4929,"money":141,"spent":{"1":70,"4":990,"7":150,"8":115,"9":1150},)"
      R"("gameSeconds":274.2000143006444,"frames":16452})");
  EXPECT_EQ(first, recorded);
}

}  // namespace
