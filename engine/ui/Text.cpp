/*
 * Gives a label's string either parsed for colour markup or as typed, depending on one flag.
 */
#include "engine/ui/Text.h"

#include "engine/inspect/Inspector.h"

namespace engine {

std::string Text::PlainText() const {
  return richText ? StripRichText(text) : text;
}

std::vector<TextRun> Text::Runs() const {
  // Without markup the whole string is one run with no colour, and an empty string gives no runs.
  if (!richText) return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, {}}};
  return ParseRichText(text);
}

void Text::Inspect(Inspector& in) {
  Graphic::Inspect(in);
  in("text", text);
  in("fontSize", fontSize);
  in("alignment", alignment);
  in("bold", bold);
  in("outline", outline);
  in("outlineColor", outlineColor);
  in("richText", richText);
  in("shrinkToFit", shrinkToFit);
}

}  // namespace engine
