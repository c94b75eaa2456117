#include "engine/store/StoreFormat.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BitCast.h"
#include "engine/core/JsonText.h"

namespace engine {
namespace {

// 32-bit float numbers so they print as the shortest text that reads back to the same float and
// parse straight to a float (through a double a decimal can round twice). Objects are sorted
// maps: the parser puts each member into them in log n, where an insertion-ordered object looks
// every member up in a list.
using StoreJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

using Kind = ProgressStore::Kind;
using Value = ProgressStore::Value;

// Indexed by the numeric value of Kind, when encoding and decoding alike, so the order must match
// Int, Float, String in the enum; reordering one alone would file values under the wrong kind.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

std::string FloatBits(float value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08" PRIx32, BitCast<std::uint32_t>(value));
  return buffer;
}

bool ParseFloatBits(const std::string& text, float& value) {
  if (text.size() != 10 || text[0] != '0' || text[1] != 'x') return false;
  std::uint32_t bits = 0;
  for (size_t at = 2; at < text.size(); ++at) {
    const char c = text[at];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    bits = bits << 4 | static_cast<std::uint32_t>(digit);
  }
  value = BitCast<float>(bits);
  return true;
}

bool DecodeValue(Kind kind, const StoreJson& json, Value& value) {
  value.kind = kind;
  switch (kind) {
    case Kind::Int:
      // The unsigned test must come first, because is_number_integer() is true for unsigned
      // numbers too, and a huge one read as int64 would wrap to a negative. 3000000000 is above
      // 2147483647 and fails here.
      if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        value.i = static_cast<int32_t>(n);
        return true;
      }
      if (json.is_number_integer()) {
        const auto n = json.get<std::int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
          return false;
        }
        value.i = static_cast<int32_t>(n);
        return true;
      }
      return false;
    case Kind::Float:
      if (json.is_number()) {
        value.f = json.get<float>();
        return true;
      }
      return json.is_string() && ParseFloatBits(json.get_ref<const std::string&>(), value.f);
    case Kind::String:
      if (!json.is_string()) return false;
      value.s = json.get<std::string>();
      return true;
  }
  return false;
}

const char* Expected(Kind kind) {
  switch (kind) {
    case Kind::Int:
      return "an integer in 32-bit range";
    case Kind::Float:
      return "a number or IEEE bits like \"0x7f800000\"";
    case Kind::String:
      return "a string";
  }
  return "";
}

bool Decode(const StoreJson& root, ProgressStore::EntryMap& entries, std::string& error) {
  if (!root.is_object()) {
    error = "expected a JSON object at the top";
    return false;
  }
  const auto format = root.find("format");
  if (format == root.end()) {
    error = "no \"format\" member";
    return false;
  }
  // A format written as 1.0 is refused as well, since it parses as a float and not as an integer.
  if (!format->is_number_integer() || format->get<std::int64_t>() != kStoreFormat) {
    error = "\"format\" is " + DescribeJson(*format) + ", expected " + std::to_string(kStoreFormat);
    return false;
  }
  // Works through the members present, so a missing section is no error and simply adds no
  // entries.
  for (const auto& [name, section] : root.items()) {
    if (name == "format") continue;
    int index = 0;
    while (index < 3 && name != kSections[index]) ++index;
    if (index == 3) {
      error = "unknown member \"" + BoundedText(name) +
              "\", expected \"ints\", \"floats\" or \"strings\"";
      return false;
    }
    if (!section.is_object()) {
      error = "\"" + name + "\" is not an object";
      return false;
    }
    const Kind kind = static_cast<Kind>(index);
    for (const auto& [key, json] : section.items()) {
      Value value;
      if (!DecodeValue(kind, json, value)) {
        error = name + "[\"" + BoundedText(key) + "\"] is " + DescribeJson(json) + ", expected " +
                Expected(kind);
        return false;
      }
      // emplace does not overwrite, so a key already taken from an earlier section is reported
      // instead of silently changing kind.
      if (!entries.emplace(key, std::move(value)).second) {
        error = "key \"" + BoundedText(key) + "\" appears in more than one section";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// The file is written as text directly rather than built as a JSON object first: the entries are
// already sorted, so each section is one pass over them, and the whole costs the text's length.
// The layout is that of the JSON library's two-space indent, which earlier files were written
// with.
bool EncodeStore(const ProgressStore::EntryMap& entries, std::string& text, std::string& error) {
  text = "{\n  \"format\": " + std::to_string(kStoreFormat);
  const auto quoted = [&error](const std::string& raw, std::string& out) {
    try {
      out += StoreJson(raw).dump(-1, ' ', false, StoreJson::error_handler_t::strict);
      return true;
    } catch (const StoreJson::exception& e) {
      error = std::string("a key or string is not valid UTF-8 (") + e.what() + ")";
      return false;
    }
  };
  for (int index = 0; index < 3; ++index) {
    const Kind kind = static_cast<Kind>(index);
    text += ",\n  \"";
    text += kSections[index];
    text += "\": {";
    bool empty = true;
    for (const auto& [key, value] : entries) {
      if (value.kind != kind) continue;
      text += empty ? "\n    " : ",\n    ";
      empty = false;
      if (!quoted(key, text)) return false;
      text += ": ";
      switch (kind) {
        case Kind::Int:
          text += std::to_string(value.i);
          break;
        case Kind::Float:
          if (std::isfinite(value.f)) {
            text += StoreJson(value.f).dump();
          } else {
            text += "\"" + FloatBits(value.f) + "\"";
          }
          break;
        case Kind::String:
          if (!quoted(value.s, text)) return false;
          break;
      }
    }
    text += empty ? "}" : "\n  }";
  }
  text += "\n}\n";
  return true;
}

bool DecodeStore(std::string_view text, ProgressStore::EntryMap& entries, std::string& error) {
  entries.clear();
  // Runs before the parser, so text nested too deeply is refused without building a tree.
  if (const auto tooDeep = CheckJsonNesting(text)) {
    error = "not a store: " + *tooDeep;
    return false;
  }
  StoreJson root;
  try {
    root = StoreJson::parse(text);
  } catch (const StoreJson::exception& e) {
    // The parser quotes the token it stopped at, which can be the rest of a huge file.
    error = "not valid JSON (" + BoundedText(e.what(), 160) + ")";
    return false;
  }
  if (Decode(root, entries, error)) return true;
  // Decode adds entries as it goes, so a failure in a later section leaves earlier ones to be
  // dropped.
  entries.clear();
  return false;
}

bool LooksLikeAStore(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return true;
  if (text[first] != '{') return false;
  // Text that does not parse may be a store cut short or damaged: only whole JSON tells.
  if (CheckJsonNesting(text)) return true;
  const StoreJson root = StoreJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return true;
  if (!root.is_object() || !root.contains("format")) return false;
  for (const auto& [name, section] : root.items()) {
    bool known = name == "format";
    for (const char* s : kSections) known = known || name == s;
    if (!known) return false;
  }
  return true;
}

}  // namespace engine
