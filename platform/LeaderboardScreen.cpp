/*
 * The screen is built in one go from the table as it stands, and keeps no reference to it, so
 * scores reported later show up at the next Open. Everything hangs below one root object that also
 * carries the LeaderboardScreen component, which is why destroying that object closes the whole
 * screen. Open first closes any earlier screen, then lays out the backdrop, the titles, up to six
 * board panels and the Close button.
 */
#include "platform/LeaderboardScreen.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LeaderboardTable.h"

namespace vornhold::platform {

namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Box(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  GameObject& o = parent.CreateChild(std::move(name));
  engine::RectTransform& rt = o.AddRectTransform();
  rt.anchoredPosition = at;
  rt.sizeDelta = size;
  return o;
}

engine::Text& Label(GameObject& parent, std::string name, Vec2 at, Vec2 size, engine::Message words,
                    int fontSize, engine::Text::Alignment alignment) {
  auto& label = Box(parent, std::move(name), at, size).AddComponent<engine::Text>();
  label.Say(std::move(words));
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.bold = true;
  label.outline = true;
  // Labels do not take the pointer, so a press on the words of the Close button reaches the button
  // they cover.
  label.raycastTarget = false;
  return label;
}

void BoardPanel(GameObject& parent, const BoardInfo& board, const LeaderboardTable& table, Vec2 at,
                float width) {
  GameObject& panel = Box(parent, "Board " + board.id, at, {width, 240});
  auto& image = panel.AddComponent<engine::Image>();
  image.sprite = "ui/panel/dark";
  image.type = engine::Image::Type::Sliced;
  image.raycastTarget = false;
  // Everything stays inside the panel's rim, the title on one line in every language.
  const float inner = width - 56;
  Label(panel, "Title", {0, 74}, {inner, 44}, board.title, 26,
        engine::Text::Alignment::MiddleCenter)
      .shrinkToFit = true;
  const auto& top = table.Top(board.id);
  // A board without scores still gets its panel and title, with a notice in place of the rows.
  if (top.empty()) {
    Label(panel, "Empty", {0, -10}, {inner, 40}, engine::Tr("No scores yet"), 26,
          engine::Text::Alignment::MiddleCenter);
    return;
  }
  // The day a score was reached is dropped first when the panel is narrow.
  const bool dated = inner >= 300;
  // A panel 380 wide has inner = 324, split into 194.4 for the score and 129.6 for the date. One
  // 300 wide has inner = 244, so the score takes it all and no date is made.
  const float scoreWidth = dated ? inner * 0.6f : inner;
  const float dateWidth = inner - scoreWidth;
  // The table may hold more entries than the panel has room for; the top five are shown.
  const size_t rows = std::min(top.size(), LeaderboardScreen::kRowsShown);
  for (size_t i = 0; i < rows; ++i) {
    // Five rows stand at 30, 0, -30, -60 and -90. The last label, 32 high, ends at -106, inside
    // the panel's lower edge at -120.
    const float y = 30.0f - 30.0f * static_cast<float>(i);
    const std::string rank = std::to_string(i + 1);
    // Moving the label's middle by (scoreWidth - inner) / 2 lines its left edge up with the inner
    // area: with 194.4 and 324 the middle is at -64.8 and the edge at -162. The date is moved the
    // other way to meet the right edge.
    Label(panel, "Rank " + rank, {(scoreWidth - inner) / 2, y}, {scoreWidth, 32},
          engine::Message::Verbatim(rank + ".  " + std::to_string(top[i].score)), 24,
          engine::Text::Alignment::MiddleLeft);
    if (dated)
      Label(panel, "Date " + rank, {(inner - dateWidth) / 2, y}, {dateWidth, 32},
            engine::Message::Verbatim(top[i].date), 18, engine::Text::Alignment::MiddleRight);
  }
}

}  // namespace

LeaderboardScreen& LeaderboardScreen::Open(engine::Engine& engine, const LeaderboardTable& table,
                                           const std::vector<BoardInfo>& boards, bool signedIn) {
  // Without this a second Open would stack another canvas on the first.
  for (LeaderboardScreen* open : engine.FindObjectsOfType<LeaderboardScreen>()) open->Close();

  GameObject& root = engine.CreateObject("LeaderboardCanvas");
  root.AddRectTransform();
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  // Keeps the screen open when another scene is loaded.
  engine.DontDestroyOnLoad(root);
  auto& screen = root.AddComponent<LeaderboardScreen>();

  GameObject& backdrop = root.CreateChild("Backdrop");
  engine::RectTransform& full = backdrop.AddRectTransform();
  // Anchors at opposite corners with no extra size stretch the backdrop over the whole canvas.
  full.anchorMin = {0, 0};
  full.anchorMax = {1, 1};
  full.sizeDelta = {0, 0};
  backdrop.AddComponent<engine::Image>().color = {0.03f, 0.05f, 0.1f, 0.94f};

  Label(backdrop, "Title", {0, 318}, {900, 60}, engine::Tr("Leaderboards"), 48,
        engine::Text::Alignment::MiddleCenter);
  // Being signed out only adds this notice; the local boards are still shown below it.
  if (!signedIn)
    Label(backdrop, "SignedOut", {0, 272}, {900, 34},
          engine::Tr("Not signed in: scores are not posted"), 24,
          engine::Text::Alignment::MiddleCenter);

  // Works on a copy, so the caller's list stays as it is. The listed boards come first, which
  // matters for the cut at six.
  std::vector<BoardInfo> shown = boards;
  for (const std::string& id : table.BoardIds())
    if (std::none_of(shown.begin(), shown.end(), [&](const BoardInfo& b) { return b.id == id; }))
      shown.push_back({id, engine::Message::Name(id)});
  // Three to a row, narrower on a squarer screen; a seventh board and beyond
  // would not fit.
  const float column = std::min(400.0f, (canvas.size().x - 40) / 3);
  for (size_t i = 0; i < shown.size() && i < 6; ++i) {
    // i % 3 - 1 gives columns -1, 0 and 1, so board 4 stands in the middle of the lower row.
    // Panels are 240 high, so the rows span 10 to 250 and -245 to -5, 15 apart.
    const float x = column * (static_cast<float>(i % 3) - 1);
    const float y = i < 3 ? 130.0f : -125.0f;
    // The 20 taken off the column width is the gap between neighbouring panels.
    BoardPanel(backdrop, shown[i], table, {x, y}, column - 20);
  }

  // Top right, clear of a banner along the bottom.
  GameObject& close = Box(backdrop, "Close", {0, 0}, {200, 76});
  engine::RectTransform& corner = *close.rectTransform();
  corner.anchorMin = corner.anchorMax = {1, 1};
  corner.anchoredPosition = {-120, -50};
  auto& image = close.AddComponent<engine::Image>();
  image.sprite = "ui/button/green";
  image.type = engine::Image::Type::Sliced;
  auto& button = close.AddComponent<engine::Button>();
  button.targetGraphic = engine::Ref<engine::Graphic>(&image);
  // The listener holds a Ref, not the reference itself, so a click that comes after the screen is
  // gone finds null and does nothing.
  const engine::Ref<LeaderboardScreen> ref(&screen);
  button.onClick.AddListener([ref] {
    if (LeaderboardScreen* s = ref.get()) s->Close();
  });
  Label(close, "Text", {0, 0}, {200, 76}, engine::Tr("Close"), 32,
        engine::Text::Alignment::MiddleCenter);
  return screen;
}

// Destroys the root and with it the backdrop, panels and button; the reference Open returned must
// not be used after this.
void LeaderboardScreen::Close() {
  engine().Destroy(gameObject());
}

}  // namespace vornhold::platform
