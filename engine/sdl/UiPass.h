#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/RectLayout.h"

namespace engine {

class Canvas;
class DrawOps;
class EffectSet;
class Engine;
class GameObject;
class Image;
class MotionPoses;
class ParticleDrawer;
class Text;
class TextCache;
class TextureCache;

// The canvases, lowest sorting order first, each tree parent before children
// and siblings in order: the same order the event system hit-tests in, so
// what is drawn on top is what takes the touch.
class UiPass {
 public:
  UiPass(DrawOps& ops, TextureCache& textures, TextCache& text, ParticleDrawer& particles)
      : ops_(&ops), textures_(&textures), text_(&text), particles_(&particles) {}
  void Draw(const Engine& engine, const MotionPoses& poses, const EffectSet* effects);

  // Widgets drawn by the last Draw (images and labels), for tests and benchmarks.
  int widgetsDrawn() const { return widgetsDrawn_; }

  // A label as the last Draw left it, for the layout checks: where its glyphs
  // are on the screen, the clip they were drawn under, and the pixel size
  // they were set at beside the one asked for (less when it had to shrink).
  struct DrawnLabel {
    const Text* text = nullptr;
    ScreenRect ink;
    std::optional<ScreenRect> clip;
    int pixelSize = 0, fullPixelSize = 0;
    ScreenRect box;  // the label's own rectangle
    size_t lines = 1;
  };
  const std::vector<DrawnLabel>& labelsDrawn() const { return labelsDrawn_; }

 private:
  struct Inherited {
    std::optional<ScreenRect> clip;
    float alpha = 1;
    Color tint{1, 1, 1, 1};
    float rotation = 0;
  };
  struct Piece {
    std::string text;
    std::optional<Color> color;
    float x = 0;  // pixels from the line's start, at the layout's pixel size
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
  };
  struct Layout {
    std::string text;
    int pixelSize = 0;
    bool bold = false, rich = true;
    int widthLimit = 0;
    std::vector<Line> lines;
  };

  void Walk(const GameObject& object, RectFrame frame, Inherited inherited);
  void DrawImage(const Image& image, const RectFrame& frame, const Inherited& inherited);
  void DrawText(const Text& text, const RectFrame& frame, const Inherited& inherited);
  const Layout& LayoutOf(const Text& text, int pixelSize, int widthLimit);
  void SetClip(const std::optional<ScreenRect>& clip);

  DrawOps* ops_;
  TextureCache* textures_;
  TextCache* text_;
  ParticleDrawer* particles_;
  const MotionPoses* poses_ = nullptr;
  const EffectSet* effects_ = nullptr;
  float canvasScale_ = 1;
  float screenW_ = 0, screenH_ = 0;
  int widgetsDrawn_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<DrawnLabel> labelsDrawn_;
  std::unordered_map<const Text*, Layout> layouts_;
};

}  // namespace engine
