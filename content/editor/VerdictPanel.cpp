/*
 * Shows the verdict that belongs to the saved file and lets the player ask for another. Refresh
 * runs at every Update and rebuilds the text from the editor's document and the session, so a
 * verdict that arrives later appears without being announced. Verdicts are looked up by the saved
 * file's hash, so one for other contents is not shown. Opening the panel and the Again button both
 * go through the editor's Judge, with false and true.
 */
#include "content/editor/VerdictPanel.h"

#include "content/editor/CustomSession.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorUi.h"
#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace content {

namespace {

void Set(const engine::Ref<engine::Text>& label, engine::Message text) {
  if (engine::Text* t = label.get()) t->Say(std::move(text));
}

}  // namespace

void VerdictPanel::Start() {
  // The handlers hold a Ref, so a click that comes after the panel is gone finds null and not a
  // dangling pointer.
  const engine::Ref<VerdictPanel> self(this);
  if (engine::Button* b = btn_Again.get())
    editorui::OnClick(*b, [self] {
      if (VerdictPanel* p = self.get(); p && p->editor) p->editor->Judge(true);
    });
  if (engine::Button* b = btn_Close.get())
    editorui::OnClick(*b, [self] {
      if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
        sound->ButtonOnclick();
      if (VerdictPanel* p = self.get(); p && p->panel) p->panel->SetActive(false);
    });
}

void VerdictPanel::Open() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  if (LevelEditor* e = editor.get()) e->Judge(false);
  Refresh();
}

void VerdictPanel::Refresh() {
  LevelEditor* e = editor.get();
  const EditorDocument* doc = e ? e->document() : nullptr;
  CustomSession* session = e ? e->session.get() : nullptr;
  if (!doc || !session) return;
  const auto found = session->judged.find(doc->savedHash());
  // The hash counts only for a saved document; until then no verdict is shown, even if the lookup
  // finds one.
  const Verdict* verdict =
      doc->saved() && found != session->judged.end() ? &found->second : nullptr;
  engine::Message state;
  // The first case that holds wins. With a verdict and later edits, the results stay up beside the
  // note; with a verdict and no edits, `state` stays empty and clears the line.
  if (!doc->saved()) {
    state = words::kSaveFirst;
  } else if (!session->judge) {
    state = words::kNoVerdicts;
  } else if (!verdict) {
    // A failed run's reason is the simulator's or the system's own words.
    state =
        session->judgeError.empty() ? words::kJudging : engine::Message::Name(session->judgeError);
  } else if (doc->dirty()) {
    state = words::kNotSaved;
  }
  Set(text_State, state);
  for (size_t g = 0; g < 3; ++g) {
    // Without a verdict b is null, and the check on `verdict` keeps it from being read; the empty
    // message blanks the label.
    const auto shown = [verdict](const Verdict::Battle* b) {
      return verdict ? words::Outcome(b->won, b->finished, b->health, b->money) : engine::Message();
    };
    if (g < text_WithTowers.size())
      Set(text_WithTowers[g], shown(verdict ? &verdict->withTowers[g] : nullptr));
    if (g < text_WithoutTowers.size())
      Set(text_WithoutTowers[g], shown(verdict ? &verdict->withoutTowers[g] : nullptr));
  }
  // The warnings are worked out again from the battles, in the player's words (the verdict
  // carries them in English).
  engine::Message warnings;
  // No verdict leaves this label blank; a verdict without warnings says so in words. Several are
  // joined one to a line, so A, B and C become "A\nB\nC".
  if (verdict) {
    for (const engine::Message& w : VerdictWarningWords(*verdict))
      warnings = warnings.empty() ? w : engine::Compose("{0}\n{1}", warnings, w);
    if (warnings.empty()) warnings = words::kNoWarnings;
  }
  Set(text_Warnings, warnings);
  // Again needs a saved file and an idle judge, so a click cannot restart a run under way.
  if (engine::Button* b = btn_Again.get())
    b->interactable = doc->saved() && session->judge && !session->judge->running();
}

void VerdictPanel::Inspect(engine::Inspector& in) {
  in("panel", panel);
  in("text_State", text_State);
  in("text_WithTowers", text_WithTowers);
  in("text_WithoutTowers", text_WithoutTowers);
  in("text_Warnings", text_Warnings);
  in("btn_Again", btn_Again);
  in("btn_Close", btn_Close);
}

}  // namespace content
