#include "app/SimCampaign.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/AutoStrategy.h"
#include "app/ScriptedServices.h"
#include "app/SimPlayer.h"
#include "app/SimShop.h"
#include "battle/GameManagerBehavior.h"
#include "content/DataError.h"
#include "content/Game.h"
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
#include "platform/RecordingVibration.h"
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
constexpr double kDefaultWallSeconds = 1800;

// Why a campaign stopped before its end.
struct Stopped : std::runtime_error {
  Stopped(std::string kind, const std::string& reason)
      : std::runtime_error(reason), result(std::move(kind)) {}
  std::string result;  // "limit" or "stuck"
};

struct Options {
  uint64_t seed = 1;
  std::vector<int> grades{1};  // played one after the other, each through every level
  int levels = 0;              // 0: every shipped level
  long long maxFrames = 0;     // 0: worked out from the number of levels
  double maxWallSeconds = kDefaultWallSeconds;
  bool table = false;
  std::string dataDir;
  int videosPerShopVisit = 0;
  int width = 1280, height = 720;  // the phone's screen, in pixels
};

struct LevelResult {
  int level = 0, grade = 0;
  bool won = false;
  int health = 0, kills = 0, score = 0, coins = 0, gems = 0;
  std::string loadout;
  std::string ranking;       // the team, the kind that serves the level best first
  std::map<int, int> spent;  // coins spent in the battle on each kind
  int refused = 0;           // the bot's builds a finger could not drop on their spot
  double gameSeconds = 0;
};

// The kinds of a spending list as loadout characters, with their coins.
nlohmann::ordered_json SpentJson(const std::map<int, int>& spent) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto [kind, coins] : spent) out[std::string(1, PickGun::CharOf(kind))] = coins;
  return out;
}

// The kind most coins went to, as a loadout character; '-' when none.
char MostSpentOn(const std::map<int, int>& spent) {
  int most = 0, kind = 0;
  for (auto [k, coins] : spent)
    if (coins > most) most = coins, kind = k;
  return kind ? PickGun::CharOf(kind) : '-';
}

nlohmann::ordered_json ToJson(const LevelResult& r) {
  return {{"level", r.level},
          {"grade", r.grade},
          {"result", r.won ? "won" : "lost"},
          {"health", r.health},
          {"kills", r.kills},
          {"score", r.score},
          {"coins", r.coins},
          {"gems", r.gems},
          {"loadout", r.loadout},
          {"ranking", r.ranking},
          {"spent", SpentJson(r.spent)},
          {"refused", r.refused},
          {"gameSeconds", r.gameSeconds}};
}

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

// A temporary directory for the campaign's store, removed when it ends.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornhold-campaign-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The player. It looks at the screen through the components' fields, as a
// player reads labels and sees buttons, and acts only through SimPlayer's
// presses and drags. It reads the store only where a player reads a label
// that shows it, and never writes it.
class CampaignBot {
 public:
  CampaignBot(engine::Engine& engine, platform::ScriptedPlatform& platform, const Options& options,
              const content::GameData& data, int levels)
      : engine_(engine),
        data_(data),
        platform_(platform),
        options_(options),
        levels_(levels),
        player_(engine),
        catalog_(engine.service<TowerCatalog>()),
        shop_(engine, player_, options.videosPerShopVisit),
        maxFrames_(options.maxFrames > 0
                       ? options.maxFrames
                       : static_cast<long long>((kLevelGiveUpSeconds + kMenuSecondsPerLevel) /
                                                engine.time().stepSeconds) *
                             levels * static_cast<long long>(options.grades.size())),
        wallStart_(std::chrono::steady_clock::now()) {}

  // Called when a level's battle opens, with the store as it stands then.
  void OnBattleStart(std::function<void(int level, int grade, const engine::ProgressStore&)> fn) {
    onBattleStart_ = std::move(fn);
  }

  // Plays from the title to the end; `onLevel` gets each level's result.
  template <class OnLevel>
  void Play(OnLevel&& onLevel) {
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

  double wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  }

 private:
  // One frame, with what a player does besides the game: a video ad that
  // opens is watched to its end. The limits are checked here, so every wait
  // of the campaign ends.
  void Frame() {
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

  void Frames(double seconds) {
    const auto count = static_cast<long long>(seconds / engine_.time().stepSeconds + 0.5);
    for (long long i = 0; i < count; ++i) Frame();
  }

  template <class Ready>
  void WaitFor(Ready&& ready, const std::string& what) {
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
  void Click(const std::function<engine::GameObject*()>& find, const std::string& what) {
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
  bool ScrollTowards(engine::GameObject& object) {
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

  LevelResult PlayLevel(int level) {
    shop_.NewRound();
    return PlayRound(level);
  }

  // One pass through the menu to the level; a visit to the shop comes back
  // to the title and makes another.
  LevelResult PlayRound(int level) {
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
  void ClaimAchievements() {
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

  PickGun* Loadout() const {
    PickGun* pick = PickGun::instance.get();
    return pick && pick->panel_PickGun && pick->panel_PickGun->activeInHierarchy() ? pick : nullptr;
  }

  // The catalogue tower a buy button covers: the catalogue button on the same card.
  static int KindUnder(const PickGun& pick, const engine::Button& buy) {
    for (size_t k = 0; k < pick.gun_Main.size(); ++k)
      if (pick.gun_Main[k] && pick.gun_Main[k]->gameObject().parent() == buy.gameObject().parent())
        return static_cast<int>(k) + 1;
    return 0;
  }

  // The kinds the player owns: the catalogue towers no buy button covers.
  std::vector<int> Owned() const {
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
  FieldView Field(int level) const {
    return FieldView::Of(data_.levels[static_cast<size_t>(level)], data_.enemies, grade_);
  }

  // How well a kind serves the level about to be played (slows judged beside
  // the damage kinds owned).
  float Strength(int kind) const {
    if (!catalog_) return static_cast<float>(-kind);
    return AutoStrategy::FitFor(*catalog_, kind, Field(level_), Owned());
  }

  // The team: the five owned kinds that serve the coming level best, best first.
  std::vector<int> Team() const {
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
  void BuyTowers() {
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
            return Loadout() ? ObjectOf(Loadout()->btn_Buy[static_cast<size_t>(bestIndex)])
                             : nullptr;
          },
          "a buy button on the loadout");
      Frame();
      if (pick->btn_Buy[static_cast<size_t>(bestIndex)]->gameObject().activeSelf()) return;
    }
  }

  bool InLoadout(int kind) const {
    const PickGun* pick = Loadout();
    return pick && std::find(pick->gun_Number.begin(), pick->gun_Number.end(), kind) !=
                       pick->gun_Number.end();
  }

  // Taps a loadout icon away, and waits for it to shrink and go.
  void Remove(int kind) {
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
  void PickTeam() {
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
            return Loadout() ? ObjectOf(Loadout()->gun_Main[static_cast<size_t>(kind - 1)])
                             : nullptr;
          },
          "tower " + std::to_string(kind) + " in the catalogue");
      WaitFor([this, kind] { return InLoadout(kind); },
              "tower " + std::to_string(kind) + " to join the loadout");
    }
    for (int32_t other :
         std::vector<int32_t>(Loadout()->gun_Number.begin(), Loadout()->gun_Number.end()))
      if (other != 0 && !inTeam(other)) Remove(other);
  }

  static std::vector<int> Kinds(const std::string& loadout) {
    std::vector<int> kinds;
    for (char c : loadout)
      if (int k = PickGun::NumberOf(c); k >= 1 && k <= 10) kinds.push_back(k);
    return kinds;
  }

  LevelResult Battle(int level, const std::string& loadout) {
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
    WaitFor([this] { return engine_.FindObjectOfType<StartGame>() != nullptr; },
            "the menu after level " + std::to_string(level + 1));
    return r;
  }

  engine::Engine& engine_;
  const content::GameData& data_;
  platform::ScriptedPlatform& platform_;
  const Options& options_;
  int levels_;
  SimPlayer player_;
  const TowerCatalog* catalog_;
  SimShop shop_;
  long long maxFrames_;
  int level_ = 0;  // the level being chosen or played, from 0
  int grade_ = 1;  // the grade it is played at
  std::chrono::steady_clock::time_point wallStart_;
  std::function<void(int, int, const engine::ProgressStore&)> onBattleStart_;
};

struct CampaignEnd {
  int levelsWon = 0;
  std::string result = "won", reason;
  double wallSeconds = 0;
};

// The campaign from an empty store in a temporary directory. Throws DataError
// for level data the game refuses.
template <class OnLevel>
CampaignEnd PlayCampaign(
    const std::shared_ptr<const content::GameData>& data, const Options& o, int levels,
    OnLevel&& onLevel,
    std::function<void(int, int, const engine::ProgressStore&)> onBattleStart = {}) {
  TemporaryDirectory directory;
  engine::ProgressStore store = engine::ProgressStore::Open(directory.path() / "progress.json");
  engine::Engine::Options engineOptions;
  engineOptions.seed = o.seed;
  engine::Engine engine(engineOptions);
  engine.SetWindowSize(o.width, o.height);
  engine.SetStore(store);
  ScriptedServices services(engine, platform::Settings{}, ScriptedServices::Kind::Scripted);
  platform::RecordingVibration vibration;
  engine.SetService<platform::Vibration>(&vibration);
  // The vibration service lives on this frame; the engine must not outlive it holding it.
  struct Unset {
    engine::Engine& engine;
    ~Unset() {
      engine.Quit();
      engine.SetService<platform::Vibration>(nullptr);
    }
  } unset{engine};
  CampaignEnd end;
  content::RegisterGame(engine, data);
  CampaignBot bot(engine, *services.scripted(), o, *data, levels);
  bot.OnBattleStart(std::move(onBattleStart));
  try {
    bot.Play([&](const LevelResult& r) {
      if (r.won) ++end.levelsWon;
      if (!r.won) end.result = "lost";
      onLevel(r);
    });
  } catch (const Stopped& stop) {
    end.result = stop.result;
    end.reason = stop.what();
  }
  end.wallSeconds = bot.wallSeconds();
  return end;
}

void PrintHeader() {
  std::printf("%-6s %-6s %-6s %7s %6s %7s %6s %5s %-8s %-8s %4s %9s\n", "level", "grade", "result",
              "health", "kills", "score", "coins", "gems", "loadout", "ranking", "most",
              "gameSecs");
}

void PrintRow(const LevelResult& r) {
  std::printf("%-6d %-6d %-6s %7d %6d %7d %6d %5d %-8s %-8s %4c %9.1f\n", r.level, r.grade,
              r.won ? "won" : "lost", r.health, r.kills, r.score, r.coins, r.gems,
              r.loadout.c_str(), r.ranking.c_str(), MostSpentOn(r.spent), r.gameSeconds);
}

}  // namespace

int RunCampaign(int argc, char** argv) {
  CLI::App app{"Plays the whole game from an empty store, as a new player, by the pointer alone"};
  Options o;
  bool campaign = false;
  app.add_flag("--campaign", campaign, "The whole game from an empty store");
  app.add_option("--seed", o.seed, "Seed of the random source");
  app.add_option("--grade", o.grades,
                 "1 Easy, 2 Medium, 3 Hard; several (1,2,3) replay the campaign at each in turn "
                 "with what the earlier ones earned")
      ->delimiter(',')
      ->check(CLI::Range(1, 3));
  app.add_option("--levels", o.levels, "Play at most the first N levels (default: every one)")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-frames", o.maxFrames, "Stop after this many frames")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-wall-seconds", o.maxWallSeconds, "Stop after this much real time")
      ->check(CLI::PositiveNumber);
  app.add_option("--shop-videos", o.videosPerShopVisit,
                 "Free-gems videos to watch in the upgrade shop before each level (default 0)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--table", o.table, "A readable table instead of JSON lines");
  app.add_option("--data", o.dataDir, "The data directory");
  std::string size;
  app.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT (default 1280x720)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!size.empty()) {
    const size_t x = size.find('x');
    int w = 0, h = 0;
    const char* end = size.data() + size.size();
    const bool read = x != std::string::npos &&
                      std::from_chars(size.data(), size.data() + x, w).ptr == size.data() + x &&
                      std::from_chars(size.data() + x + 1, end, h).ptr == end;
    if (!read || w < 64 || h < 64 || w > 16384 || h > 16384) {
      std::cerr << "--size should be WIDTHxHEIGHT in pixels, 64 to 16384 each; got " << size
                << "\n";
      return 2;
    }
    o.width = w;
    o.height = h;
  }
  // Standard output carries the results alone; the game's own log lines go
  // to stderr, and only from warnings up.
  spdlog::set_default_logger(spdlog::stderr_color_mt("campaign"));
  spdlog::set_level(spdlog::level::warn);
  std::shared_ptr<const content::GameData> data;
  try {
    const std::filesystem::path dir =
        o.dataDir.empty() ? content::FindDataDirectory(argv[0]) : std::filesystem::path(o.dataDir);
    data = std::make_shared<const content::GameData>(content::LoadGameData(dir));
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  const int shipped = static_cast<int>(data->levels.size());
  const int levels = o.levels > 0 ? std::min(o.levels, shipped) : shipped;

  if (o.table) PrintHeader();
  CampaignEnd end;
  try {
    end = PlayCampaign(data, o, levels, [&](const LevelResult& r) {
      if (o.table) {
        PrintRow(r);
        std::fflush(stdout);
      } else {
        std::cout << ToJson(r).dump() << std::endl;
      }
    });
  } catch (const content::DataError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  const int levelsWon = end.levelsWon;
  const std::string& result = end.result;
  const std::string& reason = end.reason;
  const double wallSeconds = end.wallSeconds;
  nlohmann::ordered_json summary = {
      {"levelsWon", levelsWon}, {"result", result}, {"wallSeconds", wallSeconds}};
  if (!reason.empty()) summary["reason"] = reason;
  if (o.table) {
    std::printf("levels won %d of %d, %s%s%s, %.1f s\n", levelsWon,
                levels * static_cast<int>(o.grades.size()), result.c_str(),
                reason.empty() ? "" : ": ", reason.c_str(), wallSeconds);
  } else {
    std::cout << summary.dump() << std::endl;
  }
  return result == "won" || result == "lost" ? 0 : 1;
}

LevelStarts CollectLevelStarts(const std::shared_ptr<const content::GameData>& data, uint64_t seed,
                               const std::vector<int>& grades) {
  Options o;
  o.seed = seed;
  o.grades = grades;
  LevelStarts out;
  const CampaignEnd end = PlayCampaign(
      data, o, static_cast<int>(data->levels.size()), [](const LevelResult&) {},
      [&out](int level, int grade, const engine::ProgressStore& store) {
        out.starts.push_back({level, grade, store.Entries()});
      });
  out.result = end.result;
  out.reason = end.reason;
  out.wallSeconds = end.wallSeconds;
  return out;
}

}  // namespace vornhold::sim
