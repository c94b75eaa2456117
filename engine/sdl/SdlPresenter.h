#pragma once

#include <memory>

#include "engine/gfx/ScreenCapture.h"
#include "engine/loop/Engine.h"
#include "engine/sdl/UiPass.h"

struct SDL_Renderer;

namespace engine {

class DrawOps;
class MotionPoses;
class ParticleDrawer;
class TextCache;
class TextureCache;
class WorldPass;

// Draws a frame of the engine with an SDL renderer: the camera's background,
// the world, then the canvases. It draws at item 7 of the frame and leaves
// showing the frame to its owner, so an end-of-frame capture reads exactly
// what is about to be shown. The sprites, effects and motions come from the
// engine's SpriteSet, EffectSet and MotionSet services; missing ones draw
// nothing.
class SdlPresenter : public Engine::Presenter, public ScreenCapture {
 public:
  explicit SdlPresenter(SDL_Renderer* renderer);
  ~SdlPresenter() override;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  void Render(Engine& engine) override;
  bool Capture(RgbImage& out) override;
  bool WritePng(const RgbImage& image, const std::filesystem::path& file) override;

  SDL_Renderer* renderer() const { return renderer_; }
  bool hasFrame() const { return hasFrame_; }
  int spritesDrawn() const;
  // The world's sprites the kept picture stood for in the last frame, and the times that
  // picture was drawn (see StaticLayer).
  size_t keptSprites() const;
  int layerDraws() const;
  int widgetsDrawn() const;
  // The labels of the last frame drawn, with their ink (see UiPass).
  const std::vector<UiPass::DrawnLabel>& labelsDrawn() const;
  // Bytes of sprite textures uploaded now.
  size_t textureBytes() const;
  // Drops every cached texture (after the renderer lost its targets).
  void ClearCaches();

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<DrawOps> ops_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<ParticleDrawer> particles_;
  std::unique_ptr<MotionPoses> poses_;
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<UiPass> ui_;
  bool hasFrame_ = false;
};

}  // namespace engine
