// Replays the seed corpus and every crash input found so far through the fuzz entry points:
// no fuzzing, just each kept input once, so a fault the fuzzer found stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(VH_SOURCE_DIR) / "tests" / "fuzz";

std::vector<fs::path> Inputs(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(dir, missing))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

TEST(FuzzCorpus, EveryKeptInputRunsCleanly) {
  for (const fuzz::Target& target : fuzz::kTargets) {
    size_t replayed = 0;
    for (const char* kind : {"corpus", "crashes"}) {
      for (const fs::path& file : Inputs(kFuzzDir / kind / target.name)) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        ++replayed;
      }
    }
    EXPECT_GT(replayed, 0u) << "no seed corpus for " << target.name;
  }
}

}  // namespace
