// The progress file's text made from a store and read back, at a real store's size (a few dozen
// keys) and at sizes only a script or an edited file reaches. A save runs on the main thread, so
// its cost must grow with the keys no faster than their sorting does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/ProgressStore.h"
#include "engine/store/StoreFormat.h"

namespace {

// `keys` entries shaped like the game's own: counters, factors and a few strings, in thirds.
engine::ProgressStore::EntryMap Entries(int64_t keys) {
  engine::ProgressStore::EntryMap entries;
  for (int64_t i = 0; i < keys; ++i) {
    engine::ProgressStore::Value value;
    value.kind = static_cast<engine::ProgressStore::Kind>(i % 3);
    value.i = static_cast<int32_t>(i);
    value.f = 1.25f + static_cast<float>(i % 7);
    value.s = "10000";
    entries.emplace("Key" + std::to_string(i * 7919 % keys), std::move(value));
  }
  return entries;
}

void Encode(benchmark::State& state) {
  const auto entries = Entries(state.range(0));
  std::string text, error;
  for (auto _ : state) {
    engine::EncodeStore(entries, text, error);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void Decode(benchmark::State& state) {
  std::string text, error;
  engine::EncodeStore(Entries(state.range(0)), text, error);
  engine::ProgressStore::EntryMap entries;
  for (auto _ : state) {
    engine::DecodeStore(text, entries, error);
    benchmark::DoNotOptimize(entries.size());
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(Encode)
    ->RangeMultiplier(10)
    ->Range(50, 50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(Decode)
    ->RangeMultiplier(10)
    ->Range(50, 50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
