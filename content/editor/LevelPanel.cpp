/*
 * Shows one level's settings as text and passes changes to them on to the LevelEditor. Refresh
 * reads the level afresh from the editor each time, so the panel keeps no copy of its own. Open
 * shows the panel before it refreshes, and Edit refreshes after each attempt, whether or not the
 * change was accepted. Without an editor or a level the labels keep what they last said.
 */
#include "content/editor/LevelPanel.h"

#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/TextEntry.h"
#include "core/SoundManager.h"
#include "engine/loop/Engine.h"

namespace content {

namespace {

// What the panel calls a land (the level file writes its name in lower case, "meadow").
engine::Message LandWords(Land land) {
  switch (land) {
    case Land::Meadow:
      return engine::TrC("land", "MEADOW");
    case Land::River:
      return engine::TrC("land", "RIVER");
    case Land::Forest:
      return engine::TrC("land", "FOREST");
    case Land::Snow:
      return engine::TrC("land", "SNOW");
    case Land::Stronghold:
      return engine::TrC("land", "STRONGHOLD");
  }
  // A value outside the named lands gives an empty message.
  return {};
}

void Set(const engine::Ref<engine::Text>& label, engine::Message words) {
  if (engine::Text* t = label.get()) t->Say(std::move(words));
}

engine::Message Number(const std::string& text) {
  return engine::Message::Verbatim(text);
}

}  // namespace

void LevelPanel::Open() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  Refresh();
}

// Closing ends typing in both entries, which hands the keyboard back; End does nothing for an
// entry that is not being typed in.
void LevelPanel::OnDisable() {
  if (TextEntry* e = entry_Name.get()) e->End();
  if (TextEntry* e = entry_Author.get()) e->End();
}

// What Change returns picks the sound: the click for true, the refusal for false.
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
    if (e->label) e->label->Say(engine::Message::Name(l->name));
  }
  if (TextEntry* e = entry_Author.get(); e && !e->typing()) {
    e->text = l->author;
    if (e->label) e->label->Say(engine::Message::Name(l->author));
  }
  Set(text_Land, LandWords(l->land));
  for (size_t g = 0; g < 3; ++g) {
    // A list may hold fewer than three labels, so each is checked before it is indexed by grade.
    if (g < text_Money.size()) Set(text_Money[g], Number("$ " + std::to_string(l->money[g])));
    if (g < text_Health.size()) Set(text_Health[g], Number(std::to_string(l->health[g])));
    if (g < text_Kills.size()) Set(text_Kills[g], Number(std::to_string(l->killTarget[g])));
  }
  // TRANSLATORS: seconds between waves, as short as the panel's "6 S".
  Set(text_Gap, engine::Tr("{0} S", l->timeBetweenWaves));
  // Without a clock the time reads "-" and the kills row is hidden below, though its labels are
  // still kept up to date.
  Set(text_Clock, l->timed() ? words::ClockSeconds(l->timeUp) : Number("-"));
  if (btn_Clock)
    if (engine::GameObject* caption = btn_Clock->gameObject().FindChild("Caption"))
      if (auto* text = caption->GetComponent<engine::Text>())
        text->Say(l->timed() ? words::kClockOn : words::kClockOff);
  if (engine::GameObject* row = killsRow.get()) row->SetActive(l->timed());
}

}  // namespace content
