#pragma once

#include <string>
#include <string_view>

#include "engine/store/ProgressStore.h"

// The progress file, format 1: a JSON object a player can read and edit by hand,
//
//   {
//     "format": 1,
//     "ints": { "Money": 500 },
//     "floats": { "Machine1Damage": 1.25 },
//     "strings": { "NumberGun": "10000" }
//   }
//
// Keys sort by bytes within each section, and a key appears in one section only. A float is
// written as the shortest decimal that reads back to the same float; a float that is not finite
// (JSON has no number for it) is written as a string of its IEEE bits, "0x7f800000".
namespace engine {

inline constexpr int kStoreFormat = 1;

// Fails only for a string that is not valid UTF-8, which JSON cannot carry.
bool EncodeStore(const ProgressStore::EntryMap& entries, std::string& text, std::string& error);

// Accepts exactly what EncodeStore writes (sections may be missing, a float may be written as an
// integer). Anything else fails with `error` naming the first offending part; `entries` is then
// left empty.
bool DecodeStore(std::string_view text, ProgressStore::EntryMap& entries, std::string& error);

// Whether `text` that DecodeStore refused may be a progress file all the same (damaged, cut
// short, written by another format), rather than some other file: empty, or text that leads
// with "{" and does not parse, or JSON whose object names "format" and holds the store's members
// only. A player's notes or package.json are not.
bool LooksLikeAStore(std::string_view text);

}  // namespace engine
