#include "content/art/AppIcon.h"

#include <cairo.h>

#include <cstdint>

#include <gtest/gtest.h>

namespace {

uint8_t AlphaAt(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

// The launcher shows the icon on any background: the badge must be opaque where the tower
// stands and clear outside its rounded corners, at the smallest size and the largest.
TEST(AppIcon, ABadgeWithClearCornersAndAnOpaqueMiddleAtEverySize) {
  for (int size : {16, 48, 512}) {
    SCOPED_TRACE(size);
    cairo_surface_t* icon = content::art::PaintAppIcon(size);
    ASSERT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(icon), size);
    EXPECT_EQ(cairo_image_surface_get_height(icon), size);
    EXPECT_EQ(AlphaAt(icon, 0, 0), 0);
    EXPECT_EQ(AlphaAt(icon, size - 1, size - 1), 0);
    EXPECT_EQ(AlphaAt(icon, size / 2, size / 2), 255);
    // The tower is drawn over the meadow: the middle differs from the badge's edge.
    const unsigned char* data = cairo_image_surface_get_data(icon);
    const int stride = cairo_image_surface_get_stride(icon);
    const uint32_t middle = reinterpret_cast<const uint32_t*>(data + size / 2 * stride)[size / 2];
    const uint32_t meadow = reinterpret_cast<const uint32_t*>(data + size / 2 * stride)[size / 8];
    EXPECT_NE(middle, meadow);
    cairo_surface_destroy(icon);
  }
}

}  // namespace
