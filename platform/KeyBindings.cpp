/*
 * Every lookup here is a linear scan of one fixed table of actions, joined to a map from action to
 * key names. The table's order settles ties: ActionOf gives the first action that holds a key, and
 * Conflict names a pair in that order. The map holds only keys, so names, help texts and defaults
 * come from the table alone.
 */
#include "platform/KeyBindings.h"

#include <algorithm>

namespace vornhold::platform {

const std::vector<ActionInfo>& Actions() {
  // Built on the first call and kept until the program ends, so references to its rows stay valid.
  // The names and default keys are views of string literals and own nothing.
  static const std::vector<ActionInfo> actions = {
      {Action::Tower1,
       "tower1",
       "Tower 1 of the palette: built on the spot under the pointer",
       {"1"}},
      {Action::Tower2, "tower2", "Tower 2", {"2"}},
      {Action::Tower3, "tower3", "Tower 3", {"3"}},
      {Action::Tower4, "tower4", "Tower 4", {"4"}},
      {Action::Tower5, "tower5", "Tower 5", {"5"}},
      {Action::Upgrade,
       "upgrade",
       "Upgrade the selected tower, or the one under the pointer",
       {"u"}},
      {Action::Sell, "sell", "Sell the selected tower, or the one under the pointer", {"s"}},
      {Action::NextWave, "nextWave", "Call the next wave", {"space", "n"}},
      {Action::Pause, "pause", "Pause, and go on", {"p", "pad:start"}},
      {Action::Speed, "speed", "Double speed, and back to normal", {"f"}},
      {Action::Back,
       "back",
       "Back: the in-level menu, the exit dialog, this page",
       {"escape", "pad:b"}},
      {Action::Help, "help", "This page", {"f1", "pad:back"}},
      {Action::ScrollLeft, "scrollLeft", "Scroll the level map left", {"left", "pad:dpleft"}},
      {Action::ScrollRight, "scrollRight", "Scroll the level map right", {"right", "pad:dpright"}},
      {Action::ScrollUp,
       "scrollUp",
       "Scroll the level map up (as the wheel does)",
       {"up", "pad:dpup"}},
      {Action::ScrollDown, "scrollDown", "Scroll the level map down", {"down", "pad:dpdown"}},
      {Action::Confirm,
       "confirm",
       "Play on the title and the loadout, Finish",
       {"return", "keypadenter"}},
      {Action::Tap, "tap", "Tap at the controller's cursor", {"pad:a"}},
      {Action::PaletteNext,
       "paletteNext",
       "Pick the next tower of the palette",
       {"pad:rightshoulder"}},
      {Action::PalettePrevious, "palettePrevious", "Pick the previous tower", {"pad:leftshoulder"}},
      {Action::Undo, "undo", "The level editor: undo", {"ctrl+z"}},
      {Action::Redo, "redo", "The level editor: redo", {"ctrl+y"}},
      {Action::Save, "save", "The level editor: save", {"ctrl+s"}},
      {Action::Delete,
       "delete",
       "The level editor: throw away what is selected",
       {"delete", "backspace"}},
  };
  return actions;
}

const ActionInfo& InfoOf(Action action) {
  for (const ActionInfo& info : Actions())
    if (info.action == action) return info;
  // An action without a row in the table comes back as the first row, Tower1, so a new enumerator
  // needs a row as well.
  return Actions().front();
}

// The match is exact and case-sensitive: "pause" gives Action::Pause, "Pause" gives nothing.
std::optional<Action> ActionNamed(std::string_view name) {
  for (const ActionInfo& info : Actions())
    if (info.name == name) return info.action;
  return std::nullopt;
}

KeyBindings KeyBindings::Defaults() {
  KeyBindings bindings;
  // The default views are copied into owned strings, so a set of bindings can be changed without
  // touching the table.
  for (const ActionInfo& info : Actions())
    bindings.keys[info.action] =
        std::vector<std::string>(info.defaults.begin(), info.defaults.end());
  return bindings;
}

std::optional<Action> KeyBindings::ActionOf(std::string_view key) const {
  for (const ActionInfo& info : Actions()) {
    // Whole key names are compared, so "ctrl+z" is never found by asking for "z".
    const std::vector<std::string>& bound = KeysOf(info.action);
    if (std::find(bound.begin(), bound.end(), key) != bound.end()) return info.action;
  }
  return std::nullopt;
}

const std::vector<std::string>& KeyBindings::KeysOf(Action action) const {
  // Gives the reference something lasting to point at when the map has no entry for the action;
  // the lookup itself adds none.
  static const std::vector<std::string> none;
  auto it = keys.find(action);
  return it == keys.end() ? none : it->second;
}

std::optional<std::string> KeyBindings::Conflict() const {
  const std::vector<ActionInfo>& actions = Actions();
  // Starting b after a compares each pair once and lets an action repeat a key in its own list. If
  // "space" were also bound to pause, a = 7 (nextWave) would meet it at b = 8 (pause), and the
  // message would name nextWave first.
  for (size_t a = 0; a < actions.size(); ++a)
    for (const std::string& key : KeysOf(actions[a].action))
      for (size_t b = a + 1; b < actions.size(); ++b) {
        const std::vector<std::string>& other = KeysOf(actions[b].action);
        if (std::find(other.begin(), other.end(), key) != other.end())
          return "\"" + std::string(actions[a].name) + "\" and \"" + std::string(actions[b].name) +
                 "\" both use \"" + key + "\"";
      }
  return std::nullopt;
}

}  // namespace vornhold::platform
