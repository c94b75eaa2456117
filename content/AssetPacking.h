#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace content {

// How pictures and sounds are kept in the asset cache: losslessly, through
// xz's and deflate's compression, at a tenth to a half of their size in memory, so that
// every ground and sound the game has made fits in about twenty megabytes.
// Unpacking gives back the very pixels and samples that were packed, or
// nothing for bytes that are not a packing of the expected size (a damaged
// or foreign entry is made again). The browser's page keeps no cache: there
// packing gives nothing.
namespace packing {

// An opaque picture keeps its colours alone; one with see-through pixels
// keeps its straight alpha too.
std::vector<uint8_t> PackPicture(const engine::Bitmap& image);
std::optional<engine::Bitmap> UnpackPicture(const std::vector<uint8_t>& bytes, int width,
                                            int height);

// Interleaved stereo 16-bit samples: the left channel and the difference of
// the right from it, each as what is left over after guessing a sample from
// the two before, then compressed.
std::vector<uint8_t> PackSamples(const std::vector<int16_t>& samples);
std::optional<std::vector<int16_t>> UnpackSamples(const std::vector<uint8_t>& bytes);

}  // namespace packing
}  // namespace content
