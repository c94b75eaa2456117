/*
 * Keeps the trigger world in step with the collider components and turns its pair events into
 * calls on them. Add files a collider under its packed object id, which is how events and point
 * queries find their way back to a component. Step first pushes changed shapes and all poses into
 * the world, then lets it compute events, and only then notifies, so listeners run once every pose
 * is in.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D* Physics2D::FromUserData(uint64_t userData) {
  return static_cast<Collider2D*>(ObjectDB::Get(ObjectId::Unpack(userData)));
}

// `listed` means the collider already has its place in colliders_, so no second entry is pushed.
void Physics2D::Add(Collider2D& collider, bool listed) {
  ColliderDef def = collider.MakeShape();
  def.offset = collider.offset;
  def.isTrigger = collider.isTrigger;
  def.categoryBits = collider.categoryBits;
  def.maskBits = collider.maskBits;
  def.isDynamic = collider.attachedRigidbody();
  def.userData = collider.id().Packed();
  const Transform& t = collider.transform();
  collider.id_ = world_.Create(def, t.position().xy(), t.lossyScale().xy());
  collider.applied_ = def;
  if (!listed) {
    collider.listSlot_ = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(collider.id());
  }
}

// The first enable creates the world's collider; later calls only switch it, so its id and
// creation order survive being disabled.
void Physics2D::Enable(Collider2D& collider, bool enabled) {
  if (!collider.id_) {
    if (enabled) Add(collider);
    return;
  }
  world_.SetEnabled(collider.id_, enabled);
}

void Physics2D::Remove(Collider2D& collider) {
  if (!collider.id_) return;
  world_.Destroy(collider.id_);
  // A cleared id makes Step skip this collider and a second Remove return early.
  collider.id_ = {};
  // A hole where it stood, so that a crowd dying costs no search; squeezed out, order kept,
  // once the holes outnumber the colliders.
  if (collider.listSlot_ < colliders_.size() && colliders_[collider.listSlot_] == collider.id()) {
    colliders_[collider.listSlot_] = {};
    ++holes_;
  }
  collider.listSlot_ = UINT32_MAX;
  constexpr size_t kSmallest = 16;
  // With 16 entries the ninth hole triggers the squeeze: 18 > 16, while eight holes give only 16.
  if (colliders_.size() >= kSmallest && holes_ * 2 > colliders_.size()) {
    std::erase(colliders_, ObjectId{});
    // The erase shifted the entries, so each collider must learn its new slot or a later Remove
    // would miss it.
    for (size_t i = 0; i < colliders_.size(); ++i)
      if (auto* c = static_cast<Collider2D*>(ObjectDB::Get(colliders_[i])))
        c->listSlot_ = static_cast<uint32_t>(i);
    holes_ = 0;
  }
}

void Physics2D::Step() {
  for (ObjectId id : colliders_) {
    auto* c = static_cast<Collider2D*>(ObjectDB::Get(id));
    if (!c || !c->id_) continue;
    // Fields set after the collider woke (size, trigger flag) take effect here.
    const ColliderDef& now = c->applied_;
    const ColliderDef want = c->MakeShape();
    if (want.radius != now.radius || !(want.halfExtents == now.halfExtents) ||
        !(c->offset == now.offset) || c->isTrigger != now.isTrigger ||
        c->categoryBits != now.categoryBits || c->maskBits != now.maskBits) {
      c->Refresh();
    }
    const Transform& t = c->transform();
    world_.SetPose(c->id_, t.position().xy(), t.lossyScale().xy());
  }
  // The world appends to the list, so last step's events must go first.
  events_.clear();
  world_.Step(events_);
  for (const TriggerEvent& e : events_) {
    // Either side may have been destroyed by an earlier notice this step.
    Collider2D* a = FromUserData(world_.UserData(e.a));
    Collider2D* b = FromUserData(world_.UserData(e.b));
    if (!a || !b) continue;
    const bool enter = e.type == TriggerEvent::Type::Enter;
    // Taken before the first notify and tested after it, because a listener on the first object
    // may destroy either side.
    Ref<Collider2D> refA(a), refB(b);
    auto notify = [enter](GameObject& object, Collider2D& other) {
      if (!object.activeInHierarchy()) return;  // a deactivated object hears nothing
      // Indexed, with the size read again on each pass, since a listener may change the component
      // list while it is walked.
      for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (enter) {
          c.OnTriggerEnter2D(other);
        } else {
          c.OnTriggerExit2D(other);
        }
      }
    };
    notify(a->gameObject(), *b);
    if (refA && refB) notify(b->gameObject(), *a);
  }
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 worldPoint) const {
  world_.QueryPoint(worldPoint, query_);
  std::vector<Collider2D*> out;
  for (ColliderId id : query_)
    if (Collider2D* c = FromUserData(world_.UserData(id))) out.push_back(c);
  return out;
}

}  // namespace engine
