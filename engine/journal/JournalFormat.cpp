#include "engine/journal/JournalFormat.h"

#include "engine/core/JsonText.h"
#include "engine/input/KeyNames.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::journal {

namespace {

// Entry n is what the byte n becomes after eight shifts, low bit first, which lets Crc32 take a
// whole byte with one lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The checksum covers the body alone, not the tab. The body must hold no newline, since
// ReadJournal ends a line at the first one. The suffix takes 11 bytes with its terminator, so it
// fits the buffer.
std::string Sealed(std::string body) {
  char crc[16];
  std::snprintf(crc, sizeof crc, "\t%08x\n", Crc32(body));
  body += crc;
  return body;
}

// Nine significant digits read back to the same float, and std::to_chars for floats is not in
// every library the game is built with.
void AppendFloat(std::string& out, float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  out += buffer;
}

bool ParseInt64(std::string_view text, int64_t& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Checking the end refuses trailing text: "12x" stops at the x and fails. `out` may have been
  // written even then.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(std::string_view text, float& out) {
  if (text.empty() || text.size() > 40) return false;
  // strtof needs a terminated string, which a view into the journal is not.
  const std::string copy(text);
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  // isfinite refuses "inf" and "nan", and also numbers too large for a float, which strtof returns
  // as infinity.
  return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// "a,b,c": exactly `count` floats.
bool ParseFloats(std::string_view text, float* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const size_t comma = text.find(',');
    const bool last = i + 1 == count;
    // A comma must follow every value but the last. For a count of 3, "1,2" fails at the second
    // value for want of a comma and "1,2,3,4" at the third for having one.
    if (last != (comma == std::string_view::npos)) return false;
    if (!ParseFloat(text.substr(0, comma), out[i])) return false;
    text = last ? std::string_view{} : text.substr(comma + 1);
  }
  return true;
}

// Reads one blank-free token, a kind letter and its payload, and adds it to `input`. "S800x600"
// sets the window; the other kinds append, so events of one kind keep their order.
bool ParseToken(std::string_view token, TickInput& input) {
  if (token.size() < 2) return false;
  const char kind = token[0];
  const std::string_view rest = token.substr(1);
  if (kind == 'S') {
    const size_t x = rest.find('x');
    int64_t w = 0, h = 0;
    if (x == std::string_view::npos || !ParseInt64(rest.substr(0, x), w) ||
        !ParseInt64(rest.substr(x + 1), h) || w < 1 || h < 1 || w > 65536 || h > 65536)
      return false;
    input.window = WindowSize{static_cast<int>(w), static_cast<int>(h)};
    return true;
  }
  if (kind == 'B') {
    const std::optional<Key> key = KeyByName(rest);
    if (!key) return false;
    input.backKeys.push_back(*key);
    return true;
  }
  if (kind == 'K') {
    // Only the first sign is the direction: "K+ctrl+z" is the key "ctrl+z" going down, "K-a" is
    // "a" going up.
    if (rest.size() < 2 || (rest[0] != '+' && rest[0] != '-') || !IsKeyName(rest.substr(1)))
      return false;
    input.keys.push_back(KeyInput{std::string(rest.substr(1)), rest[0] == '+'});
    return true;
  }
  if (kind == 'A') {
    const size_t comma = rest.find(',');
    float value = 0;
    if (comma == std::string_view::npos || !IsAxisName(rest.substr(0, comma)) ||
        !ParseFloat(rest.substr(comma + 1), value))
      return false;
    input.axes.push_back(AxisInput{std::string(rest.substr(0, comma)), value});
    return true;
  }
  PointerInput pointer{PointerInput::Type::Down, {}, 0};
  float values[5] = {};
  // Pointer tokens carry x, y and the pointer id; a scroll adds its two deltas.
  size_t count = 3;
  switch (kind) {
    case 'D':
      pointer.type = PointerInput::Type::Down;
      break;
    case 'M':
      pointer.type = PointerInput::Type::Move;
      break;
    case 'U':
      pointer.type = PointerInput::Type::Up;
      break;
    case 'W':
      pointer.type = PointerInput::Type::Scroll;
      count = 5;
      break;
    default:
      return false;
  }
  if (!ParseFloats(rest, values, count)) return false;
  // The id was read as a float, so it must be whole and in range before the cast; 1.5 and -1 are
  // refused. Floats hold whole numbers up to this bound exactly.
  if (values[2] < 0 || values[2] > 1 << 20 || values[2] != std::floor(values[2])) return false;
  pointer.screen = {values[0], values[1]};
  pointer.pointerId = static_cast<int>(values[2]);
  if (count == 5) pointer.scrollDelta = {values[3], values[4]};
  input.pointers.push_back(pointer);
  return true;
}

// The body of a sealed line, or nothing when its seal does not match.
std::optional<std::string_view> Unseal(std::string_view line) {
  // The seal is the last tab and eight digits, nine characters in all; the newline is already cut
  // off.
  const size_t tab = line.rfind('\t');
  if (tab == std::string_view::npos || line.size() - tab != 9) return std::nullopt;
  const std::string_view body = line.substr(0, tab);
  uint32_t crc = 0;
  const std::string_view hex = line.substr(tab + 1);
  // Written in lower case only: an upper-case digit is a flipped bit, not the same seal.
  for (char c : hex)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), crc, 16);
  if (ec != std::errc() || end != hex.data() + hex.size() || crc != Crc32(body))
    return std::nullopt;
  return body;
}

// "T 12" and the like: the letter, one blank, a tick and maybe more after a blank.
bool SplitTick(std::string_view body, int64_t& tick, std::string_view& rest) {
  if (body.size() < 3 || body[1] != ' ') return false;
  const std::string_view after = body.substr(2);
  const size_t blank = after.find(' ');
  // Without a second blank the whole remainder is the tick: "T 12" gives tick 12 and an empty
  // rest, "I 12 K+a" gives 12 and "K+a".
  if (!ParseInt64(after.substr(0, blank), tick) || tick < 0) return false;
  rest = blank == std::string_view::npos ? std::string_view{} : after.substr(blank + 1);
  return true;
}

// Applies one checked line; an empty string when it fits, else why not.
std::string Apply(std::string_view body, bool first, Journal& journal) {
  if (first) {
    if (!body.starts_with("H ")) return "it does not start with a header";
    // A shared file is outside input: nesting deep enough to exhaust the stack is refused first.
    if (CheckJsonNesting(body.substr(2))) return "its header nests too deep";
    // With exceptions off, text that does not parse yields a discarded value, which is no object,
    // so the next check catches both cases.
    journal.header = nlohmann::json::parse(body.substr(2), nullptr, false);
    if (!journal.header.is_object()) return "its header is not a JSON object";
    return {};
  }
  if (journal.ended) return "it goes on after its end";
  int64_t tick = 0;
  std::string_view rest;
  if (body.empty() || !SplitTick(body, tick, rest)) return "a line is not a journal entry";
  switch (body[0]) {
    case 'I': {
      // An input line opens its tick; marks and outcomes close theirs.
      if (tick <= journal.lastTick) return "its ticks go back";
      TickInput input;
      input.tick = tick;
      while (!rest.empty()) {
        const size_t blank = rest.find(' ');
        if (!ParseToken(rest.substr(0, blank), input)) return "an input line does not read";
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
      }
      if (input.empty()) return "an input line holds no input";
      // The check above keeps these ticks strictly rising, which InputPlayback needs to find each
      // entry with one forward index.
      journal.inputs.push_back(std::move(input));
      journal.lastTick = tick;
      return {};
    }
    case 'T':
      // Equal ticks are fine here, unlike for input: "I 5" then "T 5" reads, "T 5" then "I 5" does
      // not.
      if (!rest.empty() || tick < journal.lastTick) return "a tick mark does not read";
      journal.lastTick = tick;
      return {};
    case 'O':
      if (journal.outcome || tick < journal.lastTick) return "it holds a second outcome";
      if (CheckJsonNesting(rest)) return "its outcome nests too deep";
      journal.outcome = nlohmann::json::parse(rest, nullptr, false);
      if (!journal.outcome->is_object()) return "its outcome is not a JSON object";
      journal.outcomeTick = tick;
      journal.lastTick = tick;
      return {};
    case 'X':
      if (!rest.empty() || tick < journal.lastTick) return "its end does not read";
      journal.lastTick = tick;
      journal.ended = true;
      return {};
    default:
      return "a line is not a journal entry";
  }
}

}  // namespace

// Both the start value and the result are inverted, so empty data gives 0. Changing any of this
// makes existing journals unreadable.
uint32_t Crc32(std::string_view data) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : data) c = kCrcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string_view KeyName(Key key) {
  switch (key) {
    case Key::Escape:
      return "escape";
  }
  // Reached only by a value outside the enum; KeyByName does not accept "?" back.
  return "?";
}

std::optional<Key> KeyByName(std::string_view name) {
  if (name == "escape") return Key::Escape;
  return std::nullopt;
}

// Checks the form, not a list of known axes. Leaving out commas and blanks matters, as they end
// the name and the token in an input line.
bool IsAxisName(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':')) return false;
  return true;
}

// dump() without an indent stays on one line and escapes newlines inside strings, so the JSON
// cannot break the line format.
std::string HeaderLine(const nlohmann::json& header) {
  return Sealed("H " + header.dump());
}

// Writes, for example, "I 7 S800x600 K+a Apad:leftx,0.5 D10,20,0" before sealing. Order is kept
// within a kind, not between kinds. The caller must skip empty input, as InputRecorder does,
// because Apply refuses an input line with no tokens.
std::string InputLine(const TickInput& input) {
  std::string body = "I " + std::to_string(input.tick);
  if (input.window)
    body += " S" + std::to_string(input.window->width) + "x" + std::to_string(input.window->height);
  for (Key key : input.backKeys) {
    body += " B";
    body += KeyName(key);
  }
  for (const KeyInput& key : input.keys)
    body += std::string(" K") + (key.down ? "+" : "-") + key.key;
  for (const AxisInput& axis : input.axes) {
    body += " A" + axis.axis + ",";
    AppendFloat(body, axis.value);
  }
  for (const PointerInput& p : input.pointers) {
    switch (p.type) {
      case PointerInput::Type::Down:
        body += " D";
        break;
      case PointerInput::Type::Move:
        body += " M";
        break;
      case PointerInput::Type::Up:
        body += " U";
        break;
      case PointerInput::Type::Scroll:
        body += " W";
        break;
    }
    AppendFloat(body, p.screen.x);
    body += ',';
    AppendFloat(body, p.screen.y);
    body += ',' + std::to_string(p.pointerId);
    if (p.type == PointerInput::Type::Scroll) {
      body += ',';
      AppendFloat(body, p.scrollDelta.x);
      body += ',';
      AppendFloat(body, p.scrollDelta.y);
    }
  }
  return Sealed(std::move(body));
}

std::string MarkLine(int64_t tick) {
  return Sealed("T " + std::to_string(tick));
}

std::string OutcomeLine(int64_t tick, const nlohmann::json& outcome) {
  return Sealed("O " + std::to_string(tick) + " " + outcome.dump());
}

std::string EndLine(int64_t tick) {
  return Sealed("X " + std::to_string(tick));
}

ReadResult ReadJournal(std::string_view text) {
  ReadResult result;
  size_t at = 0;
  int lineNumber = 0;
  while (at < text.size()) {
    const size_t newline = text.find('\n', at);
    const bool whole = newline != std::string_view::npos;
    const std::string_view line = text.substr(at, whole ? newline - at : std::string_view::npos);
    const size_t next = whole ? newline + 1 : text.size();
    ++lineNumber;
    // A line without its newline was not written to the end, so it counts as damaged without its
    // seal being looked at.
    const std::optional<std::string_view> body = whole ? Unseal(line) : std::nullopt;
    std::string wrong = body ? Apply(*body, lineNumber == 1, result.journal)
                             : std::string("line " + std::to_string(lineNumber) + " is damaged");
    if (!wrong.empty()) {
      // With a body the seal matched, so the content is at fault and tornTail stays false, even on
      // the last line.
      if (body) wrong = "line " + std::to_string(lineNumber) + ": " + wrong;
      result.problem = std::move(wrong);
      // A crash cuts the last write short; anything else bad is damage.
      result.tornTail = !body && next == text.size() && lineNumber > 1;
      // A bad header leaves an empty journal; after a later failure the entries already read are
      // kept.
      if (lineNumber == 1) result.journal = Journal{};
      return result;
    }
    at = next;
    // Moves only past accepted lines, so it is the length of the readable start of the text.
    result.goodBytes = at;
  }
  // A journal that stops without an X line is no problem here; only journal.ended shows the
  // difference.
  if (lineNumber == 0) result.problem = "it is empty";
  return result;
}

}  // namespace engine::journal
