#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/Sprite.h"

// The painters behind ArtLibrary, one per family of sprites. Each adds its
// sprites under the names documented in ArtLibrary.h.
namespace content::art {

// Sprites are queued as independent jobs so that start-up can paint them on
// several cores; each job owns its own Cairo surface.
struct SpriteJob {
  std::string name;
  std::function<Sprite()> paint;
};
using SpriteJobs = std::vector<SpriteJob>;

// Joins name parts with "/": Named("gun", 7, 2, 13) is "gun/7/2/13".
inline std::string NamePart(std::string_view s) {
  return std::string(s);
}
inline std::string NamePart(int n) {
  return std::to_string(n);
}
template <typename... Parts>
std::string Named(const Parts&... parts) {
  std::string name;
  ((name += NamePart(parts), name += '/'), ...);
  name.pop_back();
  return name;
}

void PaintTowers(SpriteJobs& out, float pixelsPerUnit);
void PaintGuns(SpriteJobs& out, float pixelsPerUnit);
void PaintProps(SpriteJobs& out, float pixelsPerUnit);
void PaintCastles(SpriteJobs& out, float pixelsPerUnit);
void PaintDecorations(SpriteJobs& out, float pixelsPerUnit);
void PaintEnemies(SpriteJobs& out, float pixelsPerUnit);
void PaintProjectiles(SpriteJobs& out, float pixelsPerUnit);
void PaintEffects(SpriteJobs& out, float pixelsPerUnit);
void PaintPanels(SpriteJobs& out, float pixelsPerUnit);
void PaintIcons(SpriteJobs& out, float pixelsPerUnit);
void PaintTowerIcons(SpriteJobs& out, float pixelsPerUnit);
void PaintAuraEffects(SpriteJobs& out, float pixelsPerUnit);
void PaintEditorMarks(SpriteJobs& out, float pixelsPerUnit);

// Single sprites of the families above, for painters that build on them.
// Both share the tower canvas (TowerGeometry.h); a kind without a gun gives
// an empty sprite.
Sprite PaintTowerBody(int kind, int level, float pixelsPerUnit);
Sprite PaintGunSprite(int kind, int level, int direction, float pixelsPerUnit);

// Whether a decoration is drawn on the tall canvas of the trees (1.4 wide,
// reaching 1.28 above its foot) rather than the low one of the rocks (0.9
// wide, 0.5 above).
bool DecorationStandsTall(std::string_view sprite);

// How high enemy kind `art`'s picture ("8", "9s") reaches above its position,
// the most of its eight directions, in world units; 0 for an unknown kind.
double EnemyPictureTop(std::string_view art);

// The padlock of the lock icon, shared with the locked level button.
void LockShape(cairo_t* cr, double cx, double cy, double size);

}  // namespace content::art
