#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::gallery {

// Small builders for the gallery's pages. UI boxes are placed by their top
// left corner in canvas units, y down, inside their parent's rectangle, the
// way one reads a mock-up.
class Kit {
 public:
  explicit Kit(engine::Scene& scene) : scene_(&scene) {}

  engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr);
  engine::GameObject& Sprite(engine::GameObject& parent, const std::string& sprite, engine::Vec2 at,
                             int sortingOrder = 0, float degrees = 0);
  engine::GameObject& Box(engine::GameObject& parent, const std::string& name, float x, float y,
                          float w, float h, bool centredPivot = false);
  engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                         const std::string& sprite, float x, float y, float w, float h,
                         engine::Image::Type type = engine::Image::Type::Simple);
  engine::Text& Label(engine::GameObject& parent, const std::string& text, float x, float y,
                      float w, float h, int size = 24,
                      engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
  // A sliced button with a bold caption.
  engine::GameObject& ButtonBox(engine::GameObject& parent, const std::string& name,
                                const std::string& sprite, const std::string& caption, float x,
                                float y, float w, float h);

 private:
  engine::Scene* scene_;
};

// The pages; each returns the page's root (UI pages under `canvas`).
engine::GameObject& BuildTowersPage(Kit& kit);
engine::GameObject& BuildBattlefieldPage(Kit& kit);
engine::GameObject& BuildEnemiesPage(Kit& kit);
engine::GameObject& BuildLandsPage(Kit& kit);
// World y of row k (0 at the top) of the enemies page: the two big kinds,
// 8 and 9, get taller rows so they do not run into their neighbours.
float EnemyRowY(int k);
engine::GameObject& BuildWidgetsPage(Kit& kit, engine::GameObject& canvas);
engine::GameObject& BuildIconsPage(Kit& kit, engine::GameObject& canvas);
// Labels over a world page.
engine::GameObject& BuildWorldCaptions(Kit& kit, engine::GameObject& canvas, int page);

}  // namespace content::gallery
