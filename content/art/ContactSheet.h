#pragma once

#include <string>
#include <string_view>

#include "content/art/ArtLibrary.h"

namespace content {

// Writes a PNG with every sprite whose name starts with one of the comma-
// separated `prefixes` (all sprites when empty), each in its
// own labelled cell on a grass-coloured checkerboard (so outlines, shadows and
// translucency show as they will in the game). Sprites larger than the cell
// are shrunk to fit. Returns false if the file could not be written.
bool WriteContactSheet(const ArtLibrary& art, const std::string& path,
                       std::string_view prefixes = "", int cellPx = 150, int columns = 12);

}  // namespace content
