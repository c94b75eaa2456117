/*
 * Checks key names and turns them into labels for the player. Both functions go through the same
 * forms in turn: a "ctrl+" prefix, which they strip before calling themselves, a single character,
 * a function key, a keypad digit, then the two tables. IsKeyName is the strict one; KeyLabel does
 * not check its input and falls back to the raw name, so a new form of name has to be added to
 * both.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// A key's name in the settings and how a player reads it; the signs are the
// same in every language.
struct Named {
  std::string_view name;
  // Called at each lookup, so the Message is made when KeyLabel asks for it, not when the table is
  // built.
  Message (*label)();
};

// The size must equal the number of entries: a spare one would have an empty name and a null
// label, so IsKeyName would accept "" and KeyLabel would call the null pointer.
constexpr std::array<Named, 21> kNamed{{
    {"space", [] { return TrC("key", "Space"); }},
    {"return", [] { return TrC("key", "Return"); }},
    {"escape", [] { return TrC("key", "Escape"); }},
    {"tab", [] { return TrC("key", "Tab"); }},
    {"backspace", [] { return TrC("key", "Backspace"); }},
    {"delete", [] { return TrC("key", "Delete"); }},
    {"insert", [] { return TrC("key", "Insert"); }},
    {"home", [] { return TrC("key", "Home"); }},
    {"end", [] { return TrC("key", "End"); }},
    {"pageup", [] { return TrC("key", "Page Up"); }},
    {"pagedown", [] { return TrC("key", "Page Down"); }},
    {"left", [] { return TrC("key", "Left"); }},
    {"right", [] { return TrC("key", "Right"); }},
    {"up", [] { return TrC("key", "Up"); }},
    {"down", [] { return TrC("key", "Down"); }},
    {"minus", [] { return Message::Name("-"); }},
    {"equals", [] { return Message::Name("="); }},
    {"comma", [] { return Message::Name(","); }},
    {"period", [] { return Message::Name("."); }},
    {"slash", [] { return Message::Name("/"); }},
    {"keypadenter", [] { return TrC("key", "Keypad Enter"); }},
}};

constexpr std::array<Named, 15> kPad{{
    {"pad:a", [] { return TrC("key", "Pad A"); }},
    {"pad:b", [] { return TrC("key", "Pad B"); }},
    {"pad:x", [] { return TrC("key", "Pad X"); }},
    {"pad:y", [] { return TrC("key", "Pad Y"); }},
    {"pad:back", [] { return TrC("key", "Pad Back"); }},
    {"pad:start", [] { return TrC("key", "Pad Start"); }},
    {"pad:guide", [] { return TrC("key", "Pad Guide"); }},
    {"pad:leftstick", [] { return TrC("key", "Pad L3"); }},
    {"pad:rightstick", [] { return TrC("key", "Pad R3"); }},
    {"pad:leftshoulder", [] { return TrC("key", "Pad LB"); }},
    {"pad:rightshoulder", [] { return TrC("key", "Pad RB"); }},
    {"pad:dpup", [] { return TrC("key", "Pad Up"); }},
    {"pad:dpdown", [] { return TrC("key", "Pad Down"); }},
    {"pad:dpleft", [] { return TrC("key", "Pad Left"); }},
    {"pad:dpright", [] { return TrC("key", "Pad Right"); }},
}};

bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "f1".."f24"
bool IsFunctionKey(std::string_view name) {
  // A leading zero is refused, so each key has one spelling: "f5" passes, "f05" and "f0" do not.
  if (name.size() < 2 || name.size() > 3 || name[0] != 'f' || !IsDigits(name.substr(1)) ||
      name[1] == '0')
    return false;
  // One or two digits are left by now, so stoi can neither throw nor overflow; "f25" gives 25 and
  // fails the range.
  const int n = std::stoi(std::string(name.substr(1)));
  return n >= 1 && n <= 24;
}

}  // namespace

bool IsKeyName(std::string_view name) {
  // A key held with Ctrl: "ctrl+z".
  if (name.starts_with("ctrl+")) {
    const std::string_view key = name.substr(5);
    // Refusing a second "ctrl+" keeps the recursion one level deep. A bare "ctrl+" leaves an empty
    // key, which matches nothing below.
    return !key.starts_with("pad:") && !key.starts_with("ctrl+") && IsKeyName(key);
  }
  if (name.size() == 1)
    return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
  if (IsFunctionKey(name)) return true;
  if (name.size() == 7 && name.starts_with("keypad") && IsDigits(name.substr(6))) return true;
  for (const auto& [n, label] : kNamed)
    if (n == name) return true;
  for (const auto& [n, label] : kPad)
    if (n == name) return true;
  return false;
}

Message KeyLabel(std::string_view name) {
  // TRANSLATORS: a key held with Ctrl, as the keyboards of the language label it ("Strg+Z").
  if (name.starts_with("ctrl+")) return TrC("key", "Ctrl+{0}", KeyLabel(name.substr(5)));
  // The cast to unsigned char matters because toupper is undefined for negative values; digits
  // come back unchanged.
  if (name.size() == 1)
    return Message::Name(
        std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))));
  if (IsFunctionKey(name)) return Message::Name("F" + std::string(name.substr(1)));
  if (name.size() == 7 && name.starts_with("keypad"))
    return TrC("key", "Keypad {0}", Message::Name(std::string(name.substr(6))));
  for (const auto& [n, label] : kNamed)
    if (n == name) return label();
  for (const auto& [n, label] : kPad)
    if (n == name) return label();
  return Message::Name(std::string(name));
}

}  // namespace engine
