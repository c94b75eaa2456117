#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace content::audio {

// A triad voiced around middle C (close to its neighbours, so changes move
// little) and its bass root in the second octave.
struct Chord {
  int root;
  std::array<int, 3> notes;

  static Chord Named(std::string_view name) {
    struct Entry {
      std::string_view name;
      Chord chord;
    };
    static constexpr Entry kChords[] = {
        {"C", {36, {60, 64, 67}}},  {"Am", {33, {57, 60, 64}}}, {"F", {41, {57, 60, 65}}},
        {"G", {43, {55, 59, 62}}},  {"Em", {40, {55, 59, 64}}}, {"E", {40, {56, 59, 64}}},
        {"Dm", {38, {57, 62, 65}}},
    };
    for (const Entry& entry : kChords) {
      if (entry.name == name) return entry.chord;
    }
    throw std::invalid_argument("unknown chord '" + std::string(name) + "'");
  }
};

}  // namespace content::audio
