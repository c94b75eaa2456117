/*
 * Reads, writes and dumps component fields by text path, all on top of the Inspector walk.
 * ParseFieldPath turns the text into segments; VisitField then has PathFinder follow
 * component.Inspect into the branches those segments name and hand the matching Leaf to the
 * action. Inside that action a caller can read the value with LeafToJson or write it with
 * AssignLeaf, while DumpFields collects a whole component through JsonDumper. A Leaf holds
 * addresses that are valid only during the visit, so an action must be done with it before it
 * returns.
 */
#include "engine/inspect/FieldPath.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/JsonText.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"

namespace engine {

std::optional<std::vector<PathSegment>> ParseFieldPath(std::string_view path) {
  std::vector<PathSegment> out;
  size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '[') {
      const size_t close = path.find(']', i);
      if (close == std::string_view::npos) return std::nullopt;
      int index = -1;
      const auto* begin = path.data() + i + 1;
      const auto* end = path.data() + close;
      auto [ptr, ec] = std::from_chars(begin, end, index);
      // The number must end exactly at the bracket, so "[]", "[2x]" and "[-1]" are malformed, as
      // is an index too large for int.
      if (ec != std::errc() || ptr != end || index < 0) return std::nullopt;
      out.push_back({"", index});
      i = close + 1;
      if (i < path.size() && path[i] == '.') ++i;
      continue;
    }
    size_t j = i;
    while (j < path.size() && path[j] != '.' && path[j] != '[') ++j;
    // An empty name comes from a leading or doubled dot, as in ".a" or "a..b".
    if (j == i) return std::nullopt;
    out.push_back({std::string(path.substr(i, j - i)), -1});
    i = j;
    if (i < path.size() && path[i] == '.') {
      ++i;
      // Without this check the loop would end here and accept "a." as "a".
      if (i == path.size()) return std::nullopt;
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

namespace {

// Walks the fields with a cursor: pos_ counts the segments matched by the levels now open. For
// "waves[2].x", BeginList("waves") moves it to 1 and BeginElement(2) to 2, the element's unnamed
// record leaves it at 2, and Visit("x") matches because 2 + 1 is the path's size.
class PathFinder final : public Inspector {
 public:
  PathFinder(const std::vector<PathSegment>& path, const std::function<void(const Leaf&)>& action,
             bool* writable)
      : path_(path), action_(action), writable_(writable) {}
  bool found() const { return found_; }

  // A plain list element arrives with an empty name after BeginElement consumed its index, so it
  // matches once the path is used up; a named leaf must itself be the last segment.
  void Visit(std::string_view name, const Leaf& leaf) override {
    if (found_) return;
    const bool match =
        name.empty() ? pos_ == path_.size() : pos_ + 1 == path_.size() && NameAt(pos_, name);
    if (match) {
      found_ = true;
      if (writable_) *writable_ = !visitingReadOnly();
      action_(leaf);
    }
  }
  bool BeginRecord(std::string_view name) override { return Enter(name); }
  void EndRecord() override { Leave(); }
  bool BeginList(std::string_view name, size_t) override { return Enter(name); }
  void EndList() override { Leave(); }
  bool BeginElement(size_t index) override {
    // A name segment holds index -1, so a name where an index is due enters no element.
    if (found_ || pos_ >= path_.size() || path_[pos_].index != static_cast<int>(index))
      return false;
    ++pos_;
    consumed_.push_back(true);
    return true;
  }
  void EndElement() override { Leave(); }

 private:
  bool NameAt(size_t pos, std::string_view name) const {
    return pos < path_.size() && !path_[pos].isIndex() && path_[pos].name == name;
  }
  bool Enter(std::string_view name) {
    if (found_) return false;
    // A record or list that is itself an element has no name, and its index is already consumed;
    // it is entered without using up a segment.
    if (name.empty()) {
      consumed_.push_back(false);
      return true;
    }
    if (!NameAt(pos_, name)) return false;
    ++pos_;
    consumed_.push_back(true);
    return true;
  }
  // Undoes one successful Enter or BeginElement. Inspector calls an End method only after its
  // Begin returned true, which keeps consumed_ at one entry per open level.
  void Leave() {
    if (consumed_.back()) --pos_;
    consumed_.pop_back();
  }

  const std::vector<PathSegment>& path_;
  const std::function<void(const Leaf&)>& action_;
  bool* writable_;
  size_t pos_ = 0;
  std::vector<bool> consumed_;
  bool found_ = false;
};

// Builds the JSON from the inside out. stack_ holds the open containers above the root object and
// names_ the name of each but the root; Close moves a finished container into the one below it.
class JsonDumper final : public Inspector {
 public:
  JsonDumper() { stack_.push_back(nlohmann::json::object()); }
  nlohmann::json result() { return std::move(stack_.front()); }

  void Visit(std::string_view name, const Leaf& leaf) override { Put(name, LeafToJson(leaf)); }
  bool BeginRecord(std::string_view name) override {
    names_.emplace_back(name);
    stack_.push_back(nlohmann::json::object());
    return true;
  }
  void EndRecord() override { Close(); }
  bool BeginList(std::string_view name, size_t) override {
    names_.emplace_back(name);
    stack_.push_back(nlohmann::json::array());
    return true;
  }
  void EndList() override { Close(); }
  // Elements need no level of their own: the list is on top of the stack, so Put appends the value
  // and ignores the empty name.
  bool BeginElement(size_t) override { return true; }
  void EndElement() override {}

 private:
  void Put(std::string_view name, nlohmann::json value) {
    auto& top = stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
    } else {
      top[std::string(name)] = std::move(value);
    }
  }
  void Close() {
    nlohmann::json value = std::move(stack_.back());
    stack_.pop_back();
    std::string name = std::move(names_.back());
    names_.pop_back();
    Put(name, std::move(value));
  }
  std::vector<nlohmann::json> stack_;
  std::vector<std::string> names_;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      const std::string s(text);
      const double v = std::stod(s, &used);
      // "1.5x" uses 3 of its 4 characters and is refused; text with no number at all makes stod
      // throw and ends in the catch.
      if (used != s.size()) return false;
      // NaN, infinities and values the field's type cannot hold are refused, not stored.
      if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<T>::max()) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
  }
}

}  // namespace

bool VisitField(Component& component, const std::vector<PathSegment>& path,
                const std::function<void(const Leaf&)>& action, bool* writable) {
  PathFinder finder(path, action, writable);
  component.Inspect(finder);
  // The walk cannot be stopped early; after a match the finder declines every further level and
  // ignores the remaining leaves.
  return finder.found();
}

nlohmann::json DumpFields(Component& component) {
  JsonDumper dumper;
  component.Inspect(dumper);
  return dumper.result();
}

nlohmann::json LeafToJson(const Leaf& leaf) {
  return std::visit(
      [](auto&& v) -> nlohmann::json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, ObjectLink>) {
          GameObject* o = v.get ? v.get() : nullptr;
          return o ? nlohmann::json(o->Path()) : nlohmann::json(nullptr);
        } else {
          return *v;
        }
      },
      leaf);
}

std::string AssignLeaf(const Leaf& leaf, std::string_view text, Engine& engine) {
  return std::visit(
      [&](auto&& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, ObjectLink>) {
          if (!v.set) return "this field cannot be assigned";
          // Tested before the lookup, so a root object called "null" can only be reached as
          // "/null".
          if (text == "null") {
            v.set(nullptr);
            return {};
          }
          GameObject* o = engine.FindByPath(text);
          if (!o) return "no object at '" + std::string(text) + "'";
          v.set(o);
          return {};
        } else if constexpr (std::is_same_v<V, bool*>) {
          if (text == "true" || text == "1") {
            *v = true;
          } else if (text == "false" || text == "0") {
            *v = false;
          } else {
            return "expected true or false, got '" + std::string(text) + "'";
          }
          return {};
        } else if constexpr (std::is_same_v<V, std::string*>) {
          *v = std::string(text);
          return {};
        } else {
          // Parsing into a local leaves the field untouched when the text is refused. For an enum
          // the pointer leads to Inspector's int32_t copy, which is stored back after Visit
          // returns.
          std::remove_pointer_t<V> parsed{};
          if (!ParseNumber(text, parsed))
            return "expected a finite number the field can hold, got '" + BoundedText(text) + "'";
          *v = parsed;
          return {};
        }
      },
      leaf);
}

}  // namespace engine
