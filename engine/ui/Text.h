#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A label. `text` holds exactly what the game wrote, markup included; the
// renderer draws `Runs()` and scripts compare against `text`.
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

  std::string PlainText() const;
  std::vector<TextRun> Runs() const;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
