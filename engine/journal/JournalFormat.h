#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

// An input journal: what a run of the engine needs to play the same ticks again. It is a text
// file of lines, each ending in a tab and the CRC-32 of what comes before it:
//
//   H {header}              first: whatever the recorder wrote at the start (JSON)
//   I TICK TOKEN...         the input of one tick, in the order it reached the engine
//   T TICK                  a mark: every tick up to this one has run
//   O TICK {outcome}        the recorder's verdict, reached in that tick (JSON)
//   X TICK                  last: the recording ended with this tick
//
// Ticks count from 0, the first tick after the recording began. Tokens of an input line, in the
// order the engine takes them: "S1280x720" the window changed size; "Bescape" the back key was
// raised; "K+space" / "K-space" a key or controller button went down / up; "Apad:leftx,0.5" a
// stick or trigger moved; "D<x>,<y>,<id>", "M<x>,<y>,<id>", "U<x>,<y>,<id>" a pointer down,
// move or up; "W<x>,<y>,<id>,<dx>,<dy>" a wheel. Numbers are written so that they read back to
// the same float.
namespace engine::journal {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// What reached the engine in one tick.
struct TickInput {
  int64_t tick = 0;
  std::optional<WindowSize> window;  // applied before the tick's events
  std::vector<Key> backKeys;
  std::vector<KeyInput> keys;
  std::vector<AxisInput> axes;
  std::vector<PointerInput> pointers;
  bool empty() const {
    return !window && backKeys.empty() && keys.empty() && axes.empty() && pointers.empty();
  }
};

struct Journal {
  nlohmann::json header;
  std::vector<TickInput> inputs;  // ticks with input, in order
  int64_t lastTick = -1;          // the last tick known to have run; -1 before the first
  std::optional<nlohmann::json> outcome;
  int64_t outcomeTick = -1;
  bool ended = false;  // the recording was closed: nothing may follow
};

std::string HeaderLine(const nlohmann::json& header);
std::string InputLine(const TickInput& input);
std::string MarkLine(int64_t tick);
std::string OutcomeLine(int64_t tick, const nlohmann::json& outcome);
std::string EndLine(int64_t tick);

struct ReadResult {
  Journal journal;
  // Bytes of the leading run of whole, checked lines: what a writer may append after.
  size_t goodBytes = 0;
  // Empty when every line was whole and in order; otherwise what was wrong and where.
  std::string problem;
  // The only bad line was the last one: a write cut short by a crash. Everything before it
  // stands; the line itself is never trusted.
  bool tornTail = false;
};

// Reads a journal up to its first bad line. A header is required; a file without one has
// `problem` set and an empty journal.
ReadResult ReadJournal(std::string_view text);

// CRC-32 (the polynomial of zip and PNG) of `data`.
uint32_t Crc32(std::string_view data);

// The back key's name in a journal, and back.
std::string_view KeyName(Key key);
std::optional<Key> KeyByName(std::string_view name);
// What a stick or trigger may be called: lower case letters, digits and ':'.
bool IsAxisName(std::string_view name);

}  // namespace engine::journal
