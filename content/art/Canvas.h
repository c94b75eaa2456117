#pragma once

#include <cairo.h>

#include "content/art/Paint.h"
#include "content/art/Sprite.h"

namespace content::art {

// How a painted layer is finished into a sprite. Lengths are in the canvas's
// user units (world units for world canvases, reference pixels for UI ones).
struct Look {
  double outline = 0.024;  // width of the sticker outline around the silhouette; 0 = none
  Rgb outlineColour = kInk;
  double shadowX = 0.05, shadowY = 0.06;  // drop shadow offset: light comes from the top left
  double shadowBlur = 0.035;
  double shadowAlpha = 0.33;  // 0 = no shadow

  static Look Flat() { return {0, kInk, 0, 0, 0, 0}; }
  static Look OutlineOnly(double width = 0.024) { return {width, kInk, 0, 0, 0, 0}; }
};

// An ARGB32 Cairo surface with its user space set up for painting one sprite.
class Canvas {
 public:
  // A world-space canvas: user units are world units, y down, origin at the pivot.
  static Canvas World(double widthUnits, double heightUnits, float pixelsPerUnit,
                      float pivotX = 0.5f, float pivotY = 0.5f);
  // A UI canvas sized in pixels of the 1280x720 reference screen, origin at the
  // top left; `pixelsPerUnit` / 100 scales it for other screens.
  static Canvas Ui(double widthRef, double heightRef, float pixelsPerUnit);

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&&) = delete;
  ~Canvas();

  cairo_t* cr() const { return cr_; }
  // Layers that get neither outline nor shadow: glows, auras and sparks that
  // would turn into dark blots if the outline stamped their soft alpha.
  cairo_t* under();
  cairo_t* over();
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels per user unit.
  double scale() const { return scale_; }

  // Adds the outline and the drop shadow and converts to straight alpha.
  Sprite Finish(const Look& look = {}, int sliceBorder = 0);

 private:
  Canvas(int width, int height, double scale, double originX, double originY, float pivotX,
         float pivotY, float pixelsPerUnit);

  cairo_t* Layer(cairo_surface_t*& surface, cairo_t*& cr);

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  cairo_surface_t* underSurface_ = nullptr;
  cairo_t* underCr_ = nullptr;
  cairo_surface_t* overSurface_ = nullptr;
  cairo_t* overCr_ = nullptr;
  int width_, height_;
  double scale_;
  double originX_, originY_;
  float pivotX_, pivotY_, pixelsPerUnit_;
};

// Converts a premultiplied ARGB32 surface to a straight-alpha RGBA image.
engine::Bitmap ToImage(cairo_surface_t* surface);

}  // namespace content::art
