/*
 * Draws filled rectangles, textures, nine-piece panels and radial sweeps through the SDL renderer.
 * Texture and TexturePart set the tint just before copying, because SDL keeps colour and alpha
 * modulation on the texture between calls. Sliced is built from TexturePart calls, while Radial
 * carries its tint in the vertices and refills vertices_ on each draw.
 */
#include "engine/sdl/DrawOps.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Byte(float v) {
  // Clamped first because a value beyond the byte range would wrap in the cast: 1.2 gives 255, and
  // 0.5 gives 127.5, rounded to 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_FRect ToSdl(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}

}  // namespace

void DrawOps::Tint(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
}

void DrawOps::FillRect(const PixelRect& rect, Color color) {
  if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  // Without blending, the fill would overwrite the target instead of mixing with it by alpha.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void DrawOps::Texture(SDL_Texture* texture, const PixelRect& dest, Color tint, float degrees,
                      Vec2 pivot, bool flipX, bool flipY) {
  if (!texture || tint.a <= 0 || dest.w == 0 || dest.h == 0) return;
  Tint(texture, tint);
  const SDL_FRect r = ToSdl(dest);
  if (degrees == 0 && !flipX && !flipY) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &r);
    return;
  }
  // SDL wants the rotation centre as an offset from the rectangle's top left, so a pivot of (0.5,
  // 0.5) on 200 by 100 becomes (100, 50).
  const SDL_FPoint center{pivot.x * dest.w, pivot.y * dest.h};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, degrees, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

void DrawOps::TexturePart(SDL_Texture* texture, const PixelRect& source, const PixelRect& dest,
                          Color tint) {
  if (!texture || tint.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
  Tint(texture, tint);
  // SDL takes the source in whole texels. The minimum of 1 keeps a piece that rounds to nothing
  // drawable: a 64-wide texture with frames of 32 has a centre of width 0, which is then stretched
  // from one texel.
  const SDL_Rect s{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                   std::max(1, static_cast<int>(std::lround(source.w))),
                   std::max(1, static_cast<int>(std::lround(source.h)))};
  const SDL_FRect d = ToSdl(dest);
  SDL_RenderCopyF(renderer_, texture, &s, &d);
}

void DrawOps::Sliced(SDL_Texture* texture, int texW, int texH, float bs, float bd,
                     const PixelRect& dest, Color tint) {
  if (!texture || dest.w <= 0 || dest.h <= 0) return;
  // Frames wider than half the texture's shorter side would overlap in the source.
  bs = std::min(bs, std::min(texW, texH) / 2.0f);
  // A rectangle thinner than its two frames shrinks the frames to fit.
  bd = std::min({bd, dest.w / 2, dest.h / 2});
  // Four cuts bound three pieces on each axis: a width of 64 with a frame of 16 is cut at 0, 16,
  // 48 and 64.
  const float sx[4] = {0, bs, texW - bs, static_cast<float>(texW)};
  const float sy[4] = {0, bs, texH - bs, static_cast<float>(texH)};
  // The nine pieces meet on whole pixels: at fractional positions (a popup
  // scaling in) each would blend its own edge half-way into the background,
  // and the seams would show as hairlines across the panel.
  const auto px = [](float v) { return std::round(v); };
  const float dx[4] = {px(dest.x), px(dest.x + bd), px(dest.x + dest.w - bd), px(dest.x + dest.w)};
  const float dy[4] = {px(dest.y), px(dest.y + bd), px(dest.y + dest.h - bd), px(dest.y + dest.h)};
  // When the frames fill the rectangle, the middle cuts coincide and TexturePart skips those empty
  // pieces.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      TexturePart(texture, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]},
                  {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]}, tint);
}

// Reveals the texture clockwise from the top as a fan of triangles around the centre; an amount of
// 0.25 shows the top right quarter.
void DrawOps::Radial(SDL_Texture* texture, const PixelRect& dest, float amount, Color tint) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (!texture || amount <= 0 || dest.w <= 0 || dest.h <= 0) return;
  const SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  const float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
  const float hw = dest.w / 2, hh = dest.h / 2;
  auto vertex = [&](float x, float y) {
    // Texture coordinates follow from the position inside dest, so the image stays still while the
    // sweep grows over it.
    return SDL_Vertex{{x, y}, c, {(x - dest.x) / dest.w, (y - dest.y) / dest.h}};
  };
  // The point where the ray at `angle` (clockwise from up) leaves the rectangle.
  auto edge = [&](float angle) {
    const float dxr = std::sin(angle), dyr = -std::cos(angle);
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is the
    // exit. The huge value rules out a side the ray runs parallel to and avoids dividing by nearly
    // zero.
    const float tx = std::fabs(dxr) > 1e-6f ? hw / std::fabs(dxr) : 1e30f;
    const float ty = std::fabs(dyr) > 1e-6f ? hh / std::fabs(dyr) : 1e30f;
    const float t = std::min(tx, ty);
    return vertex(cx + dxr * t, cy + dyr * t);
  };
  constexpr float kTwoPi = 6.28318530718f;
  const float end = amount * kTwoPi;
  // Sample every 10 degrees and at the corners, so the sweep's outline runs
  // exactly along the rectangle.
  const float corner = std::atan2(hw, hh);
  float marks[40];
  int count = 0;
  for (int k = 0; k <= 36; ++k) marks[count++] = k * kTwoPi / 36;
  std::vector<float> angles(marks, marks + count);
  // Corners are measured from straight up: a square has corner at 45 degrees, which gives 45, 135,
  // 225 and 315.
  for (float a : {corner, kTwoPi / 2 - corner, kTwoPi / 2 + corner, kTwoPi - corner})
    angles.push_back(a);
  std::sort(angles.begin(), angles.end());
  vertices_.clear();
  SDL_Vertex previous = edge(0);
  for (float a : angles) {
    // Angle 0 is already in previous, and using it again would add an empty triangle.
    if (a <= 0) continue;
    // Cuts the last step at the requested angle: an amount of 0.26 ends at 93.6 degrees, so the
    // step after 90 stops there and not at 100.
    const float at = std::min(a, end);
    const SDL_Vertex next = edge(at);
    vertices_.push_back(vertex(cx, cy));
    vertices_.push_back(previous);
    vertices_.push_back(next);
    previous = next;
    if (a >= end) break;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The vertex colours carry the tint, so the texture's own modulation is set to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // With no index list, each run of three vertices forms one triangle, matching the centre,
  // previous and next pushed above.
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
}

}  // namespace engine
