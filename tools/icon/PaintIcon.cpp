// Paints the launcher icon at build time: `vornhold-paint-icon SIZE FILE.png` writes one
// RGBA PNG of SIZE x SIZE pixels with the game's own art code.
#include <cairo.h>

#include <cstdlib>
#include <iostream>

#include "content/art/AppIcon.h"
#include "content/art/ArtLibrary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vornhold-paint-icon SIZE FILE.png\n";
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 8 || size > 1024) {
    std::cerr << "SIZE must be 8 to 1024 pixels, got " << argv[1] << "\n";
    return 2;
  }
  cairo_surface_t* icon = content::art::PaintAppIcon(size);
  const cairo_status_t status = cairo_surface_write_to_png(icon, argv[2]);
  cairo_surface_destroy(icon);
  content::ArtLibrary::ReleaseFontCaches();
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << argv[2] << ": cannot be written: " << cairo_status_to_string(status) << "\n";
    return 1;
  }
  return 0;
}
