/*
 * Draws the user interface by walking the object tree of each root canvas from parent to child.
 * Draw() collects and sorts the canvases, then Walk() carries a frame (place and scale) and an
 * Inherited (tint, alpha, rotation, clip) down the tree and hands enabled components to
 * DrawImage(), DrawText() or the particle drawer. Text is wrapped by LayoutOf(), which keeps its
 * lines between frames, and gets its pixels from TextCache. Draw() first sets the members the
 * others read, such as poses_, canvasScale_ and the screen size.
 */
#include "engine/sdl/UiPass.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/gfx/EffectSet.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/sdl/DrawOps.h"
#include "engine/sdl/MotionPoses.h"
#include "engine/sdl/ParticleDrawer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Greyed out and a little see-through: a button that can't be pressed must
// read as such at a glance.
constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 0.8f};
constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr float kPressedScale = 0.95f;
// A button the pointer is over stands a little forward.
constexpr float kHoveredScale = 1.06f;

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

PixelRect ToPixels(const ScreenRect& r) {
  return {r.x, r.y, r.width, r.height};
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

void UiPass::Draw(const Engine& engine, const MotionPoses& poses, const EffectSet* effects) {
  poses_ = &poses;
  effects_ = effects;
  screenW_ = static_cast<float>(engine.screenWidth());
  screenH_ = static_cast<float>(engine.screenHeight());
  widgetsDrawn_ = 0;
  canvases_.clear();
  labelsDrawn_.clear();
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    const GameObject* parent = canvas->gameObject().parent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;  // drawn with its root
    canvases_.push_back(canvas);
  }
  // Lower sortingOrder draws first and so lies underneath; equal ones keep the order they were
  // found in.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (const Canvas* canvas : canvases_) {
    canvasScale_ = canvas->scaleFactor();
    Walk(canvas->gameObject(), CanvasFrame(*canvas), Inherited{});
  }
  // The clip belongs to the renderer and would cut whatever is drawn next.
  SetClip(std::nullopt);
  // Entries are keyed by the Text's address and not removed one by one here, so the map is emptied
  // whole once it grows past 4096; labels still shown are laid out again when next drawn.
  if (layouts_.size() > 4096) layouts_.clear();
}

void UiPass::SetClip(const std::optional<ScreenRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(ops_->renderer(), nullptr);
    return;
  }
  // Rounded outwards so that no partly covered pixel is cut: x 10.4 and width 5.2 clip from 10 to
  // 16.
  const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
  const int y1 = static_cast<int>(std::ceil(clip->y + clip->height));
  const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(ops_->renderer(), &r);
}

// frame and inherited are copies, so what a widget changes reaches its children but not its
// siblings. Its own components draw before the children, which puts the children on top. An
// inactive object takes its whole subtree with it.
void UiPass::Walk(const GameObject& object, RectFrame frame, Inherited inherited) {
  if (!object.activeSelf() || object.pendingDestroy()) return;
  // A widget turned in its plane (a shaking gift box) draws turned, and so
  // do its children, each about its own pivot.
  inherited.rotation += object.transform().localRotation.EulerZ();
  if (const MotionPose* pose = poses_->Find(&object)) {
    // The slide is a share of the widget's own size, with y upwards while screen y runs down:
    // slide.y 0.5 on a widget 100 high at scale 2 lifts it 100 pixels.
    const Vec2 size = frame.localMax - frame.localMin;
    frame.origin.x += pose->slide.x * size.x * frame.scale.x;
    frame.origin.y -= pose->slide.y * size.y * frame.scale.y;
    frame.scale = frame.scale * pose->scale;
    inherited.alpha *= pose->alpha;
    inherited.rotation += pose->rotation;
  }
  if (const Button* button = object.GetComponent<Button>(); button && button->enabled()) {
    // Changed before the rectangle is taken and the children are visited, so a button's label
    // follows its look. Pressed is tested before hovered because both can hold at once.
    if (!button->interactable) {
      inherited.tint = Multiply(inherited.tint, kDisabledTint);
    } else if (button->pressed()) {
      inherited.tint = Multiply(inherited.tint, kPressedTint);
      frame.scale = frame.scale * kPressedScale;
    } else if (button->hovered()) {
      frame.scale = frame.scale * kHoveredScale;
    }
  }
  const ScreenRect rect = frame.screen();
  const std::optional<ScreenRect> outerClip = inherited.clip;
  bool clipped = false;
  if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    // Nested masks can only narrow the clip. With nothing left to see, the subtree is skipped
    // before the renderer's clip is touched, so there is nothing to restore.
    inherited.clip = inherited.clip ? inherited.clip->Intersect(rect) : rect;
    if (inherited.clip->empty()) return;
    SetClip(inherited.clip);
    clipped = true;
  }
  if (inherited.alpha > 0) {
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        DrawImage(*image, frame, inherited);
      } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
        DrawText(*text, frame, inherited);
      } else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
                 system && effects_) {
        // A canvas unit is a hundredth of a world unit, as sprites are painted.
        if (const ParticleEffectDef* def = effects_->Find(system->effect))
          particles_->Draw(*system, *def, frame.origin, 100 * frame.scale.y, inherited.alpha);
      }
    }
  }
  for (const auto& child : object.children()) Walk(*child, ChildFrame(frame, *child), inherited);
  if (clipped) SetClip(outerClip);
}

void UiPass::DrawImage(const Image& image, const RectFrame& frame, const Inherited& inherited) {
  const ScreenRect screen = frame.screen();
  if (screen.empty()) return;
  // Off the screen or outside its mask (a gate parked beside the screen) it shows nothing; a
  // turned picture stays inside the circle through its farthest corner.
  const float reach = inherited.rotation != 0 ? screen.width + screen.height : 0;
  // A turned 30x40 picture gets a reach of 70, more than its diagonal of 50, so no angle about a
  // pivot inside it can carry it further.
  ScreenRect seen{0, 0, screenW_, screenH_};
  if (inherited.clip) seen = seen.Intersect(*inherited.clip);
  if (screen.x + screen.width + reach <= seen.x || screen.y + screen.height + reach <= seen.y ||
      screen.x - reach >= seen.x + seen.width || screen.y - reach >= seen.y + seen.height)
    return;
  Color color = Multiply(image.color, inherited.tint);
  color.a *= inherited.alpha;
  if (color.a <= 0.002f) return;
  PixelRect dest = ToPixels(screen);
  ++widgetsDrawn_;
  if (image.sprite.empty()) {
    ops_->FillRect(dest, color);
    return;
  }
  const TextureCache::Entry& entry = textures_->Get(image.sprite);
  if (!entry.texture) return;
  // The asset is set whenever the texture is. Only the image's width and height are read, as its
  // pixels may have been released after the upload.
  const Bitmap& bitmap = entry.asset->image;
  const float texW = static_cast<float>(bitmap.width), texH = static_cast<float>(bitmap.height);
  if (image.preserveAspect && image.type != Image::Type::Sliced) {
    // The smaller ratio fits both ways: a 50x50 sprite in a 200x100 box has fit 2 and becomes
    // 100x100 with 50 free on the left and right.
    const float fit = std::min(dest.w / texW, dest.h / texH);
    const float w = texW * fit, h = texH * fit;
    dest = {dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, w, h};
  }
  switch (image.type) {
    case Image::Type::Sliced:
      if (entry.asset->sliceBorder > 0) {
        // The border's size on screen: 20 texture pixels at 200 pixels per unit and scale 1.5 give
        // 20 * 100 / 200 * 1.5 = 15.
        const float border = static_cast<float>(entry.asset->sliceBorder) * 100.0f /
                             entry.asset->pixelsPerUnit * std::fabs(frame.scale.y);
        ops_->Sliced(entry.texture, bitmap.width, bitmap.height,
                     static_cast<float>(entry.asset->sliceBorder), border, dest, color);
        return;
      }
      break;
    case Image::Type::Filled: {
      const float f = image.clampedFillAmount();
      if (f <= 0) return;
      switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
          // Source and destination are cut by the same share, so the picture is uncovered, not
          // squeezed.
          ops_->TexturePart(entry.texture, {0, 0, texW * f, texH},
                            {dest.x, dest.y, dest.w * f, dest.h}, color);
          return;
        case Image::FillMethod::Vertical:
          // Fills from the bottom: with f 0.25 an 80-pixel texture shows its rows 60 to 80 in the
          // lowest quarter of dest.
          ops_->TexturePart(entry.texture, {0, texH * (1 - f), texW, texH * f},
                            {dest.x, dest.y + dest.h * (1 - f), dest.w, dest.h * f}, color);
          return;
        case Image::FillMethod::Radial360:
          ops_->Radial(entry.texture, dest, f, color);
          return;
      }
      break;
    }
    case Image::Type::Simple:
      break;
  }
  const RectTransform* rt = const_cast<GameObject&>(image.gameObject()).rectTransform();
  // The RectTransform's pivot counts y from the bottom, the drawn rectangle from the top, hence 1
  // - y.
  const Vec2 pivot = rt ? Vec2{rt->pivot.x, 1 - rt->pivot.y} : Vec2{0.5f, 0.5f};
  ops_->Texture(entry.texture, dest, color, -inherited.rotation, pivot);
}

const UiPass::Layout& UiPass::LayoutOf(const Text& text, int pixelSize, int widthLimit) {
  // One layout is kept per Text, so asking with another size or limit overwrites it, and a
  // reference from an earlier call then shows the new lines.
  Layout& layout = layouts_[&text];
  if (layout.pixelSize == pixelSize && layout.widthLimit == widthLimit &&
      layout.bold == text.bold && layout.rich == text.richText && layout.text == text.text)
    return layout;
  layout.text = text.text;
  layout.pixelSize = pixelSize;
  layout.widthLimit = widthLimit;
  layout.bold = text.bold;
  layout.rich = text.richText;
  // There is at least one line from the start, so back() here and front() in DrawText() are valid
  // even for an empty text.
  layout.lines.assign(1, Line{});

  const std::vector<TextRun> runs =
      text.richText ? text.Runs() : std::vector<TextRun>{TextRun{text.text, std::nullopt}};
  // Greedy word wrap over the runs: a word that would cross the right edge
  // starts a new line, unless it is the first on its line.
  float lineWidth = 0;
  auto append = [&](std::string_view word, const std::optional<Color>& color) {
    Line& line = layout.lines.back();
    // Neighbouring words of one colour join into one piece, which later costs one texture instead
    // of one per word.
    if (!line.pieces.empty() && line.pieces.back().color == color) {
      line.pieces.back().text.append(word);
    } else {
      line.pieces.push_back({std::string(word), color, 0});
    }
  };
  for (const TextRun& run : runs) {
    std::string_view rest = run.text;
    while (!rest.empty()) {
      if (rest.front() == '\n') {
        layout.lines.emplace_back();
        lineWidth = 0;
        rest.remove_prefix(1);
        continue;
      }
      // A word takes the spaces before it along: "go now" splits into "go" and " now". At least
      // one character is taken each time, so the loop ends.
      size_t end = 0;
      while (end < rest.size() && IsSpace(rest[end])) ++end;
      while (end < rest.size() && !IsSpace(rest[end]) && rest[end] != '\n') ++end;
      const std::string_view word = rest.substr(0, end);
      const float w = text_->Measure(word, pixelSize, text.bold).x;
      // With a limit of 100, a line at 80 and a word of 30 wrap, since 110 is too wide. A first
      // word wider than the limit stays whole and runs over.
      if (widthLimit > 0 && lineWidth > 0 && lineWidth + w > static_cast<float>(widthLimit)) {
        layout.lines.emplace_back();
        lineWidth = 0;
        std::string_view trimmed = word;
        while (!trimmed.empty() && IsSpace(trimmed.front())) trimmed.remove_prefix(1);
        append(trimmed, run.color);
        lineWidth = text_->Measure(trimmed, pixelSize, text.bold).x;
      } else {
        append(word, run.color);
        lineWidth += w;
      }
      rest.remove_prefix(end);
    }
  }
  // Positions are measured only now, from the joined pieces as they will be drawn; summed word
  // widths can differ because of kerning.
  for (Line& line : layout.lines) {
    float x = 0;
    for (Piece& piece : line.pieces) {
      piece.x = x;
      x += text_->Measure(piece.text, pixelSize, text.bold).x;
    }
    // Trailing spaces don't count when the line is aligned.
    if (!line.pieces.empty()) {
      const std::string& last = line.pieces.back().text;
      size_t keep = last.size();
      while (keep > 0 && IsSpace(last[keep - 1])) --keep;
      x = line.pieces.back().x +
          text_->Measure(std::string_view(last).substr(0, keep), pixelSize, text.bold).x;
    }
    line.width = x;
  }
  return layout;
}

void UiPass::DrawText(const Text& text, const RectFrame& frame, const Inherited& inherited) {
  if (text.text.empty() || !text_->available()) return;
  const ScreenRect rect = frame.screen();
  const float scaleY = std::fabs(frame.scale.y);
  if (scaleY <= 0 || canvasScale_ <= 0) return;
  // The font is rasterised at the canvas's size and the texture scaled for
  // tweened scales, so a popping dialog doesn't make a texture per frame.
  int pixelSize = std::max(4, static_cast<int>(std::lround(text.fontSize * canvasScale_)));
  const int fullPixelSize = pixelSize;
  // With canvasScale_ 1.5 and a frame scale of 0.75, font size 28 is rasterised at 42 and drawn at
  // 0.5. The width limit is in rasterised pixels, so the rectangle's width is divided by the same
  // factor.
  const float drawScale = scaleY / canvasScale_;
  int widthLimit = static_cast<int>(rect.width / drawScale);
  if (text.shrinkToFit) {
    // Measured unwrapped; a line too wide is set at the size that fits.
    const float wide = LayoutOf(text, pixelSize, 0).lines.front().width;
    if (wide > static_cast<float>(widthLimit) && wide > 0)
      pixelSize = std::max(
          {4, pixelSize / 2, static_cast<int>(static_cast<float>(pixelSize) * widthLimit / wide)});
    widthLimit = 0;
  }
  const Layout& layout = LayoutOf(text, pixelSize, widthLimit);
  const float lineHeight = static_cast<float>(text_->LineHeight(pixelSize, text.bold)) * drawScale;
  const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());

  // The values count row by row: 5 gives column 2 and row 1, right and middle.
  const int a = static_cast<int>(text.alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float y = rect.y;
  if (row == 1) y = rect.y + (rect.height - blockHeight) / 2;
  if (row == 2) y = rect.y + rect.height - blockHeight;

  TextCache::Style style;
  style.pixelSize = pixelSize;
  style.bold = text.bold;
  style.outline = text.outline;
  style.outlineColor = text.outlineColor;
  ++widgetsDrawn_;
  DrawnLabel drawn{&text, {}, inherited.clip, pixelSize, fullPixelSize, rect, layout.lines.size()};
  float inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
  bool inked = false;
  for (const Line& line : layout.lines) {
    const float width = line.width * drawScale;
    float x = rect.x;
    if (column == 1) x = rect.x + (rect.width - width) / 2;
    if (column == 2) x = rect.x + rect.width - width;
    for (const Piece& piece : line.pieces) {
      // Only a run with its own colour needs the label's alpha multiplied in; the others took it
      // with text.color.
      Color color = Multiply(piece.color.value_or(text.color), inherited.tint);
      // A coloured run still fades with its label.
      color.a *= inherited.alpha * (piece.color ? text.color.a : 1);
      style.color = color;
      const TextCache::Texture& tex = text_->Get(piece.text, style);
      if (!tex.texture) continue;
      // An outlined texture is larger by the rim, so moving it left and up keeps the glyphs where
      // they would stand without an outline.
      const float rim = static_cast<float>(tex.outline) * drawScale;
      const float left = x + piece.x * drawScale - rim, top = y - rim;
      // The colour is already in the texture, so the tint is white and carries only the fade.
      ops_->Texture(tex.texture,
                    {left, top, static_cast<float>(tex.width) * drawScale,
                     static_cast<float>(tex.height) * drawScale},
                    {1, 1, 1, color.a});
      if (tex.inkWidth > 0 && tex.inkHeight > 0) {
        const float x0 = left + static_cast<float>(tex.inkX) * drawScale;
        const float y0 = top + static_cast<float>(tex.inkY) * drawScale;
        const float x1 = x0 + static_cast<float>(tex.inkWidth) * drawScale;
        const float y1 = y0 + static_cast<float>(tex.inkHeight) * drawScale;
        // The first piece with ink sets the box and later ones grow it; starting from 0 would
        // stretch it to the screen's corner.
        inkX0 = inked ? std::min(inkX0, x0) : x0;
        inkY0 = inked ? std::min(inkY0, y0) : y0;
        inkX1 = inked ? std::max(inkX1, x1) : x1;
        inkY1 = inked ? std::max(inkY1, y1) : y1;
        inked = true;
      }
    }
    y += lineHeight;
  }
  if (inked) drawn.ink = {inkX0, inkY0, inkX1 - inkX0, inkY1 - inkY0};
  labelsDrawn_.push_back(drawn);
}

}  // namespace engine
