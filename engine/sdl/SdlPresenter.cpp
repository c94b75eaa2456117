#include "engine/sdl/SdlPresenter.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/EffectSet.h"
#include "engine/gfx/MotionSet.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/render/Camera.h"
#include "engine/sdl/DrawOps.h"
#include "engine/sdl/MotionPoses.h"
#include "engine/sdl/ParticleDrawer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/UiPass.h"
#include "engine/sdl/WorldPass.h"

namespace engine {

namespace {
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Where the game's window lies on the renderer: all of it, or, when the renderer shows a screen
// of another size scaled to fit (a replay on the screen it was recorded on), the centred box SDL
// letterboxes it into, in that screen's units.
SDL_Rect BaseViewport(SDL_Renderer* renderer) {
  int lw = 0, lh = 0, ow = 0, oh = 0;
  SDL_RenderGetLogicalSize(renderer, &lw, &lh);
  if (lw <= 0 || lh <= 0 || SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) return {0, 0, 0, 0};
  const float scale = std::min(static_cast<float>(ow) / static_cast<float>(lw),
                               static_cast<float>(oh) / static_cast<float>(lh));
  if (scale <= 0) return {0, 0, 0, 0};
  return {static_cast<int>((static_cast<float>(ow) / scale - static_cast<float>(lw)) / 2),
          static_cast<int>((static_cast<float>(oh) / scale - static_cast<float>(lh)) / 2), lw, lh};
}

void SetViewport(SDL_Renderer* renderer, const SDL_Rect& base, const SDL_Rect* inside) {
  if (base.w <= 0) {
    SDL_RenderSetViewport(renderer, inside);
    return;
  }
  SDL_Rect view = inside ? *inside : SDL_Rect{0, 0, base.w, base.h};
  view.x += base.x;
  view.y += base.y;
  SDL_RenderSetViewport(renderer, &view);
}
}  // namespace

SdlPresenter::SdlPresenter(SDL_Renderer* renderer)
    : renderer_(renderer),
      ops_(std::make_unique<DrawOps>(renderer)),
      textures_(std::make_unique<TextureCache>(renderer)),
      text_(std::make_unique<TextCache>(renderer)),
      particles_(std::make_unique<ParticleDrawer>(*ops_, *textures_)),
      poses_(std::make_unique<MotionPoses>()),
      world_(std::make_unique<WorldPass>(*ops_, *textures_, *text_, *particles_)),
      ui_(std::make_unique<UiPass>(*ops_, *textures_, *text_, *particles_)) {}

// Defined here because the members are unique_ptrs to types the header only forward-declares.
SdlPresenter::~SdlPresenter() = default;

int SdlPresenter::spritesDrawn() const {
  return world_->spritesDrawn();
}
size_t SdlPresenter::keptSprites() const {
  return world_->keptSprites();
}
int SdlPresenter::layerDraws() const {
  return world_->layerDraws();
}
int SdlPresenter::widgetsDrawn() const {
  return ui_->widgetsDrawn();
}

const std::vector<UiPass::DrawnLabel>& SdlPresenter::labelsDrawn() const {
  return ui_->labelsDrawn();
}

size_t SdlPresenter::textureBytes() const {
  return textures_->textureBytes();
}

void SdlPresenter::ClearCaches() {
  world_->DropLayer();
  textures_->Clear();
}

void SdlPresenter::Render(Engine& engine) {
  textures_->SetSprites(engine.service<SpriteSet>());
  const EffectSet* effects = engine.service<EffectSet>();
  poses_->Gather(engine, engine.service<MotionSet>());

  const Camera* camera = Camera::main(engine);
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  const SDL_Rect base = BaseViewport(renderer_);
  SetViewport(renderer_, base, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const bool barred = engine.screenWidth() != engine.windowWidth() ||
                      engine.screenHeight() != engine.windowHeight();
  if (barred) {
    // The bars of a letterboxed window: a night shade that frames the game.
    SDL_SetRenderDrawColor(renderer_, 10, 12, 20, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect view{static_cast<int>(engine.viewportOrigin().x),
                        static_cast<int>(engine.viewportOrigin().y), engine.screenWidth(),
                        engine.screenHeight()};
    SetViewport(renderer_, base, &view);
  }
  const auto clear = [&] {
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    if (barred) {
      const SDL_Rect all{0, 0, engine.screenWidth(), engine.screenHeight()};
      SDL_RenderFillRect(renderer_, &all);
    } else {
      SDL_RenderClear(renderer_);
    }
  };
  if (camera) {
    // A screen shown scaled (base.w > 0) draws directly: a kept picture at the game's size
    // would be scaled again and blur.
    world_->Draw(engine, *camera, *poses_, effects, clear, base.w <= 0);
  } else {
    clear();
  }
  ui_->Draw(engine, *poses_, effects);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetViewport(renderer_, base, nullptr);
  text_->EndFrame();
  textures_->EndFrame();
  hasFrame_ = true;
}

bool SdlPresenter::Capture(RgbImage& out) {
  if (!hasFrame_) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  out = RgbImage(w, h);
  // The whole window, the bars of a screen shown scaled too: the read follows the viewport and
  // the logical size, so both are lifted for it.
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (lw > 0) SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetViewport(renderer_, nullptr);
  const bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), w * 3) == 0;
  if (lw > 0) SDL_RenderSetLogicalSize(renderer_, lw, lh);
  if (!read) {
    spdlog::warn("screen capture failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

bool SdlPresenter::WritePng(const RgbImage& image, const std::filesystem::path& file) {
  return engine::WritePngFile(image, file);
}

}  // namespace engine
