#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Guards shared by every reader of JSON files a player or designer can edit: a nesting limit
// checked on the text before any parse (deep values would otherwise exhaust the stack of the
// code that copies, compares or prints them), and bounded descriptions of values for messages,
// so a hostile 100 MB value is never quoted whole.
namespace engine {

// Far deeper than any file of the game (the data files nest 5 levels, the store 2).
inline constexpr int kMaxJsonDepth = 64;
// What a message quotes of a value or a string at most.
inline constexpr size_t kQuotedChars = 40;

// nullopt when no array or object in `text` nests deeper than `maxDepth`; otherwise where it
// first does, as "line L, column C: nested deeper than N levels". Brackets inside strings do not
// count. The text need not be valid JSON; the parser reports other faults.
std::optional<std::string> CheckJsonNesting(std::string_view text, int maxDepth = kMaxJsonDepth);

// nullopt when no object in `text` holds a key twice; otherwise the first such key as a path,
// "waves[2].maxEnemies" (keys cut for messages). The JSON parsers keep one of two equal keys and
// drop the other without a word. Text that is not valid JSON yields nullopt: the parser reports
// it. Check the nesting first, as for any parse.
std::optional<std::string> FindDuplicateKey(std::string_view text);

// `text` cut to `maxChars` bytes (never inside a UTF-8 sequence) with "..." and the full size
// appended when cut.
std::string BoundedText(std::string_view text, size_t maxChars = kQuotedChars);

// A value for a message, by kind and with a bounded prefix: numbers, true, false and null as
// written, a text quoted and cut, a short flat list as written ("[4]"), anything bigger or
// nested as "a list of 3 entries" / "an object of 2 fields". Never walks into nested values,
// so neither depth nor size makes it expensive.
template <class BasicJson>
std::string DescribeJson(const BasicJson& value) {
  if (value.is_string())
    return "\"" + BoundedText(value.template get_ref<const std::string&>()) + "\"";
  if (value.is_array() || value.is_object()) {
    constexpr size_t kShownEntries = 4;
    bool flat = value.size() <= kShownEntries;
    for (auto it = value.begin(); flat && it != value.end(); ++it) {
      const bool longKey = value.is_object() && it.key().size() > kQuotedChars;
      const bool longText =
          it->is_string() && it->template get_ref<const std::string&>().size() > kQuotedChars;
      flat = !it->is_structured() && !longKey && !longText;
    }
    if (flat) return BoundedText(value.dump());
    return value.is_array() ? "a list of " + std::to_string(value.size()) + " entries"
                            : "an object of " + std::to_string(value.size()) + " fields";
  }
  return BoundedText(value.dump());
}

}  // namespace engine
