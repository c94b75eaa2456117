#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornhold::platform {

// What a key or a controller button can do. Each works the control a
// pointer would (see engine::ActionTarget), so the game hears a click, a drag
// or the wheel, never a key.
enum class Action {
  Tower1,  // the palette's first tower: picked, and built on the spot under the pointer
  Tower2,
  Tower3,
  Tower4,
  Tower5,
  Upgrade,  // the selected tower (or the one under the pointer)
  Sell,
  NextWave,
  Pause,
  Speed,
  Back,
  Help,
  ScrollLeft,  // the level map
  ScrollRight,
  ScrollUp,
  ScrollDown,
  Confirm,  // the screen's way on: Play, Finish
  Tap,      // at a controller's cursor
  PaletteNext,
  PalettePrevious,
  Undo,  // the level editor's
  Redo,
  Save,
  Delete,
};

struct ActionInfo {
  Action action;
  std::string_view name;  // as settings.json names it
  std::string_view what;  // as the help page says it
  std::vector<std::string_view> defaults;
};

// Every action in the order the help page lists them.
const std::vector<ActionInfo>& Actions();
const ActionInfo& InfoOf(Action action);
std::optional<Action> ActionNamed(std::string_view name);

// Keys the window keeps for itself, whatever the settings say.
inline constexpr std::string_view kWindowKeys[] = {"f11", "f12"};

// Which keys and buttons work each action. Every action has its list, which
// may be empty (the action has no key).
struct KeyBindings {
  std::map<Action, std::vector<std::string>> keys;

  static KeyBindings Defaults();
  std::optional<Action> ActionOf(std::string_view key) const;
  const std::vector<std::string>& KeysOf(Action action) const;
  // "\"pause\" and \"nextWave\" both use \"space\"" for the first two actions
  // that share a key, in action order; nothing when none do.
  std::optional<std::string> Conflict() const;
};

}  // namespace vornhold::platform
