/*
 * Ties a label's shown string to the message it was rendered from, by comparing `text` with what
 * Say or Relabel last wrote. Once other code writes something different, the message no longer
 * counts and Relabel leaves the label alone.
 */
#include "engine/ui/Text.h"

#include "engine/inspect/Inspector.h"
#include "engine/locale/Catalogue.h"
#include "engine/loop/Engine.h"

namespace engine {

void Text::Say(Message words) {
  said_ = std::move(words);
  text = shownSaid_ = said_.Render(engine().catalogue());
}

const Message& Text::said() const {
  // Static, so the reference returned outlives the call.
  static const Message kNothing;
  return text == shownSaid_ ? said_ : kNothing;
}

void Text::Relabel() {
  if (said_.empty() || text != shownSaid_) return;
  text = shownSaid_ = said_.Render(engine().catalogue());
}

std::string Text::PlainText() const {
  return richText ? StripRichText(text) : text;
}

std::vector<TextRun> Text::Runs() const {
  // Empty plain text gives no runs, not one empty run.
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
