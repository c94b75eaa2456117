#include "engine/store/ProgressStore.h"

#include <sys/stat.h>

#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/BitCast.h"
#include "engine/core/JsonText.h"
#include "engine/locale/Catalogue.h"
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
      return BitCast<uint32_t>(a.f) == BitCast<uint32_t>(b.f);
    case ProgressStore::Kind::String:
      return a.s == b.s;
  }
  return false;
}

}  // namespace

namespace {

// The player needs the cause ("No space left on device"), not the paths the log gives.
std::string Cause(const std::string& error) {
  const size_t colon = error.rfind(": ");
  return BoundedText(colon == std::string::npos ? error : error.substr(colon + 2), 80);
}

}  // namespace

ProgressStore ProgressStore::Open(const std::filesystem::path& file, Origin origin) {
  ProgressStore store;
  store.file_ = file;
  struct stat info;
  if (::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    store.refusal_ = file.string() +
                     " is a symbolic link; name the progress file itself (saving would replace "
                     "the link)";
    return store;
  }
  std::string content;
  std::string problem;
  ReadOutcome outcome = ReadWholeFile(file, content, problem, kMaxFileBytes);
  // Whatever else stands at the path is refused before anything is created beside it.
  if (outcome == ReadOutcome::NotAFile) {
    store.refusal_ = problem + "; the progress store must be a regular file";
    return store;
  }
  // A file the player named may be any file of theirs: only what looks like a progress file is
  // ever moved aside. The game never writes one over the size it reads.
  if (origin == Origin::Chosen && outcome == ReadOutcome::TooLarge) {
    store.refusal_ = problem + ", larger than any progress file; it is left as it is";
    return store;
  }
  if (origin == Origin::Chosen && outcome == ReadOutcome::Read && !LooksLikeAStore(content)) {
    ProgressStore::EntryMap ignored;
    DecodeStore(content, ignored, problem);
    store.refusal_ =
        file.string() + " is not a progress file (" + problem + "); it is left as it is";
    return store;
  }

  // Two games on one file would each save their own copy over the other's progress, and one's
  // sweep of unfinished saves could take the other's file mid-save: the second one is refused.
  std::string lockProblem;
  switch (FileLock::Acquire(file, store.lock_, lockProblem)) {
    case FileLock::Outcome::Busy:
      store.refusal_ = file.string() +
                       " is in use by another Vornhold that is running; close that one first "
                       "(two games saving one progress file would undo each other's progress)";
      return store;
    case FileLock::Outcome::Failed:
      // Nothing tells whether another game uses the file, so its temporaries are left alone.
      spdlog::warn("progress store: {}; playing on without the lock", lockProblem);
      break;
    case FileLock::Outcome::Held:
      if (const int removed = RemoveStaleTemporaries(file))
        spdlog::info("progress store: removed {} unfinished save(s) next to {}", removed,
                     file.string());
      // Another game may have saved and closed since the file was first read.
      outcome = ReadWholeFile(file, content, problem, kMaxFileBytes);
      break;
  }
  switch (outcome) {
    case ReadOutcome::Missing:
      spdlog::info("progress store: no file at {}, starting fresh", file.string());
      return store;
    case ReadOutcome::NotAFile:
      store.refusal_ = problem + "; the progress store must be a regular file";
      return store;
    case ReadOutcome::Failed:
      // Permissions or the disk, not the content: the file may well be fine, so it stays where
      // it is and nothing is written over it this session.
      spdlog::error("progress store: {}; playing without saving", problem);
      store.saveRefusal_ = "the file could not be read";
      store.Notify(Tr("Your progress could not be loaded and will not be saved: {0}",
                      Message::Name(Cause(problem))));
      return store;
    case ReadOutcome::TooLarge:
      break;
    case ReadOutcome::Read:
      if (DecodeStore(content, store.entries_, problem)) {
        spdlog::debug("progress store: loaded {} keys from {}", store.entries_.size(),
                      file.string());
        return store;
      }
      if (origin == Origin::Chosen && !LooksLikeAStore(content)) {
        store.refusal_ =
            file.string() + " is not a progress file (" + problem + "); it is left as it is";
        return store;
      }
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
    store.Notify(Tr("Your progress file could not be read and will not be saved over"));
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
  if (!refusal_.empty() || !saveRefusal_.empty()) {
    spdlog::error("progress store: not saving to {}: {}", file_.string(),
                  refusal_.empty() ? saveRefusal_ : refusal_);
    return false;
  }
  // Nothing changed since the file was read or written: rewriting it would gain nothing and
  // cost a write (and a sync) per save point.
  if (!dirty_) return true;
  std::string text;
  std::string error;
  const bool encoded = EncodeStore(entries_, text, error);
  if (encoded && text.size() > kMaxFileBytes) {
    // The loader would refuse it and set the player's progress aside: the last good file stays.
    spdlog::error(
        "progress store: not saving {}: it would take {} bytes, more than the {} a "
        "progress file may hold; the last save is kept",
        file_.string(), text.size(), kMaxFileBytes);
    Notify(
        Tr("Your progress could not be saved: the file would exceed {0} MB", kMaxFileBytes >> 20));
    return false;
  }
  if (!encoded || !WriteFileAtomically(file_, text, error)) {
    spdlog::error("progress store: could not save {}: {}", file_.string(), error);
    // The cause is the system's own words ("No space left on device").
    Notify(Tr("Your progress could not be saved: {0}", Message::Name(Cause(error))));
    return false;
  }
  notice_.clear();
  noticeWords_ = {};
  dirty_ = false;
  spdlog::debug("progress store: saved {} keys to {}", entries_.size(), file_.string());
  return true;
}

const ProgressStore::Value* ProgressStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void ProgressStore::Notify(Message words) {
  notice_ = words.Render(Catalogue());
  noticeWords_ = std::move(words);
  ++noticeCount_;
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
