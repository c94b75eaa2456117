#pragma once

#include <filesystem>

#include "engine/audio/Pcm.h"

namespace content {

// Writes `pcm` as a 16-bit stereo PCM WAV file, for listening to clips and
// analysing them with outside tools. False if the file can't be written.
bool WriteWav(const engine::Pcm& pcm, const std::filesystem::path& path);

}  // namespace content
