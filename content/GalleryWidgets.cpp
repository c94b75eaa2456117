/*
 * Builds the canvas side of a gallery: one page showing widgets in many states, one page showing
 * icons and a moving gate, and a set of captions laid over the world pages. Each builder hangs a
 * root box under the given canvas, fills it through the Kit at fixed coordinates on a 1280 by 720
 * layout with y growing downwards, and returns that root. Where the Kit's arguments don't cover a
 * setting, the code changes the returned component afterwards. The captions must line up with
 * sprites placed elsewhere, so their spacing follows the world layout at 72 pixels per unit and
 * takes enemy row heights from EnemyRowY.
 */
#include <string>
#include <vector>

#include "content/GalleryKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace content::gallery {

namespace {

using Align = engine::Text::Alignment;

// Adds an animator that plays the given states in order, forever. It runs on unscaled time, so a
// changed time scale does not slow or stop it.
engine::Animator& Cycle(engine::GameObject& o, std::vector<std::pair<std::string, float>> states) {
  auto& animator = o.AddComponent<engine::Animator>();
  animator.unscaledTime = true;
  for (size_t i = 0; i < states.size(); ++i) {
    engine::AnimatorState s;
    s.name = states[i].first;
    s.lengthSeconds = states[i].second;
    // The modulo links the last state back to the first. With three states, index 2 gives (2 + 1)
    // % 3 = 0, and a single state becomes its own successor. An empty list never reaches this
    // line, so there is no division by zero.
    s.next = states[(i + 1) % states.size()].first;
    animator.states.push_back(s);
  }
  return animator;
}

// The title serves both as the picture's object name and as the visible heading, which sits 16
// below the panel's top edge across its full width.
void Panel(Kit& kit, engine::GameObject& parent, const std::string& sprite,
           const std::string& title, float x, float y, float w, float h) {
  kit.Picture(parent, title, sprite, x, y, w, h, engine::Image::Type::Sliced);
  kit.Label(parent, title, x, y + 16, w, 40, 26);
}

// The sprite key doubles as the object name. The text box starts at x + 52, which leaves a gap of
// 8 after the 44 wide icon, and has the icon's height so that middle alignment lines the two up.
void Amount(Kit& kit, engine::GameObject& parent, const std::string& icon, const std::string& text,
            float x, float y) {
  kit.Picture(parent, icon, icon, x, y, 44, 44).preserveAspect = true;
  kit.Label(parent, text, x + 52, y, 130, 44, 26, Align::MiddleLeft);
}

}  // namespace

engine::GameObject& BuildWidgetsPage(Kit& kit, engine::GameObject& canvas) {
  engine::GameObject& page = kit.Box(canvas, "Widgets", 0, 0, 1280, 720);
  // Anchors at opposite corners with no extra size and no offset stretch the page over its parent,
  // replacing the fixed 1280 by 720 passed to Box. The children keep their fixed coordinates.
  page.rectTransform()->anchorMin = {0, 0};
  page.rectTransform()->anchorMax = {1, 1};
  page.rectTransform()->sizeDelta = {0, 0};
  page.rectTransform()->anchoredPosition = {0, 0};

  // Buttons in their states.
  Panel(kit, page, "ui/panel", "Buttons", 24, 86, 380, 400);
  kit.ButtonBox(page, "Normal", "ui/button", "Play", 64, 146, 300, 70);
  kit.ButtonBox(page, "Pressed", "ui/button/pressed", "Pressed", 64, 226, 300, 70);
  engine::GameObject& locked =
      kit.ButtonBox(page, "Disabled", "ui/button", "Locked", 64, 306, 300, 70);
  // Only this flag makes the button locked. It uses the same sprite as the normal one, so any
  // difference in look comes from the Button component.
  locked.GetComponent<engine::Button>()->interactable = false;
  kit.ButtonBox(page, "Green", "ui/button/green", "Buy", 64, 396, 140, 64);
  kit.ButtonBox(page, "Red", "ui/button/red", "Sell", 224, 396, 140, 64);

  // A scroll view whose list runs past its viewport on both ends.
  Panel(kit, page, "ui/panel/dark", "Scroll view", 420, 86, 400, 400);
  engine::GameObject& view = kit.Box(page, "Scroll View", 444, 140, 352, 320);
  view.AddComponent<engine::Image>().color = {0, 0, 0, 0.25f};
  view.AddComponent<engine::RectMask2D>();
  // The ten rows of 64 make the content 640 high inside a viewport of 320. Starting at -40 it
  // spans -40 to 600, so 40 is hidden above the view and 280 below it. A change in the row count
  // or the row pitch must be made here and in the loop.
  engine::GameObject& content = kit.Box(view, "Content", 0, -40, 352, 10 * 64);
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  const char* icons[] = {"ui/coin", "ui/gem", "ui/heart", "ui/star", "ui/trophy"};
  for (int i = 0; i < 10; ++i) {
    // A row is 58 high on a pitch of 64, leaving gaps of 6. The last one starts at 4 + 9 * 64 =
    // 580 and ends at 638, just inside the content.
    engine::GameObject& row =
        kit.Box(content, "Row " + std::to_string(i), 6, 4 + i * 64.0f, 340, 58);
    row.AddComponent<engine::Image>().sprite = "ui/tab";
    row.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
    // There are five icons for ten rows, so row 5 starts again with the coin.
    kit.Picture(row, "Icon", icons[i % 5], 10, 7, 44, 44).preserveAspect = true;
    // The reward grows by 50 per row: row 0 reads "Reward 1 +50" and row 9 "Reward 10 +500". The
    // colour tag covers only the amount.
    kit.Label(row,
              "Reward " + std::to_string(i + 1) + "  <color=#ffd84a>+" +
                  std::to_string(50 * (i + 1)) + "</color>",
              64, 0, 270, 58, 24, Align::MiddleLeft);
  }

  // Fill amounts: bars, a vertical gauge and radial cooldowns.
  Panel(kit, page, "ui/panel", "Fill amount", 836, 86, 420, 400);
  const float fills[] = {1.0f, 0.6f, 0.25f};
  for (int i = 0; i < 3; ++i) {
    // The backing has the same rectangle as the bar added after it, so the unfilled share of the
    // bar shows as the disabled sprite.
    kit.Picture(page, "Bar back", "ui/button/disabled", 870, 146 + i * 56.0f, 250, 40,
                engine::Image::Type::Sliced);
    engine::Image& bar = kit.Picture(page, "Bar", "ui/button/green", 870, 146 + i * 56.0f, 250, 40);
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = fills[i];
    // The percentage is derived from the fill value, so text and bar cannot drift apart. The cast
    // drops any fraction; 0.25 gives 25%.
    kit.Label(page, std::to_string(static_cast<int>(fills[i] * 100)) + "%", 1130, 146 + i * 56.0f,
              90, 40, 24, Align::MiddleLeft);
  }
  engine::Image& gauge = kit.Picture(page, "Gauge", "ui/button/red", 1196, 320, 40, 150);
  gauge.type = engine::Image::Type::Filled;
  gauge.fillMethod = engine::Image::FillMethod::Vertical;
  gauge.fillAmount = 0.65f;
  const float radial[] = {0.25f, 0.5f, 0.8f};
  for (int i = 0; i < 3; ++i) {
    // A dimmed copy of the clock lies in the same rectangle as the radial one, which keeps the
    // whole dial visible where the fill leaves a part out. The three dials start at x 870, 974 and
    // 1078, and the last ends at 1168, clear of the gauge at 1196.
    kit.Picture(page, "Clock back", "ui/clock", 870 + i * 104.0f, 330, 90, 90).color = {0.3f, 0.3f,
                                                                                        0.3f, 0.6f};
    engine::Image& clock = kit.Picture(page, "Clock", "ui/clock", 870 + i * 104.0f, 330, 90, 90);
    clock.type = engine::Image::Type::Filled;
    clock.fillMethod = engine::Image::FillMethod::Radial360;
    clock.fillAmount = radial[i];
  }
  kit.Label(page, "radial", 870, 424, 300, 40, 22);

  // Labels: rich text, numbers with icons, tabs, level buttons, the gift box.
  kit.Label(page,
            "<color=yellow>Gold</color>, <color=#5ad1ff>ice</color> and <color=red>fire</color> in "
            "one label",
            24, 500, 600, 44, 28, Align::MiddleLeft);
  // Outline, weight and colour are changed on the returned Text, so this one label differs while
  // the others keep what the Kit gave them.
  engine::Text& plain =
      kit.Label(page, "Plain text, no outline, wrapped over two lines when it runs out of room", 24,
                546, 420, 70, 22, Align::UpperLeft);
  plain.outline = false;
  plain.bold = false;
  plain.color = {0.1f, 0.1f, 0.12f, 1};
  Amount(kit, page, "ui/coin", "1 250", 470, 552);
  Amount(kit, page, "ui/gem", "35", 640, 552);
  Amount(kit, page, "ui/heart", "20", 470, 610);
  Amount(kit, page, "ui/star", "42/60", 640, 610);
  kit.Picture(page, "Tab", "ui/tab/active", 24, 640, 150, 56, engine::Image::Type::Sliced);
  kit.Label(page, "Towers", 24, 640, 150, 52, 24);
  kit.Picture(page, "Tab", "ui/tab", 180, 640, 150, 56, engine::Image::Type::Sliced);
  kit.Label(page, "Stars", 180, 640, 150, 52, 24);
  kit.Picture(page, "Level", "ui/levelbutton", 836, 500, 96, 96);
  // The number's box is 84 high on a button of 96, so it ends at y 584, exactly where the row of
  // stars below begins.
  kit.Label(page, "7", 836, 500, 96, 84, 40);
  // Two earned stars and one empty one, on a pitch of 30 from x 842. They end at 930, within the
  // button's right edge at 932.
  for (int s = 0; s < 3; ++s)
    kit.Picture(page, "Star", s < 2 ? "ui/star" : "ui/star/empty", 842 + s * 30.0f, 584, 28, 28);
  kit.Picture(page, "Level locked", "ui/levelbutton/locked", 946, 500, 96, 96);
  kit.Picture(page, "Lock", "ui/lock", 970, 520, 48, 52).preserveAspect = true;
  engine::Image& gift = kit.Picture(page, "Gift", "ui/gift", 1080, 506, 100, 100);
  gift.preserveAspect = true;
  // With one state in the list the shake follows itself and repeats every 1.2 seconds.
  Cycle(gift.gameObject(), {{"GiftShake", 1.2f}});
  // The particles sit on the gift's own object and use unscaled time like its animator, so both
  // keep running together when the time scale changes.
  auto& coins = gift.gameObject().AddComponent<engine::ParticleSystem>();
  coins.effect = "coins";
  coins.duration = 1.6f;
  coins.unscaledTime = true;

  // Exact colours a test can find: plain rectangles at known places.
  const engine::Color swatches[] = {
      {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1}, {1.0f, 0.85f, 0.2f, 1}};
  // The squares are 48 wide on a pitch of 56 and start at x 1040, 1096, 1152 and 1208, all at y
  // 650. Moving them or altering a colour breaks whatever looks for them there.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& swatch =
        kit.Box(page, "Swatch " + std::to_string(i), 1040 + i * 56.0f, 650, 48, 48);
    swatch.AddComponent<engine::Image>().color = swatches[i];
  }
  return page;
}

// Unlike the widgets page, this one keeps the fixed box of 1280 by 720 and is not stretched over
// the canvas.
engine::GameObject& BuildIconsPage(Kit& kit, engine::GameObject& canvas) {
  engine::GameObject& page = kit.Box(canvas, "Icons", 0, 0, 1280, 720);
  const char* icons[] = {"ui/coin",      "ui/gem",   "ui/heart",     "ui/star",   "ui/star/empty",
                         "ui/lock",      "ui/pause", "ui/play",      "ui/x1",     "ui/x2",
                         "ui/gear",      "ui/music", "ui/music/off", "ui/sound",  "ui/sound/off",
                         "ui/vibration", "ui/grid",  "ui/share",     "ui/trophy", "ui/gift",
                         "ui/clock",     "ui/close", "ui/back",      "ui/skull",  "ui/badge"};
  Panel(kit, page, "ui/panel", "Icons", 24, 86, 640, 610);
  // The bound must match the number of entries in the list above. The grid has five columns: entry
  // 7 lands in column 2 of row 1, at x 294 and y 248.
  for (int i = 0; i < 25; ++i) {
    const float x = 50 + (i % 5) * 122.0f, y = 140 + (i / 5) * 108.0f;
    // The offset of 26 centres a 64 wide icon over its 116 wide caption, as (116 - 64) / 2 = 26.
    kit.Picture(page, icons[i], icons[i], x + 26, y, 64, 64).preserveAspect = true;
    // Drops the leading "ui/", so "ui/star/empty" reads "star/empty". Every entry needs at least
    // three characters, as substr throws when the start lies past the end.
    kit.Label(page, std::string(icons[i]).substr(3), x, y + 66, 116, 28, 18);
  }
  kit.Picture(page, "Title", "ui/title", 690, 86, 560, 200).preserveAspect = true;

  // The gate, closing and opening by itself inside a framed window.
  Panel(kit, page, "ui/panel/dark", "Gate", 690, 300, 560, 396);
  // The mask clips the gate to the window, so parts that move outside the frame disappear. The
  // green fill is what shows while the gate is away.
  engine::GameObject& window = kit.Box(page, "Gate window", 714, 350, 512, 320);
  window.AddComponent<engine::Image>().color = {0.35f, 0.55f, 0.3f, 1};
  window.AddComponent<engine::RectMask2D>();
  // The animator sits on this parent of both halves, each 256 wide, which together fill the 512 of
  // the window. One full round of the four states takes 2.7 seconds.
  engine::GameObject& gate = kit.Box(window, "Gate", 0, 0, 512, 320);
  // It starts shut, so the page never opens on an empty window.
  Cycle(gate, {{"GateClosed", 0.8f}, {"GateOut", 0.7f}, {"GateIdle", 0.5f}, {"GateIn", 0.7f}});
  kit.Picture(gate, "Left", "ui/gate/left", 0, 0, 256, 320);
  kit.Picture(gate, "Right", "ui/gate/right", 256, 0, 256, 320);
  // A panel that breathes while running.
  return page;
}

// Page 0 gets the captions of the tower grid and page 2 those of the enemy rows. Any other number
// yields an empty root, so callers get a valid object either way.
engine::GameObject& BuildWorldCaptions(Kit& kit, engine::GameObject& canvas, int page) {
  engine::GameObject& root = kit.Box(canvas, "Captions " + std::to_string(page), 0, 0, 1280, 720);
  if (page == 0) {
    // The step of 184 is the tower grid's row distance of 2.55 units at 72 pixels each, rounded
    // from 183.6. The column step of 122.4 below is likewise 1.7 * 72. Both must change along with
    // BuildTowersPage.
    for (int level = 1; level <= 3; ++level)
      kit.Label(root, "L" + std::to_string(level), 4, 158 + (level - 1) * 184.0f, 40, 40, 26);
    for (int kind = 1; kind <= 10; ++kind)
      kit.Label(root, std::to_string(kind), 30 + (kind - 1) * 122.4f, 660, 100, 40, 26);
  } else if (page == 2) {
    const char* kinds[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9s"};
    // World y grows upwards from the middle of the screen, so it is subtracted from 360. Taking
    // off 20 more centres the 40 high label on its row: row 0 at y 3.55 gives 360 - 255.6 - 20 =
    // 84.4.
    for (int k = 0; k < 10; ++k)
      kit.Label(root, std::string("kind ") + kinds[k], 150, 360 - EnemyRowY(k) * 72 - 20, 130, 40,
                24, engine::Text::Alignment::MiddleRight);
  }
  return root;
}

}  // namespace content::gallery
