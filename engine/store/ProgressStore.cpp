#include "engine/store/ProgressStore.h"

#include <bit>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/store/FileIo.h"
#include "engine/store/StoreFormat.h"

namespace engine {
namespace {

bool SameValue(const ProgressStore::Value& a, const ProgressStore::Value& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ProgressStore::Kind::Int:
      return a.i == b.i;
    case ProgressStore::Kind::Float:
      // Bits, so that -0.0 replaces 0.0 and a NaN counts as unchanged.
      return std::bit_cast<uint32_t>(a.f) == std::bit_cast<uint32_t>(b.f);
    case ProgressStore::Kind::String:
      return a.s == b.s;
  }
  return false;
}

}  // namespace

ProgressStore ProgressStore::Open(const std::filesystem::path& file) {
  ProgressStore store;
  store.file_ = file;
  std::string content;
  std::string problem;
  switch (ReadWholeFile(file, content, problem)) {
    case ReadOutcome::Missing:
      spdlog::info("progress store: no file at {}, starting fresh", file.string());
      return store;
    case ReadOutcome::Read:
      if (DecodeStore(content, store.entries_, problem)) {
        spdlog::debug("progress store: loaded {} keys from {}", store.entries_.size(),
                      file.string());
        return store;
      }
      break;
    case ReadOutcome::Failed:
      break;
  }

  std::string moveError;
  if (const auto aside = MoveAside(file, moveError)) {
    spdlog::warn("progress store: cannot use {} ({}); kept it as {} and starting fresh",
                 file.string(), problem, aside->string());
  } else {
    spdlog::error(
        "progress store: cannot use {} ({}) and cannot keep it aside ({}); starting fresh and "
        "not saving over it",
        file.string(), problem, moveError);
    store.saveRefusal_ = "the unusable file could not be kept aside";
  }
  return store;
}

int32_t ProgressStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const Value* value = Find(key);
  return value && value->kind == Kind::Int ? value->i : defaultValue;
}

float ProgressStore::GetFloat(std::string_view key) const {
  const Value* value = Find(key);
  return value && value->kind == Kind::Float ? value->f : 0.0f;
}

std::string ProgressStore::GetString(std::string_view key) const {
  const Value* value = Find(key);
  return value && value->kind == Kind::String ? value->s : std::string();
}

void ProgressStore::SetInt(std::string_view key, int32_t value) {
  Value stored;
  stored.kind = Kind::Int;
  stored.i = value;
  Put(key, std::move(stored));
}

void ProgressStore::SetFloat(std::string_view key, float value) {
  Value stored;
  stored.kind = Kind::Float;
  stored.f = value;
  Put(key, std::move(stored));
}

void ProgressStore::SetString(std::string_view key, std::string_view value) {
  Value stored;
  stored.kind = Kind::String;
  stored.s = value;
  Put(key, std::move(stored));
}

void ProgressStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

bool ProgressStore::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  if (!saveRefusal_.empty()) {
    spdlog::error("progress store: not saving to {}: {}", file_.string(), saveRefusal_);
    return false;
  }
  std::string text;
  std::string error;
  if (!EncodeStore(entries_, text, error) || !WriteFileAtomically(file_, text, error)) {
    spdlog::error("progress store: could not save {}: {}", file_.string(), error);
    return false;
  }
  dirty_ = false;
  spdlog::debug("progress store: saved {} keys to {}", entries_.size(), file_.string());
  return true;
}

const ProgressStore::Value* ProgressStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void ProgressStore::Put(std::string_view key, Value value) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
    dirty_ = true;
  } else if (!SameValue(found->second, value)) {
    found->second = std::move(value);
    dirty_ = true;
  }
}

}  // namespace engine
