#include "content/editor/LevelPanel.h"

#include <cctype>

#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/TextEntry.h"
#include "core/SoundManager.h"
#include "engine/loop/Engine.h"

namespace content {

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

void Set(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

void LevelPanel::Open() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  Refresh();
}

void LevelPanel::OnDisable() {
  if (TextEntry* e = entry_Name.get()) e->End();
  if (TextEntry* e = entry_Author.get()) e->End();
}

void LevelPanel::Edit(const std::function<bool(LevelData&)>& change) {
  LevelEditor* e = editor.get();
  if (!e) return;
  vornhold::SoundManager* sound = vornhold::SoundManager::instance.get();
  if (e->Change(change)) {
    if (sound) sound->ButtonOnclick();
  } else if (sound) {
    sound->DisableBtn();
  }
  Refresh();
}

void LevelPanel::Refresh() {
  const LevelData* l = editor ? editor->level() : nullptr;
  if (!l) return;
  // A text being typed is the player's; it is not written over.
  if (TextEntry* e = entry_Name.get(); e && !e->typing()) {
    e->text = l->name;
    e->End();
    if (e->label) e->label->text = l->name;
  }
  if (TextEntry* e = entry_Author.get(); e && !e->typing()) {
    e->text = l->author;
    if (e->label) e->label->text = l->author;
  }
  Set(text_Land, Upper(LandName(l->land)));
  for (size_t g = 0; g < 3; ++g) {
    if (g < text_Money.size()) Set(text_Money[g], "$ " + std::to_string(l->money[g]));
    if (g < text_Health.size()) Set(text_Health[g], std::to_string(l->health[g]));
    if (g < text_Kills.size()) Set(text_Kills[g], std::to_string(l->killTarget[g]));
  }
  Set(text_Gap, std::to_string(l->timeBetweenWaves) + " S");
  Set(text_Clock, l->timed() ? words::ClockSeconds(l->timeUp) : std::string("-"));
  if (btn_Clock)
    if (engine::GameObject* caption = btn_Clock->gameObject().FindChild("Caption"))
      if (auto* text = caption->GetComponent<engine::Text>())
        text->text = l->timed() ? words::kClockOn : words::kClockOff;
  if (engine::GameObject* row = killsRow.get()) row->SetActive(l->timed());
}

}  // namespace content
