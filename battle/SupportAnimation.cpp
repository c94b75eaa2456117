#include "battle/SupportAnimation.h"

#include <algorithm>

#include "battle/Damage.h"
#include "battle/EnemyDestructionDelegate.h"
#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "battle/SceneClosing.h"
#include "battle/ZeusWeapon.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/anim/Animator.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "services/VideoAdManager.h"

namespace vornhold {

namespace {

// An enemy still on the field: one killed earlier in this frame waits for
// the end of the frame to go, and is not struck a second time.
engine::GameObject* FirstLiveEnemy(const engine::Engine& engine) {
  for (engine::GameObject* enemy : engine.FindGameObjectsWithTag("Enemy"))
    if (enemy->activeInHierarchy() && !enemy->pendingDestroy()) return enemy;
  return nullptr;
}

}  // namespace

void SupportAnimation::Start() {
  enemiesInRange.clear();
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  if (!_Animator) _Animator = gameObject().GetComponent<engine::Animator>();
  if (ZeusBtn_OrDropBombBtn && (engine().store().GetInt(keys::kGems) > ZeusWeapon::kPriceGems - 1 ||
                                VideoAdManager::IsReady(engine(), VideoAdManager::kRewardedVideo)))
    ZeusBtn_OrDropBombBtn->SetActive(true);
}

void SupportAnimation::ShowAnimation() {
  engine::Animator* animator = _Animator.get();
  if (!animator) return;
  animator->SetBool("On", true);
  animator->SetBool("Off", false);
  StartCoroutine(StrikeSequence());
}

void SupportAnimation::HideAnimation() {
  if (engine::Animator* animator = _Animator.get()) {
    animator->SetBool("On", false);
    animator->SetBool("Off", true);
  }
}

void SupportAnimation::OnEnemyDestroy(engine::GameObject& enemy) {
  auto it =
      std::find_if(enemiesInRange.begin(), enemiesInRange.end(),
                   [&](const engine::Ref<engine::GameObject>& e) { return e.id() == enemy.id(); });
  if (it != enemiesInRange.end()) enemiesInRange.erase(it);
}

engine::Routine SupportAnimation::StrikeSequence() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->DropBomSound();
  co_await engine::WaitForSeconds{kOpenDelaySeconds};
  ZeusWeapon::isTapZeus = true;
  co_await engine::WaitForSeconds{kFirstPassDelaySeconds};
  StartCoroutine(StrikeLoop());
}

// One pass a frame for the rest of the level; passes while the window is
// shut only wait for it.
engine::Routine SupportAnimation::StrikeLoop() {
  for (;;) {
    co_await engine::WaitUntil{[] { return ZeusWeapon::isTapZeus; }};
    if (engine::GameObject* enemy = FirstLiveEnemy(engine())) {
      enemiesInRange.emplace_back(enemy);
      if (auto* notice = enemy->GetComponent<EnemyDestructionDelegate>()) {
        const engine::Ref<SupportAnimation> self(this);
        notice->enemyDelegate.Add(id(), [self](engine::GameObject& gone) {
          if (SupportAnimation* strike = self.get()) strike->OnEnemyDestroy(gone);
        });
      }
      if (auto* move = enemy->GetComponent<MoveEnemy>()) move->OnDestroyZeus();
      StrikeKill();
    }
    co_await engine::NextFrame{};
  }
}

void SupportAnimation::StrikeKill() {
  // The list holds the enemy just found, and any struck this frame by an
  // earlier pass that are already on their way out.
  const auto struck = enemiesInRange;
  for (const engine::Ref<engine::GameObject>& ref : struck)
    if (engine::GameObject* enemy = ref.get(); enemy && !enemy->pendingDestroy())
      Hit(*enemy, 0, kBomb);
}

void SupportAnimation::OnDestroy() {
  if (IsSceneClosing(gameObject())) return;
  StrikeKill();
}

void SupportAnimation::Inspect(engine::Inspector& in) {
  in("_Animator", _Animator);
  in("ZeusBtn_OrDropBombBtn", ZeusBtn_OrDropBombBtn);
  in("enemiesInRange", enemiesInRange);
  in("gameManager", gameManager);
}

}  // namespace vornhold
