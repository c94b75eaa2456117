#include "app/CampaignBot.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "battle/GameManagerBehavior.h"
#include "content/GameData.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/GameOver.h"
#include "flow/Victory.h"
#include "frontend/SelectLevel.h"
#include "frontend/StartGame.h"
#include "platform/ScriptedPlatform.h"
#include "services/AchiementItem.h"
#include "services/Achievements.h"
#include "towers/ChooseGun.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/PickGun.h"
#include "towers/TowerCatalog.h"

namespace vornhold::sim {

namespace {

// A level that has not ended after this much game time is given up.
constexpr double kLevelGiveUpSeconds = 3600;
// How often the built-in player looks at the field, in game seconds.
constexpr double kLookEverySeconds = 0.25;
// How long a screen may take to offer the button the bot waits for; the
// slowest legitimate wait is a gate transition (2 s) and a panel sliding in.
constexpr double kScreenWaitSeconds = 20;
// A scroll view is dragged by at most this share of its width at a time
// (more than half, so that a paged view snaps on to the next page), and
// given this long to come to rest afterwards.
constexpr float kScrollShare = 0.75f;
constexpr double kScrollSettleSeconds = 0.8;
constexpr int kScrollDragMoves = 8;
constexpr int kScrollHoldFrames = 12;
constexpr int kScrollTries = 12;
// Frames a button is in sight before the bot presses it.
constexpr int kReactionFrames = 6;
// Menu time a level is allowed besides its battle when the frame limit is
// worked out from the number of levels.
constexpr double kMenuSecondsPerLevel = 120;

int NumberIn(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  while (begin < text.data() + text.size() && (*begin < '0' || *begin > '9')) ++begin;
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

// The text a player reads on an object: its own label or its first one.
std::string TextOn(const engine::GameObject* object) {
  if (!object) return {};
  const engine::Text* text = object->GetComponent<engine::Text>();
  if (!text) text = object->GetComponentInChildren<engine::Text>(true);
  return text ? text->text : std::string();
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
  return button ? &button->gameObject() : nullptr;
}

}  // namespace

CampaignBot::CampaignBot(engine::Engine& engine, platform::ScriptedPlatform& platform,
                         const CampaignOptions& options, const content::GameData& data, int levels)
    : engine_(engine),
      data_(data),
      platform_(platform),
      options_(options),
      levels_(levels),
      player_(engine),
      catalog_(engine.service<TowerCatalog>()),
      shop_(engine, player_, options.videosPerShopVisit, options.bonuses),
      maxFrames_(options.maxFrames > 0
                     ? options.maxFrames
                     : static_cast<long long>((kLevelGiveUpSeconds + kMenuSecondsPerLevel) /
                                              engine.time().stepSeconds) *
                           levels * static_cast<long long>(options.grades.size())),
      wallStart_(std::chrono::steady_clock::now()) {}

// Called when a level's battle opens, with the store as it stands then.
void CampaignBot::OnBattleStart(
    std::function<void(int level, int grade, const engine::ProgressStore&)> fn) {
  onBattleStart_ = std::move(fn);
}

// Plays from the title to the end; `onLevel` gets each level's result.
void CampaignBot::Play(const std::function<void(const LevelResult&)>& onLevel) {
  engine_.LoadSceneNow(0);
  Frame();
  for (int grade : options_.grades) {
    grade_ = grade;
    for (int level = 0; level < levels_; ++level) {
      LevelResult result = PlayLevel(level);
      onLevel(result);
      if (!result.won) return;
    }
  }
}

double CampaignBot::wallSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

// One frame, with what a player does besides the game: a video ad that
// opens is watched to its end. The limits are checked here, so every wait
// of the campaign ends.
void CampaignBot::Frame() {
  if (engine_.time().frameCount >= maxFrames_)
    throw Stopped("limit", "the frame limit of " + std::to_string(maxFrames_) + " was reached");
  if (wallSeconds() >= options_.maxWallSeconds)
    throw Stopped("limit", "the wall-time limit of " + std::to_string(options_.maxWallSeconds) +
                               " s was reached");
  if (engine_.quitRequested()) throw Stopped("stuck", "the game quit");
  if (platform_.videoAds().openCount() > 0)
    platform_.videoAds().Answer(platform::ShowResult::Finished);
  engine_.Tick();
}

void CampaignBot::Frames(double seconds) {
  const auto count = static_cast<long long>(seconds / engine_.time().stepSeconds + 0.5);
  for (long long i = 0; i < count; ++i) Frame();
}

template <class Ready>
void CampaignBot::WaitFor(Ready&& ready, const std::string& what) {
  const auto limit = static_cast<long long>(kScreenWaitSeconds / engine_.time().stepSeconds);
  for (long long i = 0; !ready(); ++i) {
    if (i >= limit)
      throw Stopped("stuck", "waited " + std::to_string(static_cast<int>(kScreenWaitSeconds)) +
                                 " s for " + what);
    Frame();
  }
}

// Clicks a button once a player could: it may still be sliding or popping
// in, and one on a scroll view may have to be scrolled into sight first.
void CampaignBot::Click(const std::function<engine::GameObject*()>& find, const std::string& what) {
  const auto limit = static_cast<long long>(kScreenWaitSeconds / engine_.time().stepSeconds);
  std::string why = "it does not exist";
  int scrolls = 0, seen = 0;
  for (long long i = 0; i < limit; ++i) {
    engine::GameObject* object = find();
    if (object && player_.CanPress(*object, &why)) {
      // A player sees a button before pressing it; pressing in the very
      // frame it appears would beat the screen's own set-up.
      if (++seen > kReactionFrames && player_.Press(*object, &why)) return;
      Frame();
      continue;
    }
    seen = 0;
    if (object && object->activeInHierarchy() && scrolls < kScrollTries && ScrollTowards(*object))
      ++scrolls;
    else
      Frame();
  }
  throw Stopped("stuck", "cannot click " + what + ": " + why);
}

// Drags the nearest scroll view holding `object` so that the object comes
// towards its middle; false when it is in sight or on no scroll view.
bool CampaignBot::ScrollTowards(engine::GameObject& object) {
  engine::ScrollRect* scroll = nullptr;
  for (engine::GameObject* o = object.parent(); o && !scroll; o = o->parent())
    scroll = o->GetComponent<engine::ScrollRect>();
  if (!scroll) return false;
  engine::GameObject& view = scroll->viewport ? *scroll->viewport : scroll->gameObject();
  const engine::ScreenRect area = engine::ScreenRectOf(view);
  const engine::Vec2 at = engine::ScreenRectOf(object).center();
  if (area.Contains(at)) return false;
  engine::Vec2 shift = area.center() - at;
  shift.x = scroll->horizontal
                ? std::clamp(shift.x, -kScrollShare * area.width, kScrollShare * area.width)
                : 0;
  shift.y = scroll->vertical
                ? std::clamp(shift.y, -kScrollShare * area.height, kScrollShare * area.height)
                : 0;
  if (shift.x == 0 && shift.y == 0) return false;
  if (!player_.DragAcross(view, area.center(), area.center() + shift, kScrollDragMoves,
                          kScrollHoldFrames))
    return false;
  Frames(kScrollSettleSeconds);
  return true;
}

LevelResult CampaignBot::PlayLevel(int level) {
  shop_.NewRound();
  return PlayRound(level);
}

// One pass through the menu to the level; a visit to the shop comes back
// to the title and makes another.
LevelResult CampaignBot::PlayRound(int level) {
  level_ = level;
  WaitFor([this] { return engine_.FindObjectOfType<StartGame>() != nullptr; }, "the title");
  Click(
      [this] {
        auto* title = engine_.FindObjectOfType<StartGame>();
        return title ? ObjectOf(title->btn_Start) : nullptr;
      },
      "Start on the title");
  ClaimAchievements();
  Click(
      [this, level]() -> engine::GameObject* {
        auto* map = engine_.FindObjectOfType<SelectLevel>();
        if (!map || static_cast<size_t>(level) >= map->btn_Level.size()) return nullptr;
        return ObjectOf(map->btn_Level[static_cast<size_t>(level)]);
      },
      "level " + std::to_string(level + 1) + " on the map");
  Click(
      [this]() -> engine::GameObject* {
        auto* map = engine_.FindObjectOfType<SelectLevel>();
        if (!map) return nullptr;
        return ObjectOf(grade_ == 3   ? map->btn_Hard
                        : grade_ == 2 ? map->btn_Medium
                                      : map->btn_Easy);
      },
      "the grade");
  WaitFor([this] { return Loadout() != nullptr; }, "the loadout");
  BuyTowers();
  PickTeam();
  if (shop_.WorthAVisit()) {
    const std::vector<int> team = Team();  // seen on the loadout, before it goes
    Click([this] { return Loadout() ? ObjectOf(Loadout()->btn_upgrade) : nullptr; },
          "Upgrade on the loadout");
    WaitFor([this] { return shop_.Open(); }, "the upgrade shop");
    shop_.Visit(
        team,
        [this](const std::function<engine::GameObject*()>& find, const std::string& what) {
          Click(find, what);
        },
        [this](double seconds) { Frames(seconds); });
    Click([this] { return shop_.BackButton(); }, "Back in the upgrade shop");
    return PlayRound(level);  // the menu again, from the title
  }
  const std::string loadout = Loadout()->LoadoutString();
  std::string ranking;
  for (int kind : Team()) ranking += PickGun::CharOf(kind);
  Click([this] { return Loadout() ? ObjectOf(Loadout()->btn_Play) : nullptr; },
        "Play on the loadout");
  LevelResult result = Battle(level, loadout);
  result.ranking = ranking;
  return result;
}

// Opens the achievements page from the map, takes the coins of every goal
// reached, and closes it again.
void CampaignBot::ClaimAchievements() {
  WaitFor([this] { return engine_.FindObjectOfType<SelectLevel>() != nullptr; }, "the map");
  if (!engine_.FindObjectOfType<SelectLevel>()->btn_Achievement) return;
  Click(
      [this]() -> engine::GameObject* {
        auto* map = engine_.FindObjectOfType<SelectLevel>();
        return map ? ObjectOf(map->btn_Achievement) : nullptr;
      },
      "Achievements on the map");
  WaitFor([this] { return engine_.FindObjectOfType<Achievements>() != nullptr; },
          "the achievements page");
  for (;;) {
    engine::Ref<engine::Button> claim;
    for (AchiementItem* item : engine_.FindObjectsOfType<AchiementItem>())
      if (item->btn_Money && item->btn_Money->gameObject().activeInHierarchy()) {
        claim = item->btn_Money;
        break;
      }
    if (!claim) break;
    Click([&claim] { return ObjectOf(claim); }, "a claim button on the achievements page");
    Frame();
    if (claim && claim->gameObject().activeInHierarchy()) break;  // not taken
  }
  Click(
      [this]() -> engine::GameObject* {
        auto* page = engine_.FindObjectOfType<Achievements>();
        return page ? ObjectOf(page->btn_Back) : nullptr;
      },
      "Back on the achievements page");
  WaitFor([this] { return engine_.FindObjectOfType<Achievements>() == nullptr; },
          "the achievements page to close");
}

PickGun* CampaignBot::Loadout() const {
  PickGun* pick = PickGun::instance.get();
  return pick && pick->panel_PickGun && pick->panel_PickGun->activeInHierarchy() ? pick : nullptr;
}

// The catalogue tower a buy button covers: the catalogue button on the same card.
int CampaignBot::KindUnder(const PickGun& pick, const engine::Button& buy) {
  for (size_t k = 0; k < pick.gun_Main.size(); ++k)
    if (pick.gun_Main[k] && pick.gun_Main[k]->gameObject().parent() == buy.gameObject().parent())
      return static_cast<int>(k) + 1;
  return 0;
}

// The kinds the player owns: the catalogue towers no buy button covers.
std::vector<int> CampaignBot::Owned() const {
  const PickGun* pick = Loadout();
  std::vector<int> owned;
  if (!pick) return owned;
  for (size_t k = 1; k <= pick->gun_Main.size(); ++k) {
    bool covered = false;
    for (const auto& buy : pick->btn_Buy)
      covered = covered || (buy && buy->gameObject().activeSelf() &&
                            KindUnder(*pick, *buy) == static_cast<int>(k));
    if (!covered) owned.push_back(static_cast<int>(k));
  }
  return owned;
}

// What the bot knows of a level's field, at the grade it plays.
FieldView CampaignBot::Field(int level) const {
  return FieldView::Of(data_.levels[static_cast<size_t>(level)], data_.enemies, grade_);
}

// How well a kind serves the level about to be played (slows judged beside
// the damage kinds owned).
float CampaignBot::Strength(int kind) const {
  if (!catalog_) return static_cast<float>(-kind);
  return AutoStrategy::FitFor(*catalog_, kind, Field(level_), Owned());
}

// The team: the five owned kinds that serve the coming level best, best first.
std::vector<int> CampaignBot::Team() const {
  std::vector<int> team = Owned();
  std::map<int, float> strength;
  for (int kind : team) strength[kind] = Strength(kind);
  std::stable_sort(team.begin(), team.end(),
                   [&strength](int a, int b) { return strength[a] > strength[b]; });
  if (team.size() > PickGun::kPositions) team.resize(PickGun::kPositions);
  return team;
}

// Buys, while the coins on the label pay for one, the tower not yet bought
// that serves the coming level best among those they pay for, if it serves
// it better than one of the team.
void CampaignBot::BuyTowers() {
  for (;;) {
    PickGun* pick = Loadout();
    if (!pick) return;
    const int coins = NumberIn(pick->money ? pick->money->text : std::string());
    // A kind is worth its coins only if it would join the team.
    const std::vector<int> team = Team();
    float best = team.size() < PickGun::kPositions ? -1e9f : Strength(team.back());
    int bestIndex = -1;
    for (size_t i = 0; i < pick->btn_Buy.size(); ++i) {
      const engine::Button* buy = pick->btn_Buy[i].get();
      if (!buy || !buy->gameObject().activeSelf()) continue;
      const auto& children = buy->gameObject().children();
      const int price = children.size() > 1 ? NumberIn(TextOn(children[1].get())) : 0;
      const int kind = KindUnder(*pick, *buy);
      if (price <= 0 || price > coins || kind == 0) continue;
      if (const float strength = Strength(kind); strength > best) {
        best = strength;
        bestIndex = static_cast<int>(i);
      }
    }
    if (bestIndex < 0) return;
    Click(
        [this, bestIndex] {
          return Loadout() ? ObjectOf(Loadout()->btn_Buy[static_cast<size_t>(bestIndex)]) : nullptr;
        },
        "a buy button on the loadout");
    Frame();
    if (pick->btn_Buy[static_cast<size_t>(bestIndex)]->gameObject().activeSelf()) return;
  }
}

bool CampaignBot::InLoadout(int kind) const {
  const PickGun* pick = Loadout();
  return pick && std::find(pick->gun_Number.begin(), pick->gun_Number.end(), kind) !=
                     pick->gun_Number.end();
}

// Taps a loadout icon away, and waits for it to shrink and go.
void CampaignBot::Remove(int kind) {
  Click(
      [this, kind]() -> engine::GameObject* {
        PickGun* pick = Loadout();
        if (!pick || static_cast<size_t>(kind - 1) >= pick->gun_War.size()) return nullptr;
        engine::GameObject* icon = pick->gun_War[static_cast<size_t>(kind - 1)].get();
        auto* choose = icon ? icon->GetComponentInChildren<ChooseGun>(false) : nullptr;
        return choose ? ObjectOf(choose->Gun) : icon;
      },
      "the loadout icon of tower " + std::to_string(kind));
  WaitFor([this, kind] { return !InLoadout(kind); },
          "tower " + std::to_string(kind) + " to leave the loadout");
}

// Makes the loadout the team: adds the kinds missing from it (making room
// first when it is full), then takes out the others.
void CampaignBot::PickTeam() {
  const std::vector<int> team = Team();
  const auto inTeam = [&team](int kind) {
    return std::find(team.begin(), team.end(), kind) != team.end();
  };
  for (int kind : team) {
    if (InLoadout(kind)) continue;
    if (Loadout()->Count0() == 0) {
      for (int32_t other : Loadout()->gun_Number)
        if (other != 0 && !inTeam(other)) {
          Remove(other);
          break;
        }
    }
    Click(
        [this, kind] {
          return Loadout() ? ObjectOf(Loadout()->gun_Main[static_cast<size_t>(kind - 1)]) : nullptr;
        },
        "tower " + std::to_string(kind) + " in the catalogue");
    WaitFor([this, kind] { return InLoadout(kind); },
            "tower " + std::to_string(kind) + " to join the loadout");
  }
  for (int32_t other :
       std::vector<int32_t>(Loadout()->gun_Number.begin(), Loadout()->gun_Number.end()))
    if (other != 0 && !inTeam(other)) Remove(other);
}

std::vector<int> CampaignBot::Kinds(const std::string& loadout) {
  std::vector<int> kinds;
  for (char c : loadout)
    if (int k = PickGun::NumberOf(c); k >= 1 && k <= 10) kinds.push_back(k);
  return kinds;
}

LevelResult CampaignBot::Battle(int level, const std::string& loadout) {
  WaitFor(
      [this] {
        Control* control = Control::instance.get();
        return control && control->gameManager &&
               engine_.FindObjectOfType<Control_PlayGame>() != nullptr;
      },
      "level " + std::to_string(level + 1) + " to open");
  Frame();
  if (onBattleStart_) onBattleStart_(level + 1, grade_, engine_.store());
  const double start = engine_.time().time;
  GameManagerBehavior* gm = Control::instance->gameManager.get();
  std::optional<AutoStrategy> strategy;
  if (catalog_) strategy.emplace(engine_, *catalog_, Kinds(loadout), Field(level));
  double lastLook = -kLookEverySeconds;
  while (gm && !gm->gameOver) {
    const double now = engine_.time().time - start;
    if (now >= kLevelGiveUpSeconds)
      throw Stopped("limit", "level " + std::to_string(level + 1) + " did not end in " +
                                 std::to_string(static_cast<int>(kLevelGiveUpSeconds)) +
                                 " s of game time");
    if (strategy && now - lastLook >= kLookEverySeconds) {
      lastLook = now;
      strategy->Act(player_);
    }
    Frame();
    gm = Control::instance ? Control::instance->gameManager.get() : nullptr;
  }
  LevelResult r;
  if (strategy) {
    r.spent = strategy->spent();
    r.refused = strategy->refused();
  }
  r.level = level + 1;
  r.grade = grade_;
  r.loadout = loadout;
  r.gameSeconds = engine_.time().time - start;
  // The end panel settles the level as it comes up; its Finish is the way out.
  engine::GameObject* finish = nullptr;
  WaitFor(
      [this, &finish, &r] {
        if (auto* victory = engine_.FindObjectOfType<Victory>()) {
          r.won = true;
          finish = ObjectOf(victory->btn_Finish);
        } else if (auto* defeat = engine_.FindObjectOfType<GameOver>()) {
          r.won = false;
          finish = ObjectOf(defeat->btn_Finish);
        }
        return finish != nullptr;
      },
      "the end panel of level " + std::to_string(level + 1));
  if (gm) {
    r.health = std::max(gm->Health(), 0);
    r.kills = gm->KillInLevel();
    r.score = gm->Score();
    r.money = gm->MONEY();
  }
  Click(
      [this, won = r.won]() -> engine::GameObject* {
        if (won) {
          auto* victory = engine_.FindObjectOfType<Victory>();
          return victory ? ObjectOf(victory->btn_Finish) : nullptr;
        }
        auto* defeat = engine_.FindObjectOfType<GameOver>();
        return defeat ? ObjectOf(defeat->btn_Finish) : nullptr;
      },
      "Finish on the end panel");
  r.coins = engine_.store().GetInt(keys::kMoney);
  r.gems = engine_.store().GetInt(keys::kGems);
  for (std::string_view key : keys::kStarKeys)
    r.stars += static_cast<int>(engine_.store().GetFloat(key));
  WaitFor([this] { return engine_.FindObjectOfType<StartGame>() != nullptr; },
          "the menu after level " + std::to_string(level + 1));
  return r;
}

}  // namespace vornhold::sim
