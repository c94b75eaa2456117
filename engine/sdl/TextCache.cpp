/*
 * Turns strings into textures with SDL_ttf and keeps them until they have gone unused for a while.
 * Get() builds a key from the text and style, and on a miss has Render() rasterise the glyphs,
 * with a rim behind them if asked, and upload them. Fonts open on first use and stay open until
 * the destructor; failures are remembered like successes, so a missing font is tried and logged
 * once per size, weight and rim. EndFrame() advances the clock that ages the textures, so it has
 * to be called once per drawn frame.
 */
#include "engine/sdl/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Channels out of range are clamped. {1, 0.5, 0, 1} packs to 0xFF8000FF, as 127.5 rounds up to
// 128.
uint32_t Pack(Color c) {
  auto byte = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

// Alpha is fixed at 255 because the fade is applied when the texture is drawn.
SDL_Color ToSdl(Color c) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  h ^= (static_cast<size_t>(k.pixelSize) << 2 | k.bold << 1 | k.outline) + 0x9e3779b9 + (h << 6);
  // Both colours fit whole only in 64 bits; a 32-bit size_t (the browser's) keeps the low half.
  const uint64_t colors = static_cast<uint64_t>(k.color) << 32 | k.outlineColor;
  h ^= static_cast<size_t>(colors) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
  // Textures must go while the renderer still exists, and fonts must be closed before TTF_Quit().
  for (auto& [key, slot] : textures_)
    if (slot.texture.texture) SDL_DestroyTexture(slot.texture.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

bool TextCache::available() {
  if (!triedInit_) {
    triedInit_ = true;
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) spdlog::warn("text is off: {}", TTF_GetError());
  }
  return ttfReady_;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
  if (!available()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  // Size 28, bold, rim 2 gives (56 + 1) * 8 + 2 = 458. The rim has to stay below 8 for keys to
  // differ; OutlinePixels() gives 1 or 2.
  const int key = (pixelSize * 2 + (bold ? 1 : 0)) * 8 + outline;
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // The rim width is a setting of the font object, so each rim needs a font of its own.
  TTF_Font* font = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
  if (!font) {
    spdlog::warn("font {} not opened: {}", bold ? kBold : kRegular, TTF_GetError());
  } else {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  fonts_.emplace(key, font);
  return font;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

Vec2 TextCache::Measure(std::string_view text, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font || text.empty()) return {0, static_cast<float>(LineHeight(pixelSize, bold))};
  // SDL_ttf needs a terminated string, which a string_view does not promise; probe_ lends its
  // buffer.
  probe_.text.assign(text);
  int w = 0, h = 0;
  TTF_SizeUTF8(font, probe_.text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

namespace {

// The pixels at least a quarter opaque: faint antialiasing at a glyph's edge
// does not count as ink.
void InkBounds(SDL_Surface* surface, TextCache::Texture& out) {
  if (!surface || SDL_LockSurface(surface) != 0) return;
  const SDL_PixelFormat* format = surface->format;
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  if (format->BytesPerPixel == 4 && format->Amask) {
    // The threshold is shifted up to the alpha bits so that no pixel needs shifting down: alpha 64
    // counts as ink, 63 does not.
    const Uint32 threshold = static_cast<Uint32>(64) << format->Ashift;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        if ((row[x] & format->Amask) < threshold) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  SDL_UnlockSurface(surface);
  // No pixel qualified, so the ink stays zero-sized.
  if (x1 < x0) return;
  out.inkX = x0;
  out.inkY = y0;
  out.inkWidth = x1 - x0 + 1;
  out.inkHeight = y1 - y0 + 1;
}

}  // namespace

TextCache::Texture TextCache::Render(std::string_view text, const Style& style) {
  Texture out;
  TTF_Font* font = Font(style.pixelSize, style.bold);
  if (!font || text.empty()) return out;
  const std::string s(text);
  SDL_Surface* body = TTF_RenderUTF8_Blended(font, s.c_str(), ToSdl(style.color));
  if (!body) return out;
  SDL_Surface* result = body;
  if (style.outline) {
    const int rim = OutlinePixels(style.pixelSize);
    TTF_Font* rimFont = Font(style.pixelSize, style.bold, rim);
    SDL_Surface* back =
        rimFont ? TTF_RenderUTF8_Blended(rimFont, s.c_str(), ToSdl(style.outlineColor)) : nullptr;
    if (back) {
      // The rim font's picture is larger by rim on each side, so the body goes in at (rim, rim) to
      // sit centred on it.
      SDL_Rect at{rim, rim, body->w, body->h};
      SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(body, nullptr, back, &at);
      SDL_FreeSurface(body);
      result = back;
      out.outline = rim;
    }
  }
  InkBounds(result, out);
  out.texture = SDL_CreateTextureFromSurface(renderer_, result);
  out.width = result->w;
  out.height = result->h;
  SDL_FreeSurface(result);
  if (out.texture) {
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  }
  return out;
}

const TextCache::Texture& TextCache::Get(std::string_view text, const Style& style) {
  probe_.text.assign(text);
  probe_.pixelSize = style.pixelSize;
  probe_.bold = style.bold;
  probe_.outline = style.outline;
  // Alpha is applied when drawing, so fading labels share one texture.
  Color opaque = style.color;
  opaque.a = 1;
  Color rim = style.outlineColor;
  rim.a = 1;
  probe_.color = Pack(opaque);
  // Without an outline its colour must not tell two labels apart, or the same picture would be
  // made twice.
  probe_.outlineColor = style.outline ? Pack(rim) : 0;
  auto it = textures_.find(probe_);
  if (it == textures_.end()) it = textures_.emplace(probe_, Slot{Render(text, style), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextCache::EndFrame(int maxIdleFrames) {
  ++frame_;
  // The sweep runs every 60th frame, so with the default limit of 120 a texture goes 121 to 180
  // frames after its last use.
  if (frame_ % 60 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
