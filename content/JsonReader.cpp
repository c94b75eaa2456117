/*
 * Turns the text of a data file into JSON and hands out its values one at a time, checked. Load
 * reads the file and passes its text to Parse, which refuses malformed documents before any field
 * is looked at. Callers then fetch a field with Require or Optional and pass it to a typed reader
 * together with its path, built by At. A failed check throws a DataError that starts with the
 * file's label, so a value that is returned has passed its checks.
 */
#include "content/JsonReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "content/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/store/FileIo.h"

namespace content {

namespace {

std::string Shown(const nlohmann::json& value) {
  return engine::DescribeJson(value);
}

// Words the limits for a message: 0 and 600 give "from 0 to 600", while the largest float as max
// means no upper limit and gives "of at least 0".
std::string Range(float min, float max) {
  std::ostringstream out;
  if (max == std::numeric_limits<float>::max()) {
    out << "of at least " << min;
  } else {
    out << "from " << min << " to " << max;
  }
  return out.str();
}

}  // namespace

JsonReader::Json JsonReader::Load(const std::filesystem::path& path) const {
  std::string text;
  std::string error;
  switch (engine::ReadWholeFile(path, text, error, kMaxFileBytes)) {
    case engine::ReadOutcome::Read:
      break;
    case engine::ReadOutcome::Missing:
      throw DataError(file_ + ": is missing");
    case engine::ReadOutcome::NotAFile:
      throw DataError(file_ + ": is not a regular file");
    case engine::ReadOutcome::TooLarge:
      throw DataError(file_ + ": is larger than " + std::to_string(kMaxFileBytes >> 20) +
                      " MB, the most a data file may be");
    case engine::ReadOutcome::Failed:
      throw DataError(file_ + ": cannot be read (" + error + ")");
  }
  return Parse(text);
}

// The order matters: size and nesting are checked on the raw text before the parser builds
// anything from it. Repeated keys must also be found there, since a parsed object holds one value
// per key and no longer shows the repeat.
JsonReader::Json JsonReader::Parse(std::string_view text) const {
  if (text.size() > kMaxFileBytes)
    throw DataError(file_ + ": is larger than " + std::to_string(kMaxFileBytes >> 20) +
                    " MB, the most a data file may be");
  if (const auto tooDeep = engine::CheckJsonNesting(text)) throw DataError(file_ + ": " + *tooDeep);
  if (const auto twice = engine::FindDuplicateKey(text))
    throw DataError(file_ + ": " + *twice +
                    " is given twice (a field may stand once in an object)");
  Json root;
  try {
    root = Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Both syntax faults and numbers out of range (1e309) land here; the parser's message gives
    // the line and column, and quotes the token, which can be huge.
    throw DataError(file_ + ": is not valid JSON (" + engine::BoundedText(e.what(), 160) + ")");
  }
  if (!root.is_object()) throw DataError(file_ + ": should hold one JSON object");
  return root;
}

// An empty field leaves the problem directly after the label; otherwise Fail("waves[2]", "is
// missing") ends in "waves[2] is missing".
void JsonReader::Fail(std::string_view field, std::string_view problem) const {
  std::string message = file_ + ": ";
  if (!field.empty()) message += std::string(field) + " ";
  message += problem;
  throw DataError(message);
}

std::string JsonReader::At(std::string_view path, size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

std::string JsonReader::At(std::string_view path, std::string_view key) {
  // A top-level key stands alone, without a leading dot.
  if (path.empty()) return std::string(key);
  return std::string(path) + "." + std::string(key);
}

// The reference points into the object passed in and lasts no longer than it. Only absence fails
// here: a key written with null is returned, and the typed readers refuse it.
const JsonReader::Json& JsonReader::Require(const Json& object, std::string_view path,
                                            std::string_view key) const {
  auto it = object.find(key);
  if (it == object.end()) Fail(At(path, key), "is missing");
  return *it;
}

const JsonReader::Json* JsonReader::Optional(const Json& object, std::string_view key) const {
  auto it = object.find(key);
  // A null pointer means the key is absent; a key written as null gives a pointer to a JSON null.
  return it == object.end() ? nullptr : &*it;
}

void JsonReader::RequireObject(const Json& value, std::string_view path) const {
  if (!value.is_object()) Fail(path, "should be an object {...}, got " + Shown(value));
}

void JsonReader::RequireArray(const Json& value, std::string_view path) const {
  if (!value.is_array()) Fail(path, "should be a list [...], got " + Shown(value));
}

// The value must already be known to be an object, because key() works only on an object's
// iterators.
void JsonReader::OnlyKnown(const Json& object, std::string_view path,
                           std::initializer_list<std::string_view> allowed) const {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == it.key();
    if (known) continue;
    std::string list;
    for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
    // The key comes from the file and can be of any length, so the message quotes a bounded form.
    Fail(At(path, engine::BoundedText(it.key())), "is not a known field (known: " + list + ")");
  }
}

int32_t JsonReader::Int(const Json& value, std::string_view path, int32_t min, int32_t max) const {
  const std::string wanted =
      max == std::numeric_limits<int32_t>::max()
          ? "a whole number of at least " + std::to_string(min)
          : "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  // Judged by how the number is written: 3.0 is refused like 3.5, because the parser stores both
  // as floating point.
  if (!value.is_number_integer()) Fail(path, "should be " + wanted + ", got " + Shown(value));
  const int64_t v = value.get<int64_t>();
  // Compared in 64 bits before narrowing, so 5000000000 is refused rather than wrapped into the
  // range.
  if (v < min || v > max) Fail(path, "should be " + wanted + ", got " + Shown(value));
  return static_cast<int32_t>(v);
}

float JsonReader::Number(const Json& value, std::string_view path, float min, float max) const {
  const std::string wanted = "a number " + Range(min, max);
  if (!value.is_number()) Fail(path, "should be " + wanted + ", got " + Shown(value));
  const double v = value.get<double>();
  // Compared as the float it becomes: the bounds are floats, and 0.05 written in a file is a
  // hair above the float 0.05 (so it would be refused as below "0.05"), where both read 0.05.
  const float f = static_cast<float>(v);
  // Both forms are tested because 1e39 is finite as a double but not as a float.
  if (!std::isfinite(v) || !std::isfinite(f) || f < min || f > max)
    Fail(path, "should be " + wanted + ", got " + Shown(value));
  return f;
}

std::string JsonReader::String(const Json& value, std::string_view path) const {
  // The type test comes first because get_ref throws its own exception on a value that is not a
  // string.
  if (!value.is_string() || value.get_ref<const std::string&>().empty())
    Fail(path, "should be a non-empty text, got " + Shown(value));
  if (value.get_ref<const std::string&>().size() > kMaxTextBytes)
    Fail(path, "should be a text of at most " + std::to_string(kMaxTextBytes) + " bytes, got " +
                   Shown(value));
  return value.get<std::string>();
}

void JsonReader::MaxEntries(const Json& list, std::string_view path, size_t max,
                            std::string_view what) const {
  if (list.size() > max)
    Fail(path, "should hold at most " + std::to_string(max) + " " + std::string(what) + ", has " +
                   std::to_string(list.size()));
}

engine::Vec2 JsonReader::Point(const Json& value, std::string_view path, float halfWidth,
                               float halfHeight) const {
  // A wrong shape is reported against the whole point, a coordinate out of range against its own
  // index: with a half width of 20, [25, 0] for "base" fails at "base[0]".
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    Fail(path, "should be a point [x, y], got " + Shown(value));
  return {Number(value[0], At(path, 0), -halfWidth, halfWidth),
          Number(value[1], At(path, 1), -halfHeight, halfHeight)};
}

}  // namespace content
