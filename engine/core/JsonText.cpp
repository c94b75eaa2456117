#include "engine/core/JsonText.h"

namespace engine {

std::optional<std::string> CheckJsonNesting(std::string_view text, int maxDepth) {
  int depth = 0;
  size_t line = 1;
  size_t column = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
      continue;
    }
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) {
          return "line " + std::to_string(line) + ", column " + std::to_string(column) +
                 ": nested deeper than " + std::to_string(maxDepth) + " levels";
        }
        break;
      case ']':
      case '}':
        // Unbalanced closers are the parser's to report.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

std::string BoundedText(std::string_view text, size_t maxChars) {
  size_t cut = text.size();
  if (cut > maxChars) {
    cut = maxChars;
    // Back up over continuation bytes so the prefix stays valid UTF-8 for the log.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out(text.substr(0, cut));
  // Control characters could move the cursor or recolour the terminal the message lands on.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
