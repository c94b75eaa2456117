/*
 * Fills one list row from a ReplayCard; the click on btn_Watch is bound by the list that spawns
 * the row.
 */
#include "frontend/ReplayRow.h"

#include "engine/inspect/Inspector.h"
#include "frontend/ReplayWords.h"

namespace vornhold {

void ReplayRow::Show(const ReplayCard& card) {
  id = card.id;
  if (text_When) text_When->text = card.date;
  // Any grade but 1, 2 or 3 yields an empty message, so the row then names no grade.
  if (text_Grade) text_Grade->Say(replay_words::Grade(card.grade));
  if (text_Result) {
    text_Result->Say(replay_words::Result(card.won));
    text_Result->color =
        card.won ? engine::Color{0.55f, 0.95f, 0.5f, 1} : engine::Color{1.0f, 0.45f, 0.4f, 1};
  }
  if (text_Score) text_Score->Say(replay_words::Score(card.score));
}

void ReplayRow::Inspect(engine::Inspector& in) {
  in("text_When", text_When);
  in("text_Grade", text_Grade);
  in("text_Result", text_Result);
  in("text_Score", text_Score);
  in("btn_Watch", btn_Watch);
  in("id", id);
}

}  // namespace vornhold
