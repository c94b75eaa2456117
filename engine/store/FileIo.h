#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File primitives the progress store is built on. They report failures as text rather than
// throwing, because a store that cannot reach its file must keep the game running.
namespace engine {

enum class ReadOutcome { Read, Missing, Failed };

// Reads the whole file into `content`. Missing means "no such file" only; anything else that
// stops the read (permissions, a directory in the way, an I/O error) is Failed with `error` set.
ReadOutcome ReadWholeFile(const std::filesystem::path& file, std::string& content,
                          std::string& error);

// Replaces `file` with `content` so that a crash at any moment leaves either the old or the new
// complete file: the data goes to a temporary sibling, is synced, renamed over the target, and the
// directory is synced so the rename itself is durable. On failure the target is untouched and the
// temporary file is removed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error);

// The temporary sibling WriteFileAtomically writes first.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time), adding "-1", "-2", ... when
// that name is taken. Never replaces an existing file. Returns the new path, or nullopt with
// `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace engine
