#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kNamed{{
    {"space", "Space"},
    {"return", "Return"},
    {"escape", "Escape"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"delete", "Delete"},
    {"insert", "Insert"},
    {"home", "Home"},
    {"end", "End"},
    {"pageup", "Page Up"},
    {"pagedown", "Page Down"},
    {"left", "Left"},
    {"right", "Right"},
    {"up", "Up"},
    {"down", "Down"},
    {"minus", "-"},
    {"equals", "="},
    {"comma", ","},
    {"period", "."},
    {"slash", "/"},
    {"keypadenter", "Keypad Enter"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kPad{{
    {"pad:a", "Pad A"},
    {"pad:b", "Pad B"},
    {"pad:x", "Pad X"},
    {"pad:y", "Pad Y"},
    {"pad:back", "Pad Back"},
    {"pad:start", "Pad Start"},
    {"pad:guide", "Pad Guide"},
    {"pad:leftstick", "Pad L3"},
    {"pad:rightstick", "Pad R3"},
    {"pad:leftshoulder", "Pad LB"},
    {"pad:rightshoulder", "Pad RB"},
    {"pad:dpup", "Pad Up"},
    {"pad:dpdown", "Pad Down"},
    {"pad:dpleft", "Pad Left"},
    {"pad:dpright", "Pad Right"},
}};

bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "f1".."f24"
bool IsFunctionKey(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'f' || !IsDigits(name.substr(1)) ||
      name[1] == '0')
    return false;
  const int n = std::stoi(std::string(name.substr(1)));
  return n >= 1 && n <= 24;
}

}  // namespace

bool IsKeyName(std::string_view name) {
  // A key held with Ctrl: "ctrl+z".
  if (name.starts_with("ctrl+")) {
    const std::string_view key = name.substr(5);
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

std::string KeyLabel(std::string_view name) {
  if (name.starts_with("ctrl+")) return "Ctrl+" + KeyLabel(name.substr(5));
  if (name.size() == 1)
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  if (IsFunctionKey(name)) return "F" + std::string(name.substr(1));
  if (name.size() == 7 && name.starts_with("keypad"))
    return "Keypad " + std::string(name.substr(6));
  for (const auto& [n, label] : kNamed)
    if (n == name) return std::string(label);
  for (const auto& [n, label] : kPad)
    if (n == name) return std::string(label);
  return std::string(name);
}

}  // namespace engine
