#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The language on the settings page: its button, captioned with the name of
// the language the game is shown in, opens the chooser, a button per
// language named in its own words; a press shows the game in that language at
// once and keeps the choice in the player's settings (platform::LanguageChoice).
class LanguageSetting : public engine::Component {
  VH_COMPONENT(LanguageSetting)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> btn_Language;
  engine::Ref<engine::Text> text_Language;
  engine::Ref<engine::GameObject> panel_Language;
  engine::Ref<engine::GameObject> panel_Box;
  engine::Ref<engine::Button> btn_Back;
  // One per language, in the order of `codes`; the one shown now is marked.
  std::vector<engine::Ref<engine::Button>> btn_Choices;
  std::vector<engine::Ref<engine::GameObject>> chosenMarks;
  std::vector<std::string> codes;

  void OnclickLanguage();
  void OnclickChoice(size_t index);
  void OnclickBack();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace vornhold
