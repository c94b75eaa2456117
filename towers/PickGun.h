#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The loadout screen in "GameMenu": a catalogue of ten towers, a loadout
// bar of five positions, buy buttons over the towers not yet bought and the
// coin balance. The loadout is stored as "NumberGun", five characters, "0"
// an empty position, "1".."9" catalogue towers 1 to 9 and "a" tower 10.
class PickGun : public engine::Component {
  VH_COMPONENT(PickGun)
 public:
  static constexpr size_t kPositions = 5;
  static constexpr size_t kCatalogue = 10;
  // gun_War holds the ten loadout icons, then the empty-position placeholders.
  static constexpr size_t kFirstPlaceholder = 10;
  static constexpr int32_t kPlayAdDrawOver = 5;
  static constexpr int32_t kUpgradeAdDrawOver = 4;
  static constexpr float kPanelPopSeconds = 0.5f;
  static constexpr float kScrollPopSeconds = 0.3f;

  static inline engine::Ref<PickGun> instance;

  engine::Ref<engine::Button> btn_Back, btn_Play, btn_upgrade, btn_ShopCoins;
  engine::Ref<engine::GameObject> panel_PickGun;
  engine::Ref<engine::GameObject> panel_Scroll;
  engine::Ref<engine::GameObject> panel_ShopCoins;
  std::vector<engine::Ref<engine::Button>> gun_Main;  // catalogue tower k at k - 1
  // Buy button i is recorded as digit i + 1 in "Bought"; its child 1 holds the price.
  std::vector<engine::Ref<engine::Button>> btn_Buy;
  std::vector<engine::Ref<engine::GameObject>> selected;
  std::vector<engine::Ref<engine::GameObject>> growLight;
  std::vector<engine::Ref<engine::GameObject>> gun_War;
  std::array<int32_t, kPositions> gun_Number{};
  std::string NumberGun, GunBought;
  // When set, Play opens this scene instead of the chosen level's (a
  // player's own level, chosen on the Custom page).
  std::string levelScene;
  engine::Ref<engine::Text> money;
  engine::AudioClipRef PickMONEYSound, DontClick_sound;

  int32_t Count0() const;
  // Takes catalogue tower index + 1 out of the loadout (a tap on its icon).
  void DelGunWar(int32_t index);
  engine::Routine LoadLevel();
  engine::Routine LoadUpgrade();

  void OnClickBack();
  void OnClickPlay();
  void OnClickUpgrade();
  void OnClickShopCoins();
  void OnclickGunMain(int32_t index);
  void OnclickBuy(int32_t index);
  void OnclickFreeMONEY() {}

  // "a" is 10, a digit its value; the loadout string's two directions.
  static int32_t NumberOf(char c);
  static char CharOf(int32_t number);
  std::string LoadoutString() const;

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void WriteLoadout();
  void ShowPlaceholders();
  void ShowInLoadout(size_t catalogueIndex, bool shown);
};

}  // namespace vornhold
