#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/Message.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A label. `text` holds exactly what is shown, markup included; the renderer
// draws `Runs()` and scripts compare against `text`. Words reach it through
// Say, which writes them in the player's language and keeps them, so the label
// is written again when the language changes; numbers may be written to `text`
// as they are.
class Text : public Graphic {
  VH_COMPONENT(Text)
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  std::string text;
  int32_t fontSize = 28;  // canvas units
  Alignment alignment = Alignment::MiddleCenter;
  bool bold = false;
  bool outline = false;  // a dark rim so the label reads over busy art
  Color outlineColor{0, 0, 0, 1};
  bool richText = true;  // off: markup is shown as typed
  // One line that never wraps: too long for its box, it is drawn smaller
  // (down to half its size) instead.
  bool shrinkToFit = false;

  // Shows `words` in the engine's language.
  void Say(Message words);
  // The words last said, while `text` still shows them (nothing once a number
  // was written over them).
  const Message& said() const;
  // Whether the label shows the entry whose English is `english`, in whatever
  // language: code that acts on what a label reads asks this, not `text`.
  bool Says(std::string_view english) const { return said().english() == english; }
  // Writes the words said again in the engine's current language.
  void Relabel();

  std::string PlainText() const;
  std::vector<TextRun> Runs() const;

  void Inspect(Inspector& in) override;

 private:
  Message said_;
  std::string shownSaid_;  // `text` as Say wrote it
};

}  // namespace engine
