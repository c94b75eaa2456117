#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/Battlefield.h"
#include "content/art/Sprite.h"

// All of the game's pictures, painted by code at start-up.
//
// Sprite names. Numbers are decimal; directions count counter-clockwise from
// east (screen right), so direction D faces D * step degrees.
//   tower/K/L        body of tower kind K = 1..10 at level L = 1..3, on a
//                    1.4 x 1.6 unit canvas whose pivot is the footprint centre
//   gun/K/L/D        the turning gun of the targeting kinds K = 1, 3, 5, 7, 8, 10,
//                    D = 0..23 in 15 degree steps; same canvas and pivot as
//                    tower/K/L, so draw it at the tower's position over the body
//   tower/electric   the electric tower (no kind number), same canvas
//   icon/tower/K     how kind K = 1..10 is shown in the palette, the drag copy
//                    and the loadout: tower/K/1 with the aiming kinds' gun
//                    gun/K/1/3 on it, same canvas
//   spot             build spot (stone pad); spot/highlight/blue, spot/highlight/red
//                    the drag highlights over a free / a refused spot
//   range            range indicator ring, radius 1 unit at scale 1
//   base             the castle the enemies walk to, in the meadow; base/river,
//                    base/forest, base/snow, base/stronghold those of the other
//                    lands and base/gate the fortress gate (see Land.h)
//   deco/...         what stands on each land's ground: tree/0..3, rock/0..2,
//                    bush/0..2, windmill (meadow); willow/0..1, reeds/0..1, mill
//                    (river); autumn/0..3, stump, log (forest); pine/0..2,
//                    snowrock/0..1, snowman (snow); deadtree/0..1, ruin/0..1,
//                    brazier, stakes, banner (stronghold)
//   grid/cell        1 unit square
//   editor/handle, editor/ring, editor/square
//                    the level editor's white marks: a waypoint's handle (0.5
//                    across), the ring round what is selected (1 across) and a
//                    square to stretch into lines and boxes
//   enemy/N/D        enemy kind N = 1..9 and the split-off kind N = 9s,
//                    D = 0..7 in 45 degree steps, the direction it walks
//   healthbar/back, healthbar/fill   same size, pivot at the left end, so the
//                    fill shrinks towards the left when scaled on x
//   bullet/K/L       bullets of kinds K = 1, 3, 5, 8, L = 1..3, pointing east
//   shell, blast, missile/L (L = 1..3, pointing east)
//   bolt             electric bolt, 1 unit long, pivot at its left end;
//                    stretch on x to reach the target
//   fx/impact, fx/explosion/0..5, fx/death/0..5, fx/strike/0..5 (animation
//                    frames; the strike's pivot is where it hits the ground),
//                    fx/money, fx/smoke, fx/spark, fx/arrow (a chevron on the
//                    road pointing east, to tint)
//   fx/wave/frost, fx/wave/voltage, fx/wave/tesla/0..2
//                    the aura towers' waves, on a square canvas whose ring
//                    reaches 0.92 of its half width; fx/reach/K (K = 2, 4, 6, 9),
//                    the reach of aura kind K, a ring in its colour on that
//                    canvas; fx/toxic (a cloud puff), fx/snowflake
//   ui/...           the UI skin (see PaintPanels and PaintIcons for the list).
//                    UI sprites are sized in pixels of the 1280x720 reference
//                    screen at pixelsPerUnit 100 and scale with pixelsPerUnit / 100.
//                    Panels, buttons and tabs carry their 9-slice border.
namespace content {

class ArtLibrary {
 public:
  // Paints every sprite once; `pixelsPerUnit` sets the resolution of world art.
  static ArtLibrary PaintAll(float pixelsPerUnit = 100);

  // Every sprite's name with the painter that makes it, painting nothing yet,
  // so a caller can paint each one when it is first needed. Each painter
  // paints on its own surface: any of them may run on any thread, and each
  // gives the same picture as PaintAll.
  struct Recipe {
    std::string name;
    std::function<Sprite()> paint;
  };
  static std::vector<Recipe> Recipes(float pixelsPerUnit = 100);

  // nullptr when no sprite has that name.
  const Sprite* Find(std::string_view name) const;
  // Every name, sorted.
  std::vector<std::string> Names() const;

  // The logo's text leaves Cairo and fontconfig holding process-wide font
  // caches, which LeakSanitizer reports at exit. Call once at shutdown, after
  // the last painting.
  static void ReleaseFontCaches();

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace content
