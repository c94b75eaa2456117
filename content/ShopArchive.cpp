/*
 * Builds the archive, a full-screen panel listing enemies and towers, and the smaller page of two
 * cards that opens it. BuildInformationPanel comes first: it turns the enemy table and the tower
 * catalog into rows on two scrolling pages, stores the tabs and pages in an Infor component and
 * leaves the panel hidden. BuildArchivePage takes that Infor and wires its buttons to show the
 * panel on one page or the other. Enemy figures are written into the rows while building, whereas
 * tower figures are left as empty texts handed to a TowerStatsRow.
 */
#include "content/ShopArchive.h"

#include <cstdio>
#include <string>

#include "content/EnemyData.h"
#include "content/FlowContent.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/Infor.h"
#include "frontend/TowerStatsRow.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerNames.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using Align = engine::Text::Alignment;

// Points as fractions of a rectangle, with (0, 0) at the lower left and (1, 1) at the upper right.
// Offsets from kTop and kTopLeft therefore go down the screen with negative y.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopLeft{0, 1};
constexpr engine::Color kPale{0.82f, 0.9f, 1, 1};
constexpr engine::Color kGreen{0.55f, 1, 0.55f, 1};
// The pages' scrolling view, right of the tab strip.
constexpr Vec2 kViewSize{930, 560};
// The rows are dark panels whose frame is 19 wide; what is written on a row
// stays inside it: an enemy's name over up to three lines of what it does, a
// tower's name, role and shop factors beside its table of numbers.
constexpr float kRowRim = 19;
// The height is used up exactly: the rim of 19, then 36 down to the description, its 66 and the
// lower rim of 19 make 140. A fourth line of description needs a taller row.
constexpr float kEnemyRow = 140;
// The shop factors begin 125 down and are 48 high, so they end at 173, just above the lower rim,
// which starts at 177.
constexpr float kTowerRow = 196;
// Lies between rows and not after the last, so page heights subtract one gap from rows * (row +
// gap).
constexpr float kRowGap = 10;
// Enemies face the player on the panel (direction 6 walks down the screen).
constexpr int kEnemyFacing = 6;

// One digit after the point, so 3 reads "3.0". snprintf cuts a text longer than the buffer instead
// of writing past it.
engine::Message Decimal(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return engine::Message::Decimal(text);
}

engine::Message Number(int value) {
  return engine::Message::Verbatim(std::to_string(value));
}

// With the anchors on opposite corners of the parent and no size of its own, the rectangle follows
// the parent's size.
void Stretch(GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {};
  rect.sizeDelta = {};
}

// Pass false for blocksPointer where the pointer should reach what lies behind: the rows and the
// tower table do so, leaving it to the scrolling page under them. The aspect is released so that
// the art fills the whole place given.
engine::Image& Plate(GameObject& parent, std::string name, std::string sprite, const Place& place,
                     bool blocksPointer = true) {
  engine::Image& plate = ui::Picture(parent, std::move(name), std::move(sprite), place, true);
  plate.raycastTarget = blocksPointer;
  plate.preserveAspect = false;
  return plate;
}

engine::Text& Line(GameObject& parent, std::string name, engine::Message words, int32_t size,
                   const Place& place, Align alignment = Align::MiddleLeft) {
  return ui::Label(parent, std::move(name), std::move(words), size, place, alignment);
}

// A scrolling page inside the view: a mask, and content as tall as its rows,
// its top edge at the top of the view.
GameObject& ScrollPage(GameObject& view, std::string name, float contentHeight) {
  // The page has no sprite and is fully transparent, but keeps the default blocksPointer, so the
  // pointer can hit it anywhere in the view, between the rows too.
  engine::Image& page = Plate(view, std::move(name), "", {kCentre, kCentre, {}, kViewSize});
  page.color = {0, 0, 0, 0};
  page.gameObject().AddComponent<engine::RectMask2D>();
  GameObject& content =
      ui::Node(page.gameObject(), "Content", {kTop, kTop, {}, {kViewSize.x, contentHeight}});
  auto& scroll = page.gameObject().AddComponent<engine::ScrollRect>();
  // The caller must add its rows to this content object, not to the page, or they will not move
  // with the scrolling.
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.vertical = true;
  return content;
}

// One number with its caption above it, as the rows show health, speed...
void Stat(GameObject& row, std::string name, std::string icon, engine::Message caption,
          engine::Message value, float x) {
  GameObject& stat = ui::Node(row, std::move(name), {kLeft, kLeft, {x, 0}, {104, 96}});
  engine::Text& heading = Line(stat, "Caption", std::move(caption), 18,
                               {kTop, kTop, {0, -10}, {104, 24}}, Align::MiddleCenter);
  heading.color = kPale;
  heading.shrinkToFit = true;
  // With an icon the value starts at 36, past the 34 wide picture, and gets 68; without one it is
  // centred over the full 104. Both end at the same right edge.
  const bool withIcon = !icon.empty();
  if (withIcon) ui::Picture(stat, "Icon", std::move(icon), {kLeft, kLeft, {0, -12}, {34, 34}});
  Line(stat, "Value", std::move(value), 28,
       {kLeft, kLeft, {withIcon ? 36.0f : 0.0f, -12}, {withIcon ? 68.0f : 104.0f, 40}},
       withIcon ? Align::MiddleLeft : Align::MiddleCenter);
}

void EnemyRow(GameObject& content, const EnemyKind& kind, int index) {
  // Rows hang from the top of the content: index 0 is at 0 and index 2 at -300, as a row and its
  // gap take 150.
  const float y = -static_cast<float>(index) * (kEnemyRow + kRowGap);
  engine::Image& plate = Plate(content, "Enemy" + kind.art, "ui/panel/dark",
                               {kTop, kTop, {0, y}, {kViewSize.x - 30, kEnemyRow}}, false);
  GameObject& row = plate.gameObject();
  ui::Picture(row, "Picture", "enemy/" + kind.art + "/" + std::to_string(kEnemyFacing),
              {kLeft, kLeft, {14, 0}, {108, 108}});
  // Low enough in the row that an accent over a capital stays inside its frame.
  Line(row, "Name", engine::Tr(kind.title), 30,
       {kTopLeft, kTopLeft, {134, -kRowRim - 6}, {420, 34}})
      .color = ui::kGold;
  // This text ends at 134 + 420 = 554, right before the health column at 556. Widening it would
  // run it into the numbers.
  Line(row, "Special", engine::Tr(kind.special), 19,
       {kTopLeft, kTopLeft, {134, -kRowRim - 36}, {420, 66}}, Align::UpperLeft)
      .color = kPale;
  // The three columns end inside the row's frame on its right.
  Stat(row, "Health", "ui/heart", engine::Tr("HEALTH"), Number(static_cast<int>(kind.health)), 556);
  // The empty icon name makes Stat centre the figure.
  Stat(row, "Speed", "", engine::Tr("SPEED"), Decimal(kind.speed), 666);
  // The last column ends at 770 + 104 = 874. The row is 900 wide with a rim of 19, so its inner
  // edge is at 881 and 7 remain.
  Stat(row, "Reward", "ui/coin", engine::Tr("REWARD"),
       engine::Message::Verbatim(std::to_string(kind.value) + "$"), 770);
}

// What the shots of a kind that fires at one enemy are like, each kind in
// its own words: they differ in pace and weight, not in how they fly.
engine::Message ShotWords(int kind) {
  switch (kind) {
    case 1:
      return engine::Tr("Single target: rapid homing bullets");
    case 3:
      return engine::Tr("Single target: hard-hitting laser bolts at a steady pace");
    case 5:
      return engine::Tr("Single target: slow, crushing shots");
    case 8:
      return engine::Tr("Single target: rapid rockets, each one heavy");
    // Kinds without words of their own land here, so a newly added single-target tower still gets
    // a line.
    default:
      return engine::Tr("Single target: homing shots");
  }
}

// What a kind does, from the attack its towers fire and their projectile.
engine::Message Role(const vornhold::TowerSpec& tower, const vornhold::TowerCatalog& catalog) {
  // The projectile may not be found, hence the null checks below. levels[0] is read without a
  // check, so a tower needs at least its first level.
  const vornhold::ProjectileSpec* shot = catalog.FindProjectile(tower.levels[0].projectile);
  // The attack is tested before the projectile, so a tower with one of these four attacks is
  // described by it whatever it fires. The names are compared whole, so "AroundShotEnemies" does
  // not also catch "AroundShotEnemies1".
  if (tower.attack == "SlowEnemies") return engine::Tr("Support: slows every enemy in range");
  // The slowing quoted is that of the first level; the sentence does not follow upgrades.
  if (tower.attack == "AroundNSlowEnemies")
    return engine::Tr("Pulse: poisons every enemy in range and slows it by {0}",
                      Decimal(tower.levels[0].SlowSpeed));
  if (tower.attack == "AroundShotEnemies")
    return engine::Tr("Pulse: quick shocks to every enemy in range at once");
  if (tower.attack == "AroundShotEnemies1")
    return engine::Tr("Pulse: slower, heavier lightning on every enemy in range");
  if (shot && shot->type == "arcing")
    return engine::Tr("Splash: lobs shells that hit everything within {0}", Decimal(shot->area));
  if (shot && shot->type == "area")
    return engine::Tr("Splash: missiles that blast everything within {0}", Decimal(shot->area));
  // Reached when neither the attack nor the projectile type decided, including when no projectile
  // was found.
  return ShotWords(tower.kind);
}

void TowerRow(GameObject& content, const vornhold::TowerSpec& tower,
              const vornhold::TowerCatalog& catalog, int index) {
  // A row and its gap take 206, so index 3 sits at -618. The index counts rows on the page, not
  // tower kinds.
  const float y = -static_cast<float>(index) * (kTowerRow + kRowGap);
  engine::Image& plate = Plate(content, "Tower" + std::to_string(tower.kind), "ui/panel/dark",
                               {kTop, kTop, {0, y}, {kViewSize.x - 30, kTowerRow}}, false);
  GameObject& row = plate.gameObject();
  GameObject& picture = ui::Node(row, "Picture", {kLeft, kLeft, {10, 0}, {130, 148}});
  TowerKindPicture(picture, tower.kind, 130, 0);
  Line(row, "Name", vornhold::TowerKindName(tower.kind), 30,
       {kTopLeft, kTopLeft, {150, -kRowRim - 6}, {300, 34}})
      .color = ui::kGold;
  // Ends at 150 + 316 = 466, leaving 10 before the table at 476.
  Line(row, "Role", Role(tower, catalog), 19, {kTopLeft, kTopLeft, {150, -kRowRim - 38}, {316, 66}},
       Align::UpperLeft)
      .color = kPale;

  // The component keeps the addresses of the tower and the catalog, so both must stay in place for
  // as long as the row exists. Its texts are created empty here and handed over as pointers.
  auto& stats = row.AddComponent<vornhold::TowerStatsRow>();
  stats.kind = tower.kind;
  stats.tower = &tower;
  stats.catalog = &catalog;
  stats.text_Factors =
      &Line(row, "Factors", {}, 18, {kTopLeft, kTopLeft, {150, -kRowRim - 106}, {316, 48}},
            Align::UpperLeft);
  stats.text_Factors->color = kGreen;

  // The table, inside its own frame (19 wide like the row's): a column per
  // level, a line per number.
  const bool slows = tower.attack == "SlowEnemies";
  // These build object names and stay the same in any language, while lines holds the translated
  // captions. Both must keep the same order.
  const char* const names[] = {slows ? "SLOW" : "DAMAGE", "EVERY", "RANGE"};
  const engine::Message lines[] = {slows ? engine::Tr("SLOW") : engine::Tr("DAMAGE"),
                                   engine::Tr("EVERY"), engine::Tr("RANGE")};
  // The table reaches 2 into the row's rim on the top, right and bottom: it spans 476 to 883,
  // where the rim begins at 881.
  constexpr float kTableX = 476, kTableTop = -kRowRim + 2;
  constexpr float kTableWidth = kViewSize.x - 30 - kRowRim + 2 - kTableX;
  constexpr float kTableHeight = kTowerRow - 2 * (kRowRim - 2);
  constexpr float kInset = 19 + 6, kCaption = 96, kLine = 32;
  // What remains after both insets and the captions is shared by three levels: (407 - 50 - 96) / 3
  // = 87. A fourth level would need a new split here as well as longer loops.
  constexpr float kColumn = (kTableWidth - 2 * kInset - kCaption) / 3;
  engine::Image& table =
      Plate(row, "Table", "ui/panel",
            {kTopLeft, kTopLeft, {kTableX, kTableTop}, {kTableWidth, kTableHeight}}, false);
  table.color = {0.55f, 0.6f, 0.75f, 0.5f};
  // Comes to -40, the top of the level headings. The lines under it start at -72, -104 and -136,
  // one kLine apart.
  const float top = kTableTop - kInset + 2;
  for (int line = 0; line < 3; ++line)
    Line(row, std::string("Line") + names[line], lines[line], 19,
         {kTopLeft,
          kTopLeft,
          {kTableX + kInset, top - kLine * static_cast<float>(line + 1)},
          {kCaption, kLine}})
        .color = kPale;
  for (int l = 0; l < 3; ++l) {
    // Columns start at 597, 684 and 771; the last ends at 858, which is the table's right edge of
    // 883 less the inset.
    const float x = kTableX + kInset + kCaption + kColumn * static_cast<float>(l);
    const std::string level = std::to_string(l + 1);
    // TRANSLATORS: the archive's table heading of a tower level's column.
    Line(row, "Level" + level, engine::Tr("LV {0}", l + 1), 20,
         {kTopLeft, kTopLeft, {x, top}, {kColumn, kLine}}, Align::MiddleCenter)
        .color = ui::kGold;
    const auto cell = [&](const char* what, int line) -> engine::Text& {
      return Line(
          row, what + level, {}, 24,
          {kTopLeft, kTopLeft, {x, top - kLine * static_cast<float>(line + 1)}, {kColumn, kLine}},
          Align::MiddleCenter);
    };
    stats.text_Damage[static_cast<size_t>(l)] = &cell("Damage", 0);
    stats.text_Rate[static_cast<size_t>(l)] = &cell("Rate", 1);
    stats.text_Range[static_cast<size_t>(l)] = &cell("Range", 2);
  }
}

// A tab of the strip: the plain face that takes the click, and the
// highlighted face over it while its page is shown.
std::pair<engine::Button*, engine::Button*> Tab(GameObject& strip, const char* name,
                                                const engine::Message& caption, float y) {
  // Both faces get the same place, so switching between them does not shift the tab.
  const Place place{kTopLeft, kTopLeft, {24, y}, {210, 96}};
  engine::Button& off = ui::TextButton(strip, std::string("btn_") + name + "Off",
                                       "ui/button/disabled", caption, 30, place);
  engine::Button& on = ui::TextButton(strip, std::string("btn_") + name + "On", "ui/button/green",
                                      caption, 30, place);
  // The plain face comes first. Both halves have the same type, so swapping them at a call would
  // still compile and reverse the tabs.
  return {&off, &on};
}

}  // namespace

// Does nothing for a kind outside 1 to 10, so no icon name is made up for it.
void TowerKindPicture(GameObject& parent, int kind, float width, float y) {
  // Tower art is 1.4 x 1.6 units; the icon carries the aiming kinds' gun.
  if (kind < 1 || kind > 10) return;
  // The height follows from the width in the art's proportion: 112 wide gives 128 high.
  const Place place{kCentre, kCentre, {0, y}, {width, width * 1.6f / 1.4f}};
  ui::Picture(parent, "Tower", "icon/tower/" + std::to_string(kind), place);
}

// The rows keep pointers into towers, so the catalog must outlive the panel. returnTo is stored as
// panel_Show, the object that is hidden when the archive opens.
vornhold::Infor& BuildInformationPanel(GameObject& canvas, GameObject& returnTo,
                                       const EnemyTable& enemies,
                                       const vornhold::TowerCatalog& towers) {
  // The backdrop takes the pointer by default, so clicks beside the strip and the pages do not
  // fall through to the screen it covers.
  engine::Image& backdrop = Plate(canvas, "panel_infor", "", {});
  Stretch(backdrop.gameObject());
  backdrop.color = {0.07f, 0.08f, 0.15f, 1};
  GameObject& panel = backdrop.gameObject();
  // Shown while the panel grows in, before the strip and the pages arrive
  // over it.
  Line(panel, "Emblem", engine::Tr("ARCHIVE"), 96, {kCentre, kCentre, {0, 40}, {900, 120}},
       Align::MiddleCenter)
      .color = ui::kGold;
  Line(panel, "Subtitle", engine::Tr("every enemy and every tower"), 34,
       {kCentre, kCentre, {0, -50}, {900, 50}}, Align::MiddleCenter)
      .color = kPale;
  auto& infor = panel.AddComponent<vornhold::Infor>();
  // The component sits on the very object it refers to here, so deactivating panel_infor
  // deactivates its own object too.
  infor.panel_infor = &panel;
  infor.panel_Show = &returnTo;

  // The strip and the pages are laid out on the reference screen and shrunk
  // together to fit a narrower one; the backdrop covers the whole screen.
  GameObject& layout = ui::Node(panel, "Layout", {kCentre, kCentre, {}, {1280, 720}});
  layout.AddComponent<engine::FitInParent>().margin = {};
  GameObject& strip = ui::Node(layout, "panel_Button", {});
  Stretch(strip);
  infor.panel_Button = &strip;
  Line(strip, "Title", engine::Tr("ARCHIVE"), 44, {kTopLeft, kTopLeft, {24, -28}, {210, 70}},
       Align::MiddleCenter)
      .color = ui::kGold;
  // A tab is 96 high: the first runs from -130 to -226 and the second starts at -246, 20 lower.
  auto [enemyOff, enemyOn] = Tab(strip, "Enemy", engine::Tr("ENEMIES"), -130);
  auto [towerOff, towerOn] = Tab(strip, "Tower", engine::Tr("TOWERS"), -246);
  infor.btn_EnemyOff = enemyOff;
  infor.btn_EnemyOn = enemyOn;
  infor.btn_TowerOff = towerOff;
  infor.btn_TowerOn = towerOn;
  // The panel starts on the enemies, so the highlighted tower face is hidden and the plain one
  // under it can take the click. This must agree with the page hidden at the end of the function.
  towerOn->gameObject().SetActive(false);
  infor.btn_Back = &ui::TextButton(strip, "btn_Back", "ui/button/red", engine::Tr("BACK"), 32,
                                   {{0, 0}, {0, 0}, {24, 30}, {210, 90}});

  GameObject& scroll = ui::Node(layout, "panel_Scroll", {});
  Stretch(scroll);
  infor.panel_Scroll = &scroll;
  // The frame is 990 by 680, the view plus room for the heading and the border. On the 1280 wide
  // layout it spans 270 to 1260, clear of the strip, whose buttons end at 234.
  engine::Image& frame = Plate(scroll, "Frame", "ui/panel",
                               {{1, 0.5f}, {1, 0.5f}, {-20, 0}, kViewSize + Vec2{60, 120}});
  GameObject& view = frame.gameObject();
  // Each page: its heading over its scrolling list.
  const auto page = [&view](const char* name, engine::Message title,
                            float contentHeight) -> std::pair<GameObject*, GameObject*> {
    // Heading and list share one node, so turning the page on or off takes both along.
    GameObject& node = ui::Node(view, name, {});
    Stretch(node);
    Line(node, "Heading", std::move(title), 34, {kTop, kTop, {0, -16}, {800, 48}},
         Align::MiddleCenter)
        .color = ui::kGold;
    // Moved 24 down to make room for the heading: the list starts 84 below the frame's top, while
    // the heading ends at 64.
    GameObject& area = ui::Node(node, "View", {kCentre, kCentre, {0, -24}, kViewSize});
    return {&node, &ScrollPage(area, "List", contentHeight)};
  };
  // Eight kinds, for example, give 8 * 150 - 10 = 1190, more than the view's 560, so the list
  // scrolls.
  const float enemyHeight =
      static_cast<float>(enemies.kinds.size()) * (kEnemyRow + kRowGap) - kRowGap;
  auto [enemyPage, enemyContent] =
      page("panel_Enemy", engine::Tr("ENEMIES AND WHAT THEY ARE WORTH"), enemyHeight);
  for (size_t i = 0; i < enemies.kinds.size(); ++i)
    EnemyRow(*enemyContent, enemies.kinds[i], static_cast<int>(i));

  // The rows are counted before any is built because the page needs its content height when it is
  // created.
  int rows = 0;
  for (int kind = 1; kind <= 10; ++kind) rows += towers.FindKind(kind) ? 1 : 0;
  auto [towerPage, towerContent] = page("panel_Tower", engine::Tr("TOWERS WITH YOUR STARS"),
                                        static_cast<float>(rows) * (kTowerRow + kRowGap) - kRowGap);
  // Advances only for kinds the catalog has, so the list closes up: with kinds 1, 2 and 4 the rows
  // are 0, 1 and 2 and the content is 608 high.
  int row = 0;
  for (int kind = 1; kind <= 10; ++kind)
    if (const vornhold::TowerSpec* tower = towers.FindKind(kind))
      TowerRow(*towerContent, *tower, towers, row++);

  infor.panel_Enemy = enemyPage;
  infor.panel_Tower = towerPage;
  // Matches the tab state set above: the enemy page is the one left active.
  towerPage->SetActive(false);
  panel.SetActive(false);
  return infor;
}

void BuildArchivePage(GameObject& page, vornhold::Infor& infor, const EnemyTable& enemies,
                      const vornhold::TowerCatalog& towers) {
  // The button handlers can be called long after this function returns, so they hold a Ref that is
  // checked at the click instead of a bare pointer.
  const engine::Ref<vornhold::Infor> ref(&infor);
  // Cards are 580 wide and centred at -300 and 300, which leaves 20 between them.
  const auto card = [&page](const char* name, engine::Message title, float x) -> GameObject& {
    engine::Image& plate =
        Plate(page, name, "ui/panel/dark", {kCentre, kCentre, {x, 0}, {580, 560}}, true);
    Line(plate.gameObject(), "Title", std::move(title), 38, {kTop, kTop, {0, -16}, {520, 56}},
         Align::MiddleCenter)
        .color = ui::kGold;
    return plate.gameObject();
  };
  // Five pictures a line, two lines.
  const auto cellAt = [](int i) -> Vec2 {
    // Index 7 is the third picture of the second line: x = -216 + 2 * 108 = 0, y = 130 - 170 =
    // -40. Cells are 104 wide at a step of 108.
    return {-216.0f + 108.0f * static_cast<float>(i % 5),
            130.0f - 170.0f * static_cast<float>(i / 5)};
  };

  GameObject& enemyCard = card("Enemies", engine::Tr("ENEMIES"), -300);
  // The card has room for ten pictures; further enemies appear only in the panel's list, which has
  // no such limit.
  for (size_t i = 0; i < enemies.kinds.size() && i < 10; ++i) {
    const EnemyKind& kind = enemies.kinds[i];
    GameObject& cell = ui::Node(enemyCard, "Enemy" + kind.art,
                                {kCentre, kCentre, cellAt(static_cast<int>(i)), {104, 160}});
    ui::Picture(cell, "Picture", "enemy/" + kind.art + "/" + std::to_string(kEnemyFacing),
                {kCentre, kCentre, {0, 30}, {86, 86}});
    Line(cell, "Name", engine::Tr(kind.title), 18, {kCentre, kCentre, {0, -24}, {104, 26}},
         Align::MiddleCenter)
        .shrinkToFit = true;
    ui::Picture(cell, "Heart", "ui/heart", {kCentre, kCentre, {-30, -52}, {26, 26}});
    Line(cell, "Health", Number(static_cast<int>(kind.health)), 20,
         {kCentre, kCentre, {14, -52}, {66, 28}}, Align::MiddleLeft);
  }
  engine::Button& enemies_ =
      ui::TextButton(enemyCard, "btn_Enemies", "ui/button/green", engine::Tr("ENEMY BOOK"), 32,
                     {{0.5f, 0}, {0.5f, 0}, {0, 24}, {320, 90}});

  GameObject& towerCard = card("Towers", engine::Tr("TOWERS"), 300);
  for (int kind = 1; kind <= 10; ++kind) {
    if (!towers.FindKind(kind)) continue;
    // Placed by kind, not by a running count, so a kind missing from the catalog leaves its cell
    // blank here, unlike in the panel's list.
    GameObject& cell = ui::Node(towerCard, "Tower" + std::to_string(kind),
                                {kCentre, kCentre, cellAt(kind - 1), {104, 160}});
    GameObject& picture = ui::Node(cell, "Picture", {kCentre, kCentre, {0, 26}, {112, 128}});
    TowerKindPicture(picture, kind, 112, 0);
    Line(cell, "Name", vornhold::TowerKindName(kind), 18, {kCentre, kCentre, {0, -50}, {104, 26}},
         Align::MiddleCenter)
        .shrinkToFit = true;
  }
  engine::Button& towers_ =
      ui::TextButton(towerCard, "btn_Towers", "ui/button/green", engine::Tr("TOWER BOOK"), 32,
                     {{0.5f, 0}, {0.5f, 0}, {0, 24}, {320, 90}});

  // Opening the panel covers the shop; the panel's own tabs then pick the page.
  const auto open = [ref](bool enemyPage) {
    // Null once the panel is gone, and the click then does nothing.
    vornhold::Infor* panel = ref.get();
    if (!panel) return;
    if (panel->panel_Show) panel->panel_Show->SetActive(false);
    // The panel is made active before OnClickEnemy or OnClickTower is called on it.
    if (panel->panel_infor) panel->panel_infor->SetActive(true);
    if (enemyPage) {
      panel->OnClickEnemy();
    } else {
      panel->OnClickTower();
    }
  };
  // The listeners hold copies of open, and with it the Ref, so nothing in them points to this
  // function's locals.
  enemies_.onClick.AddListener([open] { open(true); });
  towers_.onClick.AddListener([open] { open(false); });
}

}  // namespace content
