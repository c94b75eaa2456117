/*
 * Splits text with colour tags into runs of plain text, each with the colour in force. FindTags
 * locates the tags and keeps only properly paired ones; ParseRichText then cuts the text at those
 * and tracks nesting with a stack. Markup that isn't recognised or paired stays in the output as
 * ordinary text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Needs two valid hex digits at `at`, which the caller checks first; "80" gives 128 / 255, about
// 0.5.
float Channel(std::string_view hex, size_t at) {
  return static_cast<float>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.0f;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Tag {
  size_t begin, end;  // [begin, end) in the text
  bool open;
  Color color;
  bool matched = false;
};

std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kClose)) {
      tags.push_back({i, i + kClose.size(), false, {}});
    } else if (rest.starts_with(kOpen)) {
      const size_t close = rest.find('>');
      if (close == std::string_view::npos) continue;
      const std::string_view value = rest.substr(kOpen.size(), close - kOpen.size());
      // An open tag with an unreadable colour is not recorded, so a close meant for it pairs with
      // an outer open tag or stays as text.
      if (auto color = ParseMarkupColor(value)) tags.push_back({i, i + close + 1, true, *color});
    }
  }
  // Pair each close with the nearest open still waiting, like brackets.
  std::vector<size_t> waiting;
  for (size_t t = 0; t < tags.size(); ++t) {
    if (tags[t].open) {
      waiting.push_back(t);
    } else if (!waiting.empty()) {
      tags[waiting.back()].matched = true;
      tags[t].matched = true;
      waiting.pop_back();
    }
  }
  // Dropping unpaired tags leaves a balanced list, which is what lets ParseRichText pop its stack
  // without checking for empty.
  std::erase_if(tags, [](const Tag& t) { return !t.matched; });
  return tags;
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
  if (value.starts_with('#')) {
    const std::string_view hex = value.substr(1);
    // Six digits mean an opaque colour and eight add alpha, so "#ff000080" is red at about half
    // opacity; other lengths are refused.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return HexDigit(c) >= 0; }))
      return std::nullopt;
    return Color{Channel(hex, 0), Channel(hex, 2), Channel(hex, 4),
                 hex.size() == 8 ? Channel(hex, 6) : 1.0f};
  }
  // The table's names are lower case, so folding the input makes "Red" match too.
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& named : kNamedColors)
    if (named.name == lower)
      return Color{static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                   static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(named.rgb & 0xff) / 255.0f, 1};
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    // Adjacent tags produce no empty runs.
    if (current.empty()) return;
    // Text outside the tags carries no colour, leaving the choice to whoever uses the run.
    runs.push_back(
        {std::move(current), stack.empty() ? std::nullopt : std::optional<Color>(stack.back())});
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    current.clear();
  };
  size_t at = 0;
  for (const Tag& tag : FindTags(text)) {
    current.append(text.substr(at, tag.begin - at));
    flush();
    if (tag.open) {
      stack.push_back(tag.color);
    } else {
      // Uncovers the enclosing colour, so text after an inner close returns to the outer one.
      stack.pop_back();
    }
    at = tag.end;
  }
  current.append(text.substr(at));
  flush();
  return runs;
}

// Only paired colour tags vanish; "<b>x</b>" comes back unchanged.
std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text)) plain += run.text;
  return plain;
}

}  // namespace engine
