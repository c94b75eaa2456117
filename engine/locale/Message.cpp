/*
 * Builds messages and turns them into text in a catalogue's language. The factories only store a
 * kind and its parts; nothing is looked up until Render, which finds the entry's pattern and has
 * Substitute fill in the arguments, each rendered with the same catalogue. FromCatalogue walks the
 * same tree of arguments without producing text and stops at the first part that the catalogue
 * does not cover.
 */
#include "engine/locale/Message.h"

#include "engine/locale/Catalogue.h"

namespace engine {

namespace {

// A UTF-8 character from `at`, moving `at` past it; a broken sequence reads as itself.
uint32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : 4;
  // A sequence cut off by the end of the text is read as one byte, so `at` never passes the end.
  if (at + static_cast<size_t>(length) > text.size()) length = 1;
  // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for 2, 3 or 4 bytes. "é" is C3 A9,
  // so 3 shifted by 6 plus 0x29 gives 0xE9.
  uint32_t code = length == 1 ? first : first & (0x3f >> (length - 1));
  for (int i = 1; i < length; ++i) code = (code << 6) | (byte(at + static_cast<size_t>(i)) & 0x3f);
  at += static_cast<size_t>(length);
  return code;
}

// Letters of the scripts the game is written in: Latin (with its accented
// forms), Greek and Cyrillic. Digits, signs and symbols are not words.
bool IsLetter(uint32_t c) {
  // 0xd7 and 0xf7 are the multiplication and division signs, which sit among the accented letters.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xc0 && c <= 0x24f && c != 0xd7 && c != 0xf7) || (c >= 0x370 && c <= 0x52f);
}

}  // namespace

bool Message::HasLetters(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    // A '<' that is never closed is no tag and is read as an ordinary character.
    if (text[at] == '<') {
      const size_t close = text.find('>', at);
      if (close != std::string_view::npos) {
        at = close + 1;
        continue;
      }
    }
    if (IsLetter(NextCodePoint(text, at))) return true;
  }
  return false;
}

namespace {

// `pattern` with each "{N}" replaced by argument N; anything else is kept as it stands.
std::string Substitute(std::string_view pattern, const std::vector<Message>& args,
                       const Catalogue& catalogue) {
  std::string out;
  out.reserve(pattern.size() + 8 * args.size());
  size_t at = 0;
  while (at < pattern.size()) {
    const size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    size_t close = open + 1;
    size_t index = 0;
    // At most three digits are taken, so the index stays below 1000; "{1234}" stops at the 4 and
    // is kept as text.
    while (close < pattern.size() && close - open <= 3 && pattern[close] >= '0' &&
           pattern[close] <= '9')
      index = index * 10 + static_cast<size_t>(pattern[close++] - '0');
    if (close == open + 1 || close >= pattern.size() || pattern[close] != '}' ||
        index >= args.size()) {
      // Only the text up to this brace is copied and the search resumes right after it, so "{{0}"
      // still gives "{" and argument 0.
      out.append(pattern.substr(at, open + 1 - at));
      at = open + 1;
      continue;
    }
    out.append(pattern.substr(at, open - at));
    // The rendered argument is not scanned again, so braces inside a name stay as they are.
    out += args[index].Render(catalogue);
    at = close + 1;
  }
  out.append(pattern.substr(at));
  return out;
}

}  // namespace

// english() returns a reference, so the empty answer needs a string that outlives the call.
const std::string Message::kNone;

Message Message::Verbatim(std::string text, std::vector<Message> args) {
  Message m;
  m.text_ = std::move(text);
  m.args_ = std::move(args);
  return m;
}

Message Message::Decimal(std::string number) {
  Message m;
  m.kind_ = Kind::Decimal;
  m.text_ = std::move(number);
  return m;
}

Message Message::Name(std::string text) {
  Message m;
  m.kind_ = Kind::Name;
  m.text_ = std::move(text);
  return m;
}

Message Message::Words(std::string context, std::string english, std::string plural, uint64_t count,
                       std::vector<Message> args) {
  Message m;
  m.kind_ = Kind::Words;
  m.context_ = std::move(context);
  m.text_ = std::move(english);
  m.plural_ = std::move(plural);
  m.count_ = count;
  m.args_ = std::move(args);
  return m;
}

// Works on a copy, so one stored pattern can be completed many times. The argument takes the next
// free index: "{0}" if there were none, "{1}" after TrN's count.
Message Message::With(Message arg) const {
  Message m = *this;
  m.args_.push_back(std::move(arg));
  return m;
}

std::string Message::Render(const Catalogue& catalogue) const {
  switch (kind_) {
    case Kind::Name:
      return text_;
    case Kind::Verbatim:
      return args_.empty() ? text_ : Substitute(text_, args_, catalogue);
    case Kind::Decimal: {
      // Translators write their language's decimal sign as this entry's translation.
      const std::string sign = TrC("decimal sign", ".").Render(catalogue);
      // With "," as the sign, "0.35" becomes "0,35". Without an entry TrC renders its own ".", so
      // the number stays unchanged.
      std::string out;
      for (const char c : text_) {
        if (c == '.')
          out += sign;
        else
          out += c;
      }
      return out;
    }
    case Kind::Words:
      break;
  }
  const std::string* pattern = plural_.empty() ? catalogue.Find(context_, text_)
                                               : catalogue.FindPlural(context_, text_, count_);
  // English fallback by English's own rule: a count of 1 takes text_, while 0 or 5 takes plural_.
  if (!pattern) pattern = plural_.empty() || count_ == 1 ? &text_ : &plural_;
  if (args_.empty()) return *pattern;
  return Substitute(*pattern, args_, catalogue);
}

bool Message::FromCatalogue(const Catalogue& catalogue, std::string* why) const {
  switch (kind_) {
    case Kind::Name:
    case Kind::Decimal:
      return true;
    case Kind::Verbatim:
      if (HasLetters(text_)) {
        if (why) *why = "\"" + text_ + "\" is written as it stands, not looked up";
        return false;
      }
      for (const Message& arg : args_)
        if (!arg.FromCatalogue(catalogue, why)) return false;
      return true;
    case Kind::Words:
      break;
  }
  // The source catalogue needs no entry, since the English is itself the key.
  if (!catalogue.isSource() && !catalogue.Has(context_, text_)) {
    if (why)
      *why = "\"" + text_ + "\"" + (context_.empty() ? "" : " (" + context_ + ")") +
             " is not in the " + catalogue.language() + " catalogue";
    return false;
  }
  // A translated sentence still fails if one of its arguments is not covered.
  for (const Message& arg : args_)
    if (!arg.FromCatalogue(catalogue, why)) return false;
  return true;
}

}  // namespace engine
