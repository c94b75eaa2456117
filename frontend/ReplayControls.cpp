/*
 * Steers the replay being watched through the LevelRecords service and mirrors its state on the
 * buttons. The click handlers look the service up anew; those for pause and speed then call
 * Refresh, which reads the state back, so the screen shows what the service took and not what was
 * pressed. Wire must run once only: a second call would add the speed listeners again.
 */
#include "frontend/ReplayControls.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "frontend/LevelRecords.h"
#include "frontend/ReplayWords.h"

namespace vornhold {

namespace {

// The speed that plays now is lit; the others are dimmed.
void Light(const engine::Ref<engine::Button>& button, bool lit) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>())
    image->color = lit ? engine::Color{1, 1, 1, 1} : engine::Color{0.55f, 0.55f, 0.6f, 1};
}

}  // namespace

void ReplayControls::Wire() {
  if (btn_Pause) engine::AddClickListener(*btn_Pause, *this, &ReplayControls::OnclickPause);
  if (btn_Exit) engine::AddClickListener(*btn_Exit, *this, &ReplayControls::OnclickExit);
  const engine::Ref<ReplayControls> self(this);
  // The init capture copies the speed out of the structured binding, which C++17 does not let a
  // lambda capture directly.
  for (auto [button, speed] : {std::pair{btn_Speed1, 1}, {btn_Speed2, 2}, {btn_Speed4, 4}})
    if (button)
      button->onClick.AddListener([self, speed = speed] {
        if (ReplayControls* controls = self.get()) controls->OnclickSpeed(speed);
      });
  Refresh();
}

void ReplayControls::OnclickPause() {
  LevelRecords* records = engine().service<LevelRecords>();
  if (!records) return;
  // Flips the pause the service reports, since no copy is kept here that could fall out of step
  // with it.
  records->SetPaused(!records->viewing().paused);
  Refresh();
}

void ReplayControls::OnclickSpeed(int32_t speed) {
  if (LevelRecords* records = engine().service<LevelRecords>()) records->SetSpeed(speed);
  Refresh();
}

void ReplayControls::OnclickExit() {
  if (LevelRecords* records = engine().service<LevelRecords>()) records->StopWatching();
}

void ReplayControls::Refresh() {
  const LevelRecords* records = engine().service<LevelRecords>();
  if (!records) return;
  const LevelRecords::Viewing v = records->viewing();
  // With no replay active the texts and lights stay as they were last drawn.
  if (!v.active) return;
  if (text_Status) text_Status->Say(v.over ? replay_words::Over() : replay_words::Watching());
  if (text_Pause) text_Pause->Say(replay_words::Pause(v.paused));
  // At speed 2 only btn_Speed2 turns white; a speed other than 1, 2 or 4 would leave all three
  // dimmed.
  Light(btn_Speed1, v.speed == 1);
  Light(btn_Speed2, v.speed == 2);
  Light(btn_Speed4, v.speed == 4);
}

void ReplayControls::Inspect(engine::Inspector& in) {
  in("btn_Pause", btn_Pause);
  in("btn_Speed1", btn_Speed1);
  in("btn_Speed2", btn_Speed2);
  in("btn_Speed4", btn_Speed4);
  in("btn_Exit", btn_Exit);
  in("text_Status", text_Status);
  in("text_Pause", text_Pause);
  const LevelRecords* records = engine().service<LevelRecords>();
  // Without the service the inspector still gets its three fields, from a default Viewing: speed
  // 1, not paused, not over.
  const LevelRecords::Viewing v = records ? records->viewing() : LevelRecords::Viewing{};
  in.ReadOnly("speed", v.speed);
  in.ReadOnly("paused", v.paused);
  in.ReadOnly("over", v.over);
}

}  // namespace vornhold
