#pragma once

#include <filesystem>

#include "engine/gfx/RgbImage.h"

namespace engine {

// 24-bit PNG files. Writing goes through a temporary file and a rename, so a
// reader never sees half a picture.
bool WritePngFile(const RgbImage& image, const std::filesystem::path& file);
// Any picture SDL_image reads, as RGB; empty on failure.
RgbImage ReadPngFile(const std::filesystem::path& file);

}  // namespace engine
