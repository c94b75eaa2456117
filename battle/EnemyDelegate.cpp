/*
 * Keeps handlers in the order they were added, keyed by owner id, and checks before each call that
 * the owner still exists.
 */
#include "battle/EnemyDelegate.h"

namespace vornhold {

void EnemyDelegate::Add(engine::ObjectId owner, Handler handler) {
  handlers_.push_back({owner, std::move(handler)});
}

void EnemyDelegate::Remove(engine::ObjectId owner) {
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if (it->owner == owner) {
      // A reverse iterator's base() lies one past its element, hence the std::next.
      handlers_.erase(std::next(it).base());
      return;
    }
  }
}

void EnemyDelegate::Invoke(engine::GameObject& enemy) const {
  // The copy lets a handler add or remove entries without disturbing this loop.
  const std::vector<Entry> snapshot = handlers_;
  for (const Entry& entry : snapshot) {
    if (engine::ObjectDB::Get(entry.owner) && entry.handler) entry.handler(enemy);
  }
}

}  // namespace vornhold
