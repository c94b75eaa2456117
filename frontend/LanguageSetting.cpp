/*
 * Opens and closes the language chooser and hands a pressed language to the LanguageChoice
 * service. Nothing about the current language is kept here: Refresh asks the service each time, so
 * the caption and the marks follow what it reports. btn_Choices, chosenMarks and codes run in
 * parallel, so index i must mean the same language in all three.
 */
#include "frontend/LanguageSetting.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/locale/Languages.h"
#include "engine/loop/Engine.h"
#include "flow/PopIn.h"
#include "platform/LanguageChoice.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

}  // namespace

void LanguageSetting::Start() {
  if (btn_Language)
    engine::AddClickListener(*btn_Language, *this, &LanguageSetting::OnclickLanguage);
  if (btn_Back) engine::AddClickListener(*btn_Back, *this, &LanguageSetting::OnclickBack);
  // Each listener holds a Ref and tests it on the press, so a press that finds the component gone
  // does nothing.
  for (size_t i = 0; i < btn_Choices.size(); ++i)
    if (btn_Choices[i])
      btn_Choices[i]->onClick.AddListener([self = engine::Ref<LanguageSetting>(this), i] {
        if (LanguageSetting* s = self.get()) s->OnclickChoice(i);
      });
  Refresh();
}

void LanguageSetting::Refresh() {
  const auto* choice = engine().service<platform::LanguageChoice>();
  // Without the service the source language counts as current, so the caption still has a name to
  // show.
  const std::string current = choice ? choice->current() : std::string(engine::Languages::kSource);
  if (text_Language) text_Language->Say(engine::Message::Name(engine::Languages::NameOf(current)));
  for (size_t i = 0; i < chosenMarks.size() && i < codes.size(); ++i)
    if (chosenMarks[i]) chosenMarks[i]->SetActive(codes[i] == current);
}

void LanguageSetting::OnclickLanguage() {
  Click();
  if (!panel_Language) return;
  Refresh();
  panel_Language->SetActive(true);
  if (panel_Box) PopIn(*panel_Box, kPopInSeconds);
}

void LanguageSetting::OnclickChoice(size_t index) {
  Click();
  auto* choice = engine().service<platform::LanguageChoice>();
  // A press on the language already shown, or an index past the codes, chooses nothing but still
  // closes the panel.
  if (choice && index < codes.size() && codes[index] != choice->current())
    choice->Choose(codes[index]);
  Refresh();
  if (panel_Language) panel_Language->SetActive(false);
}

void LanguageSetting::OnclickBack() {
  Click();
  if (panel_Language) panel_Language->SetActive(false);
}

void LanguageSetting::Inspect(engine::Inspector& in) {
  in("btn_Language", btn_Language);
  in("text_Language", text_Language);
  in("panel_Language", panel_Language);
  in("panel_Box", panel_Box);
  in("btn_Back", btn_Back);
  in("btn_Choices", btn_Choices);
  in("chosenMarks", chosenMarks);
  in("codes", codes);
}

}  // namespace vornhold
