#include "content/art/Canvas.h"
#include "content/art/Painters.h"

// What the level editor draws over a level: handles to take hold of, and a
// plain square it stretches into lines and boxes. White, so the editor tints
// them.
namespace content::art {

namespace {

// A waypoint's handle: a disc with a dark rim and a lighter middle, 0.5 unit across.
Sprite Handle(float ppu) {
  Canvas cv = Canvas::World(0.5, 0.5, ppu);
  cairo_t* cr = cv.cr();
  Circle(cr, 0, 0, 0.2);
  SetRgb(cr, Hex(0xffffff));
  cairo_fill(cr);
  Circle(cr, 0, 0, 0.09);
  SetRgb(cr, Hex(0xd8dce4));
  cairo_fill(cr);
  return cv.Finish(Look::OutlineOnly(0.03));
}

// A ring round what is selected, 1 unit across.
Sprite Ring(float ppu) {
  Canvas cv = Canvas::World(1, 1, ppu);
  cairo_t* cr = cv.cr();
  Circle(cr, 0, 0, 0.44);
  SetRgb(cr, Hex(0xffffff));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  return cv.Finish(Look::OutlineOnly(0.02));
}

Sprite Square(float ppu) {
  Canvas cv = Canvas::World(0.16, 0.16, ppu);
  cairo_rectangle(cv.cr(), -0.08, -0.08, 0.16, 0.16);
  SetRgb(cv.cr(), Hex(0xffffff));
  cairo_fill(cv.cr());
  return cv.Finish(Look::Flat());
}

}  // namespace

void PaintEditorMarks(SpriteJobs& out, float ppu) {
  out.push_back({"editor/handle", [=] { return Handle(ppu); }});
  out.push_back({"editor/ring", [=] { return Ring(ppu); }});
  out.push_back({"editor/square", [=] { return Square(ppu); }});
}

}  // namespace content::art
