#pragma once

#include <string>

#include "engine/locale/Message.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

// Where a UI object sits inside its parent, in canvas units of the 1280x720
// reference screen: the anchor and pivot as fractions (0,0 bottom left), the
// pivot's offset from the anchor point, and the size.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{100, 100};
};

namespace ui {

inline constexpr engine::Color kInk{0.08f, 0.06f, 0.12f, 1};
inline constexpr engine::Color kGold{1.0f, 0.86f, 0.35f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
// Canvas units of a button's rim, with a little room: its caption stays inside them.
inline constexpr float kButtonRim = 8;

engine::GameObject& Node(engine::GameObject& parent, std::string name, const Place& place);

// A bold label with a dark rim, readable over the battlefield, saying `words`
// in the player's language. Labels take no pointer events, so they never cover
// a tap meant for what lies beneath.
engine::Text& Label(engine::GameObject& parent, std::string name, engine::Message words,
                    int32_t fontSize, const Place& place,
                    engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);

// A picture; `blocksPointer` makes it catch touches (panels, buttons).
engine::Image& Picture(engine::GameObject& parent, std::string name, std::string sprite,
                       const Place& place, bool blocksPointer = false);

// Marks an object as the one a key or controller action works (a click on
// "pause", a drag from a "tower" entry...; see engine::ActionTarget).
void ForAction(engine::GameObject& object, std::string action);

// A button drawn with `sprite` and a centred caption.
engine::Button& TextButton(engine::GameObject& parent, std::string name, std::string sprite,
                           engine::Message caption, int32_t fontSize, const Place& place);

}  // namespace ui
}  // namespace content
