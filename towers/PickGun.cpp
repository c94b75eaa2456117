#include "towers/PickGun.h"

#include <algorithm>
#include <charconv>

#include "core/Counters.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/AdDraw.h"
#include "flow/GateTransition.h"
#include "flow/PopIn.h"

namespace vornhold {

namespace {

// The scene's lists may be shorter than the catalogue, so a missing entry gives null and Show
// skips it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(engine::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

void PlaySingle(const engine::AudioClipRef& clip) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySingle(clip);
}

// The price on a buy button: the text on its second child, or on that
// child's first descendant with one.
int32_t PriceOn(const engine::Button& button) {
  const auto& children = button.gameObject().children();
  if (children.size() < 2) return 0;
  const engine::Text* label = children[1]->GetComponentInChildren<engine::Text>(true);
  if (!label) return 0;
  int32_t price = 0;
  const std::string& text = label->text;
  // Parsing stops at the first character that cannot continue the number, so 300$ gives 300;
  // without a leading number the price stays 0.
  std::from_chars(text.data(), text.data() + text.size(), price);
  return price;
}

}  // namespace

int32_t PickGun::NumberOf(char c) {
  if (c == 'a') return 10;
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Undoes NumberOf for 0 to 10. Each tower must take one character, since the place in the string
// is the position in the loadout; hence the letter for 10.
char PickGun::CharOf(int32_t number) {
  if (number == 10) return 'a';
  return number >= 0 && number <= 9 ? static_cast<char>('0' + number) : '0';
}

std::string PickGun::LoadoutString() const {
  std::string out;
  for (int32_t n : gun_Number) out += CharOf(n);
  return out;
}

int32_t PickGun::Count0() const {
  return static_cast<int32_t>(std::count(gun_Number.begin(), gun_Number.end(), 0));
}

void PickGun::WriteLoadout() {
  engine::ProgressStore& store = engine().store();
  store.SetString(keys::kNumberGun, LoadoutString());
  store.Save();  // the loadout's buttons are flush points
}

// The four lists share the catalogue index. The button is the opposite of the other three, so a
// tower in the loadout does not offer itself again.
void PickGun::ShowInLoadout(size_t i, bool shown) {
  Show(At(gun_War, i), shown);
  Show(At(growLight, i), shown);
  Show(At(selected, i), shown);
  Show(At(gun_Main, i), !shown);
}

void PickGun::ShowPlaceholders() {
  // The list holds tower icons first and placeholders from kFirstPlaceholder on. All placeholders
  // are hidden, then as many are shown as there are empty positions.
  for (size_t i = kFirstPlaceholder; i < gun_War.size(); ++i) Show(At(gun_War, i), false);
  const auto empty = static_cast<size_t>(Count0());
  for (size_t i = 0; i < empty; ++i) Show(At(gun_War, kFirstPlaceholder + i), true);
}

void PickGun::OnEnable() {
  if (panel_PickGun) PopIn(*panel_PickGun, kPanelPopSeconds);
  if (panel_Scroll) PopIn(*panel_Scroll, kScrollPopSeconds);
  engine::ProgressStore& store = engine().store();
  NumberGun = store.GetString(keys::kNumberGun);
  if (money) money->text = std::to_string(store.GetInt(keys::kMoney));
  // The first loop below only switches these icons on, so stale ones from an earlier opening are
  // cleared beforehand.
  for (const auto& icon : gun_War) Show(icon.get(), false);
  size_t placeholder = kFirstPlaceholder;
  for (size_t p = 0; p < kPositions; ++p) {
    // The first catalogue tower is the default loadout's: its button follows
    // its glow rather than the loop below.
    if (engine::GameObject* glow = At(growLight, 0)) Show(At(gun_Main, 0), !glow->activeSelf());
    // A saved string shorter than the loadout reads as empty positions at its end. Tower 3 has
    // index 2, hence the v - 1 below.
    const int32_t v = p < NumberGun.size() ? NumberOf(NumberGun[p]) : 0;
    gun_Number[p] = v;
    if (v != 0) {
      ShowInLoadout(static_cast<size_t>(v - 1), true);
    } else {
      Show(At(gun_War, placeholder++), true);
    }
  }
  // Every catalogue card tells the truth about the team, whatever state the
  // scene built it in: a tower taken out of the default loadout must show as
  // free to take again.
  for (size_t i = 0; i < kCatalogue; ++i) {
    const auto tower = static_cast<int32_t>(i + 1);
    if (std::find(gun_Number.begin(), gun_Number.end(), tower) == gun_Number.end())
      ShowInLoadout(i, false);
  }
  GunBought = store.GetString(keys::kBought);
  // Digit 1 hides btn_Buy[0], the same numbering that OnclickBuy writes.
  for (char d : GunBought)
    if (d >= '1' && d <= '9') Show(At(btn_Buy, static_cast<size_t>(d - '1')), false);
}

void PickGun::Start() {
  instance = engine::Ref<PickGun>(this);
  const engine::Ref<PickGun> self(this);
  auto bind = [&self](engine::Button* button, auto handler) {
    if (button)
      button->onClick.AddListener([self, handler] {
        // The reference is asked on each click, so a listener that outlives this component does
        // nothing.
        if (PickGun* p = self.get()) handler(*p);
      });
  };
  bind(btn_Back.get(), [](PickGun& p) { p.OnClickBack(); });
  bind(btn_Play.get(), [](PickGun& p) { p.OnClickPlay(); });
  bind(btn_upgrade.get(), [](PickGun& p) { p.OnClickUpgrade(); });
  bind(btn_ShopCoins.get(), [](PickGun& p) { p.OnClickShopCoins(); });
  for (size_t i = 0; i < std::min(kCatalogue, gun_Main.size()); ++i) {
    const auto index = static_cast<int32_t>(i);
    bind(At(gun_Main, i), [index](PickGun& p) { p.OnclickGunMain(index); });
  }
  for (size_t i = 0; i < std::min(kCatalogue - 1, btn_Buy.size()); ++i) {
    const auto index = static_cast<int32_t>(i);
    bind(At(btn_Buy, i), [index](PickGun& p) { p.OnclickBuy(index); });
  }
}

void PickGun::Update() {
  if (money) money->text = std::to_string(engine().store().GetInt(keys::kMoney));
}

// The loadout is stored with the tap's own pick in it: stored before the
// pick, a tower the player saw join the team was lost on any way out that
// stores nothing (the upgrade shop).
void PickGun::OnclickGunMain(int32_t index) {
  Click();
  if (Count0() != 0) {
    const int32_t tower = index + 1;
    if (std::find(gun_Number.begin(), gun_Number.end(), tower) == gun_Number.end()) {
      *std::find(gun_Number.begin(), gun_Number.end(), 0) = tower;
      ShowInLoadout(static_cast<size_t>(index), true);
    }
    ShowPlaceholders();
  }
  WriteLoadout();
}

void PickGun::DelGunWar(int32_t index) {
  const int32_t tower = index + 1;
  auto it = std::find(gun_Number.begin(), gun_Number.end(), tower);
  // Two icons tapped in quick succession both pass the icon's last-tower
  // check before either removal lands; the loadout keeps its last tower.
  if (it != gun_Number.end() && Count0() == static_cast<int32_t>(kPositions) - 1) {
    if (engine::GameObject* icon = At(gun_War, static_cast<size_t>(index))) {
      // Puts the refused icon back to full size and in view, whatever its removal did to it.
      icon->transform().localScale = {1, 1, 1};
      icon->SetActive(true);
    }
    return;
  }
  ShowInLoadout(static_cast<size_t>(index), false);
  // The other positions keep their places: taking tower 5 out of 1, 5, 3 leaves 1, 0, 3.
  if (it != gun_Number.end()) *it = 0;
  ShowPlaceholders();
}

void PickGun::OnclickBuy(int32_t index) {
  engine::Button* buy = At(btn_Buy, static_cast<size_t>(index));
  if (!buy) return;
  // The label is the only source of the price here, so its text has to hold the real amount.
  const int32_t price = PriceOn(*buy);
  engine::ProgressStore& store = engine().store();
  const int32_t coins = store.GetInt(keys::kMoney);
  if (coins < price) {
    PlaySingle(DontClick_sound);
    return;
  }
  Show(buy, false);
  store.SetInt(keys::kMoney, coins - price);
  if (money) money->text = std::to_string(coins - price);
  // OnEnable reads one character per purchase, so index + 1 has to stay within 1 to 9.
  store.SetString(keys::kBought, store.GetString(keys::kBought) + std::to_string(index + 1));
  PlaySingle(PickMONEYSound);
}

void PickGun::OnClickBack() {
  WriteLoadout();
  Click();
  if (panel_PickGun) panel_PickGun->SetActive(false);
}

void PickGun::OnClickPlay() {
  AdDraw(engine(), kPlayAdDrawOver);
  WriteLoadout();
  Click();
  engine::ProgressStore& store = engine().store();
  if (levelScene.empty())
    store.SetInt(keys::kIDSceneIsLoaded, SaturatingAdd(store.GetInt(keys::kLevel), 1));
  SoundManager* sound = SoundManager::instance.get();
  if (engine::AudioSource* music = sound ? sound->musicSource.get() : nullptr) music->Stop();
  StartCoroutine(LoadLevel());
}

engine::Routine PickGun::LoadLevel() {
  if (!levelScene.empty()) return GateTransition(engine(), SceneTarget::Named(levelScene));
  return GateTransition(engine(), SceneTarget::IndexInStore(std::string(keys::kIDSceneIsLoaded)));
}

// The shop is a way out of the loadout as Back and Play are: the team the
// player sees is the one stored, removals included.
void PickGun::OnClickUpgrade() {
  WriteLoadout();
  Click();
  StartCoroutine(LoadUpgrade());
}

engine::Routine PickGun::LoadUpgrade() {
  return GateTransition(engine(), SceneTarget::Named("Upgrade"), kUpgradeAdDrawOver);
}

void PickGun::OnClickShopCoins() {
  Click();
  if (panel_ShopCoins) panel_ShopCoins->SetActive(true);
}

void PickGun::Inspect(engine::Inspector& in) {
  in("btn_Back", btn_Back);
  in("btn_Play", btn_Play);
  in("btn_upgrade", btn_upgrade);
  in("btn_ShopCoins", btn_ShopCoins);
  in("panel_PickGun", panel_PickGun);
  in("panel_Scroll", panel_Scroll);
  in("panel_ShopCoins", panel_ShopCoins);
  in("gun_Main", gun_Main);
  in("btn_Buy", btn_Buy);
  in("selected", selected);
  in("growLight", growLight);
  in("gun_War", gun_War);
  in("gun_Number", gun_Number);
  in("NumberGun", NumberGun);
  in("GunBought", GunBought);
  in("levelScene", levelScene);
  in("money", money);
  in("PickMONEYSound", PickMONEYSound);
  in("DontClick_sound", DontClick_sound);
}

}  // namespace vornhold
