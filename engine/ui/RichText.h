#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// A span of text drawn in one colour; no colour means the widget's own.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  bool operator==(const TextRun&) const = default;
};

// Splits text with colour markup (<color=#rrggbb>, <color=#rrggbbaa> or a
// colour name such as <color=yellow>, closed by </color>, nestable) into runs.
// A tag that is not part of a matched open/close pair is ordinary text, so
// broken markup shows up on screen where someone will notice it.
std::vector<TextRun> ParseRichText(std::string_view text);
std::string StripRichText(std::string_view text);
// "#rrggbb", "#rrggbbaa" or a colour name, case-insensitive.
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace engine
