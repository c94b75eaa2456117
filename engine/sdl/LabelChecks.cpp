/*
 * Adds a scenario command that draws one tick offscreen and checks that the labels drawn under a
 * target object are readable and stay within the screen, their box and the picture frames around
 * them. The command takes the list of drawn labels from the presenter, keeps those under the
 * target and runs each through the checks, which append to one shared list of faults. The command
 * fails with that whole list, or prints how many labels it looked at.
 */
#include "engine/sdl/LabelChecks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/OffscreenScreen.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Glyphs closer than this to an edge (rounding of the layout) still count
// as inside.
constexpr float kSlackPixels = 0.5f;

std::string Describe(const ScreenRect& r) {
  std::ostringstream text;
  text << "[" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width)
       << ", " << std::lround(r.height) << "]";
  return text.str();
}

bool Inside(const ScreenRect& r, const ScreenRect& bounds) {
  return r.x >= bounds.x - kSlackPixels && r.y >= bounds.y - kSlackPixels &&
         r.x + r.width <= bounds.x + bounds.width + kSlackPixels &&
         r.y + r.height <= bounds.y + bounds.height + kSlackPixels;
}

bool Within(const GameObject& object, const GameObject& root) {
  // The root itself counts as within, so a label object can be the target.
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The inside of a framed picture on the screen, as the renderer draws it: a
// 9-slice frame keeps its size unless the picture is too small for it.
std::optional<ScreenRect> InsideOfFrame(const Image& image, const SpriteAsset& sprite) {
  const std::optional<RectFrame> frame = FrameOf(image.gameObject());
  if (!frame) return std::nullopt;
  ScreenRect rect = frame->screen();
  const float texW = static_cast<float>(sprite.image.width);
  const float texH = static_cast<float>(sprite.image.height);
  if (rect.empty() || texW <= 0 || texH <= 0) return std::nullopt;
  float insetX, insetY;
  if (image.type == Image::Type::Sliced && sprite.sliceBorder > 0) {
    // The corners shrink once two of them no longer fit side by side, and the inset shrinks in
    // proportion. With a border of 20 drawn pixels, a slice border of 20 and an inset of 8, a
    // rectangle of 200 by 30 gets corners of 15 and an inset of 8 * 15 / 20 = 6, leaving 188 by
    // 18.
    const float border = static_cast<float>(sprite.sliceBorder) * 100.0f / sprite.pixelsPerUnit *
                         std::fabs(frame->scale.y);
    const float drawn = std::min({border, rect.width / 2, rect.height / 2});
    insetX = insetY =
        static_cast<float>(sprite.frameInset) * drawn / static_cast<float>(sprite.sliceBorder);
  } else {
    if (image.preserveAspect) {
      // The picture is fitted and centred first, so that the inset is measured from its own edge
      // and not from the empty bands. A 100 by 50 texture in a 200 by 200 rectangle is drawn at
      // 200 by 100, starting 50 pixels down, and an inset of 8 becomes 16 both ways.
      const float fit = std::min(rect.width / texW, rect.height / texH);
      rect = {rect.x + (rect.width - texW * fit) / 2, rect.y + (rect.height - texH * fit) / 2,
              texW * fit, texH * fit};
    }
    insetX = static_cast<float>(sprite.frameInset) * rect.width / texW;
    insetY = static_cast<float>(sprite.frameInset) * rect.height / texH;
  }
  return ScreenRect{rect.x + insetX, rect.y + insetY, rect.width - 2 * insetX,
                    rect.height - 2 * insetY};
}

// What is wrong with one label, one line each.
void CheckLabel(const Engine& engine, const UiPass::DrawnLabel& drawn, const ScreenRect& screen,
                std::vector<std::string>& faults) {
  const GameObject& object = drawn.text->gameObject();
  // Ink cut off by the clip is not on show and cannot count as running over the screen or a frame.
  // The line-wrap check below uses the unclipped ink, because it compares the text with its own
  // box.
  const ScreenRect seen = drawn.clip ? drawn.ink.Intersect(*drawn.clip) : drawn.ink;
  // Hidden by its scroll view, or wholly off the screen: parked.
  if (seen.empty() || seen.Intersect(screen).empty()) return;
  const std::string what = object.Path() + " \"" + drawn.text->PlainText() + "\" " + Describe(seen);
  if (!Inside(seen, screen))
    faults.push_back(what + " runs off the " + Describe(screen) + " screen");
  // Shrinking to four fifths of the full size is still accepted: for 20 pixels, 16 passes and 15
  // is a fault.
  if (drawn.pixelSize * 5 < drawn.fullPixelSize * 4)
    faults.push_back(what + " is drawn at " + std::to_string(drawn.pixelSize) +
                     " pixels instead of " + std::to_string(drawn.fullPixelSize) +
                     ": its box is too small for it");
  // Words wrapped into more lines than their box holds spill over what lies above and below
  // it (a longer language's sentence on a one-line caption).
  if (drawn.lines > 1 && drawn.ink.height > drawn.box.height + 2 * kSlackPixels)
    faults.push_back(what + " wraps into " + std::to_string(drawn.lines) +
                     " lines, taller than its box " + Describe(drawn.box));
  // Without a sprite service the frame check is skipped, but faults found so far stay in the list.
  const SpriteSet* sprites = engine.service<SpriteSet>();
  if (!sprites) return;
  for (const GameObject* o = &object; o; o = o->parent()) {
    const Image* image = o->GetComponent<Image>();
    if (!image || !image->enabled() || image->sprite.empty()) continue;
    const SpriteAsset* sprite = sprites->Find(image->sprite);
    // A backdrop without a frame ends the walk, so frames further out are not tested. A framed one
    // does not end it, and a label in nested frames is tested against each of them.
    if (!sprite || sprite->frameInset <= 0) break;  // the label's own backdrop
    const std::optional<ScreenRect> inside = InsideOfFrame(*image, *sprite);
    if (inside && !Inside(seen, *inside))
      faults.push_back(what + " runs over the frame of " + o->Path() + " (its inside is " +
                       Describe(*inside) + ")");
  }
}

}  // namespace

void AddLabelCommands(ScenarioRunner& runner, OffscreenScreen& screen) {
  // The command keeps references to the runner and the screen, so both must outlive its use.
  runner.AddCommand("labels", [&runner, &screen](const ScenarioRunner::Args& a) {
    if (a.size() != 3 || a[1] != "inside") ScenarioRunner::Usage("usage: labels inside TARGET");
    GameObject& root = runner.ResolveObject(a[2]);
    // A hidden target would have no labels to draw, and the check would pass without having tested
    // anything.
    if (!root.activeInHierarchy()) ScenarioRunner::Fail("'" + a[2] + "' is not shown");
    if (!screen.BeginFrame()) ScenarioRunner::Fail("no offscreen renderer to draw the labels");
    // The tick has to run between BeginFrame and EndFrame, and the label list is read afterwards
    // so that it describes this frame.
    runner.RunTicks(1);
    screen.EndFrame();
    Engine& engine = runner.engine();
    const ScreenRect bounds{0, 0, static_cast<float>(engine.screenWidth()),
                            static_cast<float>(engine.screenHeight())};
    int checked = 0;
    std::vector<std::string> faults;
    for (const UiPass::DrawnLabel& drawn : screen.presenter()->labelsDrawn()) {
      if (!Within(drawn.text->gameObject(), root)) continue;
      CheckLabel(engine, drawn, bounds, faults);
      // Labels that the check passes over as hidden or off the screen are counted too.
      ++checked;
    }
    if (!faults.empty()) {
      std::string all;
      // All faults go into one message, one per line, so a single run shows everything there is to
      // correct.
      for (const std::string& fault : faults) all += (all.empty() ? "" : "\n  ") + fault;
      ScenarioRunner::Fail(all);
    }
    runner.out() << "labels inside " << a[2] << ": " << checked << " drawn\n";
  });
}

}  // namespace engine
