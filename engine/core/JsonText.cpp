#include "engine/core/JsonText.h"

#include <set>
#include <vector>

namespace engine {

namespace {

// Walks the parser's events keeping, for each object or list open, the keys seen or the index of
// the next entry, and stops at the first key an object already holds.
class DuplicateFinder : public nlohmann::json_sax<nlohmann::json> {
 public:
  const std::optional<std::string>& duplicate() const { return duplicate_; }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    open_.push_back({false, 0, {}, {}});
    return true;
  }
  bool key(string_t& name) override {
    Open& object = open_.back();
    object.key = name;
    if (object.keys.insert(name).second) return true;
    duplicate_ = Path();
    return false;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    open_.push_back({true, 0, {}, {}});
    return true;
  }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  struct Open {
    bool list;
    size_t index;     // of the entry being read, in a list
    std::string key;  // being read, in an object
    std::set<std::string> keys;
  };
  bool Value() {
    if (!open_.empty() && open_.back().list) ++open_.back().index;
    return true;
  }
  bool Close() {
    open_.pop_back();
    return Value();
  }
  std::string Path() const {
    std::string path;
    for (const Open& o : open_) {
      if (o.list) {
        path += "[" + std::to_string(o.index) + "]";
      } else {
        if (!path.empty()) path += ".";
        path += BoundedText(o.key);
      }
    }
    return path;
  }

  std::vector<Open> open_;
  std::optional<std::string> duplicate_;
};

}  // namespace

std::optional<std::string> FindDuplicateKey(std::string_view text) {
  DuplicateFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  return finder.duplicate();
}

std::optional<std::string> CheckJsonNesting(std::string_view text, int maxDepth) {
  int depth = 0;
  size_t line = 1;
  size_t column = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
      continue;
    }
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) {
          return "line " + std::to_string(line) + ", column " + std::to_string(column) +
                 ": nested deeper than " + std::to_string(maxDepth) + " levels";
        }
        break;
      case ']':
      case '}':
        // Unbalanced closers are the parser's to report.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

std::string BoundedText(std::string_view text, size_t maxChars) {
  size_t cut = text.size();
  if (cut > maxChars) {
    cut = maxChars;
    // Back up over continuation bytes so the prefix stays valid UTF-8 for the log.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out(text.substr(0, cut));
  // Control characters could move the cursor or recolour the terminal the message lands on.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
