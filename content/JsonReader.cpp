#include "content/JsonReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "content/DataError.h"

namespace content {

namespace {

std::string Shown(const nlohmann::json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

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
  std::ifstream in(path);
  if (!in) throw DataError(file_ + ": cannot be read");
  Json root;
  try {
    root = Json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(file_ + ": is not valid JSON (" + e.what() + ")");
  }
  if (!root.is_object()) throw DataError(file_ + ": should hold one JSON object");
  return root;
}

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
  if (path.empty()) return std::string(key);
  return std::string(path) + "." + std::string(key);
}

const JsonReader::Json& JsonReader::Require(const Json& object, std::string_view path,
                                            std::string_view key) const {
  auto it = object.find(key);
  if (it == object.end()) Fail(At(path, key), "is missing");
  return *it;
}

const JsonReader::Json* JsonReader::Optional(const Json& object, std::string_view key) const {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void JsonReader::RequireObject(const Json& value, std::string_view path) const {
  if (!value.is_object()) Fail(path, "should be an object {...}, got " + Shown(value));
}

void JsonReader::RequireArray(const Json& value, std::string_view path) const {
  if (!value.is_array()) Fail(path, "should be a list [...], got " + Shown(value));
}

void JsonReader::OnlyKnown(const Json& object, std::string_view path,
                           std::initializer_list<std::string_view> allowed) const {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == it.key();
    if (known) continue;
    std::string list;
    for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
    Fail(At(path, it.key()), "is not a known field (known: " + list + ")");
  }
}

int32_t JsonReader::Int(const Json& value, std::string_view path, int32_t min, int32_t max) const {
  const std::string wanted =
      max == std::numeric_limits<int32_t>::max()
          ? "a whole number of at least " + std::to_string(min)
          : "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  if (!value.is_number_integer()) Fail(path, "should be " + wanted + ", got " + Shown(value));
  const int64_t v = value.get<int64_t>();
  if (v < min || v > max) Fail(path, "should be " + wanted + ", got " + Shown(value));
  return static_cast<int32_t>(v);
}

float JsonReader::Number(const Json& value, std::string_view path, float min, float max) const {
  const std::string wanted = "a number " + Range(min, max);
  if (!value.is_number()) Fail(path, "should be " + wanted + ", got " + Shown(value));
  const double v = value.get<double>();
  if (!std::isfinite(v) || v < min || v > max)
    Fail(path, "should be " + wanted + ", got " + Shown(value));
  return static_cast<float>(v);
}

std::string JsonReader::String(const Json& value, std::string_view path) const {
  if (!value.is_string() || value.get<std::string>().empty())
    Fail(path, "should be a non-empty text, got " + Shown(value));
  return value.get<std::string>();
}

engine::Vec2 JsonReader::Point(const Json& value, std::string_view path) const {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    Fail(path, "should be a point [x, y], got " + Shown(value));
  constexpr float kFar = 1000.0f;
  return {Number(value[0], At(path, 0), -kFar, kFar), Number(value[1], At(path, 1), -kFar, kFar)};
}

}  // namespace content
