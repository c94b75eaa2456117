#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Catalogue;

// Words the game shows, as it says them in English (the catalogue's source),
// written out in the player's language only where they reach a label. A
// message is a catalogue entry with its arguments in "{0}", "{1}"... (numbers,
// names or other messages), a count that picks a plural form, or text that is
// no words at all: a number, a sign, a name.
class Message {
 public:
  // Nothing to show.
  Message() = default;

  // Numbers and signs ("250", "$ 40", "3/10"): the same in every language. With arguments it is
  // a pattern of signs around them ("{0}\u2192{1}"), not looked up.
  static Message Verbatim(std::string text, std::vector<Message> args = {});
  // A number with decimals, given with a point ("0.35"): written with the language's own
  // decimal sign (the catalogue's entry "." in the context "decimal sign").
  static Message Decimal(std::string number);
  // A proper name ("Vornhold", a player's name, a key's "F1"): shown as it is.
  static Message Name(std::string text);
  // A catalogue entry. `plural` is the English for counts other than one (empty: the entry has
  // no plural forms).
  static Message Words(std::string context, std::string english, std::string plural = {},
                       uint64_t count = 0, std::vector<Message> args = {});

  // In the catalogue's language; an entry it lacks is shown in English.
  std::string Render(const Catalogue& catalogue) const;
  // Whether every part of it is the catalogue's words, a number or a name; `why` names the first
  // part that is not (English words given as a number, an entry the catalogue lacks).
  bool FromCatalogue(const Catalogue& catalogue, std::string* why = nullptr) const;

  // The same with one more argument: a pattern given before its number is known.
  Message With(Message arg) const;

  bool empty() const { return kind_ != Kind::Words && text_.empty(); }
  // Whether `text` holds a letter of any script outside its markup tags: words, as opposed to
  // numbers and signs.
  static bool HasLetters(std::string_view text);
  // The English of an entry ("" for a number or a name), for code that asks which words a label
  // shows whatever the language.
  const std::string& english() const { return kind_ == Kind::Words ? text_ : kNone; }
  bool operator==(const Message&) const = default;

 private:
  enum class Kind : uint8_t { Verbatim, Name, Decimal, Words };
  static const std::string kNone;

  Kind kind_ = Kind::Verbatim;
  std::string context_;
  std::string text_;  // the English (an entry's id) or the text itself
  std::string plural_;
  uint64_t count_ = 0;
  std::vector<Message> args_;
};

// A message's argument: a number, written as digits, or another message. A
// string has to say what it is (Verbatim, Name, Tr), so English words never
// slip into a label unlooked-up.
class MessageArg {
 public:
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, char>,
                                      int> = 0>
  MessageArg(T number) : message_(Message::Verbatim(std::to_string(number))) {}  // NOLINT
  MessageArg(Message message) : message_(std::move(message)) {}                  // NOLINT
  MessageArg(const char*) = delete;
  MessageArg(std::string) = delete;

  Message take() && { return std::move(message_); }

 private:
  Message message_;
};

namespace detail {
template <class... Args>
std::vector<Message> Arguments(Args&&... args) {
  std::vector<Message> out;
  out.reserve(sizeof...(args));
  (out.push_back(MessageArg(std::forward<Args>(args)).take()), ...);
  return out;
}
}  // namespace detail

// The game's words: `Tr("NEXT WAVE")`, `Tr("WAVE {0}", wave)`. The English is
// the catalogue's key; the tools that gather the catalogue's entries find them
// by these names.
template <class... Args>
Message Tr(std::string_view english, Args&&... args) {
  return Message::Words({}, std::string(english), {}, 0,
                        detail::Arguments(std::forward<Args>(args)...));
}
// Signs around other messages, the same in every language: `Compose("{0}/{1}", a, b)`.
template <class... Args>
Message Compose(std::string_view pattern, Args&&... args) {
  return Message::Verbatim(std::string(pattern), detail::Arguments(std::forward<Args>(args)...));
}
// Words told apart by what they are about when the English alone is the same
// for two meanings: `TrC("tower upgrade", "MAX")`.
template <class... Args>
Message TrC(std::string_view context, std::string_view english, Args&&... args) {
  return Message::Words(std::string(context), std::string(english), {}, 0,
                        detail::Arguments(std::forward<Args>(args)...));
}
// Words with a count: `TrN("{0} COIN", "{0} COINS", coins)`; the count is
// "{0}", further arguments "{1}" on.
template <class... Args>
Message TrN(std::string_view one, std::string_view many, uint64_t count, Args&&... args) {
  return Message::Words({}, std::string(one), std::string(many), count,
                        detail::Arguments(count, std::forward<Args>(args)...));
}

}  // namespace engine
