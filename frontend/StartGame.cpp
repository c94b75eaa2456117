/*
 * Slides the title panel in on start, wires the three buttons, and lets the Start button trade the
 * panel for the level map. The callbacks hold refs and check them before use, so a click or a
 * finished slide does nothing once its target is gone.
 */
#include "frontend/StartGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

namespace {

// The button's own sound, played through its own source.
void PlayOwnClip(const engine::Ref<engine::Button>& button) {
  engine::AudioSource* source = button ? button->GetComponent<engine::AudioSource>() : nullptr;
  if (source && source->clip) source->PlayOneShot(source->clip);
}

}  // namespace

void StartGame::Start() {
  LoadButton();
  const engine::Ref<StartGame> self(this);
  // Takes the handler as a member pointer, so one lambda serves all three buttons and passes over
  // one that is not set.
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (StartGame::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (StartGame* s = self.get()) (s->*handler)();
      });
  };
  bind(btn_Start, &StartGame::OnclickButtonStart);
  bind(btn_More, &StartGame::OnclickButtonMore);
  bind(btn_Setting, &StartGame::OnclickButtonSetting);
}

void StartGame::LoadButton() {
  if (!panelStart) return;
  engine().tweens().MoveAnchored(*panelStart, posIn, duration).SetEase(engine::Ease::OutBack);
}

void StartGame::OnclickButtonStart() {
  PlayOwnClip(btn_Start);
  // Without a title panel the map stays closed too, since only the end of the slide opens it.
  if (!panelStart) return;
  // Pressed while the panel is still sliding in: the way out takes over.
  engine().tweens().Cancel(*panelStart);
  engine()
      .tweens()
      .MoveAnchored(*panelStart, posOut, kLeaveSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([map = panelMap] {
        if (map) map->SetActive(true);
      });
}

void StartGame::OnclickButtonMore() {
  PlayOwnClip(btn_More);
}

void StartGame::OnclickButtonSetting() {}

void StartGame::Inspect(engine::Inspector& in) {
  in("panelStart", panelStart);
  in("panelMap", panelMap);
  in("posIn", posIn);
  in("posOut", posOut);
  in("duration", duration);
  in("btn_Start", btn_Start);
  in("btn_More", btn_More);
  in("btn_Setting", btn_Setting);
}

}  // namespace vornhold
