#pragma once

#include <string>
#include <string_view>

#include "engine/locale/Message.h"

namespace engine {

// The names keys and controller buttons go by, in settings, scripts and the
// input queue: lower case, no spaces.
//   letters "a".."z", digits "0".."9", "f1".."f24"; "space", "return",
//   "escape", "tab", "backspace", "delete", "insert", "home", "end",
//   "pageup", "pagedown", "left", "right", "up", "down", "minus", "equals",
//   "comma", "period", "slash"; the keypad's "keypad0".."keypad9" and
//   "keypadenter"; a controller's "pad:a", "pad:b", "pad:x", "pad:y",
//   "pad:back", "pad:start", "pad:guide", "pad:leftstick", "pad:rightstick",
//   "pad:leftshoulder", "pad:rightshoulder", "pad:dpup", "pad:dpdown",
//   "pad:dpleft", "pad:dpright"; and a key held with Ctrl, "ctrl+" and its
//   name ("ctrl+z").
bool IsKeyName(std::string_view name);

// The same list, shortened for a message.
inline constexpr const char* kKeyNamesHint =
    "a letter, a digit, f1-f24, space, return, escape, tab, backspace, delete, insert, home, end, "
    "pageup, pagedown, left, right, up, down, minus, equals, comma, period, slash, keypad0-9, "
    "keypadenter, or a controller's pad:a, pad:b, pad:x, pad:y, pad:back, pad:start, pad:guide, "
    "pad:leftstick, pad:rightstick, pad:leftshoulder, pad:rightshoulder, pad:dpup, pad:dpdown, "
    "pad:dpleft, pad:dpright";

// How a key is written for a player: "U", "Space", "F1", "Left", "Pad A", "Pad LB".
Message KeyLabel(std::string_view name);

}  // namespace engine
