#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One entry point per parser of outside input. Each takes arbitrary bytes and must return
// without crashing, hanging, leaking or tripping a sanitizer, whatever the bytes are. libFuzzer
// drives them through FuzzEntry.cc (make fuzz); the corpus replay test drives them with the seed
// corpus and every crash input kept under tests/fuzz/crashes/ (make test).
namespace fuzz {

int FuzzStore(const uint8_t* data, size_t size);
int FuzzLevel(const uint8_t* data, size_t size);
int FuzzEnemies(const uint8_t* data, size_t size);
int FuzzTowers(const uint8_t* data, size_t size);
int FuzzSettings(const uint8_t* data, size_t size);
int FuzzScript(const uint8_t* data, size_t size);
// A store (a store file, or records of the game's keys and values) played through the title,
// the map, the shop and a level.
int FuzzProgress(const uint8_t* data, size_t size);
// A level journal or a shared replay, read and played into level 1.
int FuzzJournal(const uint8_t* data, size_t size);
// A compiled catalogue (.mo) as share/locale holds it, read and asked for words and plural
// forms.
int FuzzCatalogue(const uint8_t* data, size_t size);

struct Target {
  std::string_view name;  // the folder under tests/fuzz/corpus and tests/fuzz/crashes
  int (*run)(const uint8_t*, size_t);
};

inline constexpr Target kTargets[] = {
    {"store", FuzzStore},       {"level", FuzzLevel},       {"enemies", FuzzEnemies},
    {"towers", FuzzTowers},     {"settings", FuzzSettings}, {"script", FuzzScript},
    {"progress", FuzzProgress}, {"journal", FuzzJournal},   {"catalogue", FuzzCatalogue},
};

}  // namespace fuzz
