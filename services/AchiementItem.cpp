/*
 * Fills one achievement row from a goal's data and the store, and pays the goal's coins when its
 * button is clicked. SetValueAchi keeps the id and money it is given, then shows the claim button,
 * the done mark or neither, going by the progress counter and the claim mark. OnClickMoney works
 * from those kept values, so a row has to be filled before it can be clicked.
 */
#include "services/AchiementItem.h"

#include <algorithm>

#include "core/Counters.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

}  // namespace

engine::Message AchiementItem::Goal(const std::string& infor1, const std::string& infor2,
                                    int32_t shown, int32_t target) {
  // The goal is one sentence of the catalogue, "Defeat {0} enemies": its two halves say it in
  // English around the count, and a language that says it otherwise has the sentence to
  // reorder, with the forms its grammar takes for the target's number.
  const std::string sentence = infor1 + " {0} " + infor2;
  // A negative target is raised to 0 first, since the cast to an unsigned type would turn it into
  // a huge count.
  return engine::Message::Words({}, sentence, sentence, static_cast<uint64_t>(std::max(target, 0)),
                                {engine::Compose("<color=yellow>{0}/{1}</color>", shown, target)});
}

void AchiementItem::Start() {
  if (btn_Money) engine::AddClickListener(*btn_Money, *this, &AchiementItem::OnClickMoney);
}

void AchiementItem::SetValueAchi(int32_t id, const std::string& infor1, const std::string& infor2,
                                 const std::string& key, int32_t progress, int32_t money) {
  TargetProgress = progress;
  KeyPlayerpref = key;
  Money = money;
  Id = id;
  if (text_Money) text_Money->text = std::to_string(money);
  if (text_Name) text_Name->Say(engine::Tr(infor1));
  const engine::ProgressStore& store = engine().store();
  const int32_t current = store.GetInt(key);
  int32_t shown = progress;
  // The limit itself counts as reached. Progress beyond it is not shown: with a target of 50, a
  // counter at 12 reads 12/50 and one at 73 reads 50/50.
  if (current < progress) {
    SetActive(btn_Money, false);
    SetActive(DoneAchi, false);
    shown = current;
  } else {
    const bool claimed = store.GetInt(keys::AchiKey(id)) != 0;
    SetActive(btn_Money, !claimed);
    SetActive(DoneAchi, claimed);
  }
  if (text_infor) text_infor->Say(Goal(infor1, infor2, shown, progress));
}

void AchiementItem::OnClickMoney() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySingle(PickMONEY);
  engine::ProgressStore& store = engine().store();
  AddToCounter(store, keys::kMoney, Money);
  SetActive(DoneAchi, true);
  // This handler does not test the claim mark, so hiding the button is what keeps another click
  // from paying Money again.
  SetActive(btn_Money, false);
  store.SetInt(keys::AchiKey(Id), 1);
}

void AchiementItem::Inspect(engine::Inspector& in) {
  in("text_infor", text_infor);
  in("text_Money", text_Money);
  in("text_Name", text_Name);
  in("btn_Money", btn_Money);
  in("KeyPlayerpref", KeyPlayerpref);
  in("TargetProgress", TargetProgress);
  in("Money", Money);
  in("Id", Id);
  in("DoneAchi", DoneAchi);
  in("Icon", Icon);
}

}  // namespace vornhold
