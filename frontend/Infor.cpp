/*
 * Opens the information panel as a chain of tweens and switches its two pages. OnEnable puts the
 * scale and both sliding parts back to their starting values, and the end of the growth starts the
 * slides. The tabs and Back only switch objects on and off, so the page left active is the one a
 * later opening shows.
 */
#include "frontend/Infor.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

void Place(const engine::Ref<engine::GameObject>& object, engine::Vec2 position) {
  if (object && object->rectTransform()) object->rectTransform()->anchoredPosition = position;
}

}  // namespace

void Infor::OnEnable() {
  if (!panel_infor) return;
  engine::TweenManager& tweens = engine().tweens();
  tweens.Cancel(*panel_infor);
  panel_infor->transform().localScale = {kGrowFrom, kGrowFrom, 1};
  // A slide left over from an earlier opening would pull the parts away from the out positions set
  // just below.
  for (const auto& slider : {panel_Scroll, panel_Button})
    if (slider) tweens.Cancel(*slider);
  Place(panel_Scroll, posOutScroll);
  Place(panel_Button, posOutButton);
  // The callback holds a Ref and checks it, since the component may be gone when the growth ends.
  // Both slides start together at 0.7 s, so the tab strip arrives at 1.0 s and the pages at 1.3 s.
  tweens.Scale(*panel_infor, {1, 1, 1}, kGrowSeconds).OnComplete([self = engine::Ref<Infor>(this)] {
    Infor* infor = self.get();
    if (!infor) return;
    engine::TweenManager& t = infor->engine().tweens();
    if (infor->panel_Button)
      t.MoveAnchored(*infor->panel_Button, infor->posIn, kButtonSlideSeconds)
          .SetEase(engine::Ease::InOutBack);
    if (infor->panel_Scroll)
      t.MoveAnchored(*infor->panel_Scroll, infor->posIn, kScrollSlideSeconds)
          .SetEase(engine::Ease::InOutBack);
  });
}

void Infor::Start() {
  if (btn_Back) engine::AddClickListener(*btn_Back, *this, &Infor::OnClickBack);
  // Only the Off buttons get a tab listener; the On buttons serve to mark the current page.
  if (btn_EnemyOff) engine::AddClickListener(*btn_EnemyOff, *this, &Infor::OnClickEnemy);
  if (btn_TowerOff) engine::AddClickListener(*btn_TowerOff, *this, &Infor::OnClickTower);
}

// Each pair gets opposite values, so one call leaves one page and its On button showing, whatever
// was active before. The Off buttons are not touched.
void Infor::ShowPage(bool enemies) {
  Click();
  SetActive(btn_EnemyOn, enemies);
  SetActive(btn_TowerOn, !enemies);
  SetActive(panel_Enemy, enemies);
  SetActive(panel_Tower, !enemies);
}

void Infor::OnClickEnemy() {
  ShowPage(true);
}

void Infor::OnClickTower() {
  ShowPage(false);
}

void Infor::OnClickBack() {
  SetActive(panel_infor, false);
  Click();
  SetActive(panel_Show, true);
}

void Infor::Inspect(engine::Inspector& in) {
  in("btn_Back", btn_Back);
  in("btn_EnemyOff", btn_EnemyOff);
  in("btn_EnemyOn", btn_EnemyOn);
  in("btn_TowerOff", btn_TowerOff);
  in("btn_TowerOn", btn_TowerOn);
  in("panel_Enemy", panel_Enemy);
  in("panel_Tower", panel_Tower);
  in("panel_infor", panel_infor);
  in("panel_Show", panel_Show);
  in("panel_Button", panel_Button);
  in("panel_Scroll", panel_Scroll);
  in("posIn", posIn);
  in("posOutButton", posOutButton);
  in("posOutScroll", posOutScroll);
}

}  // namespace vornhold
