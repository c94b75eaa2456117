/*
 * Sets out three of the gallery's world pages: towers by kind and level, a staged battle, and
 * enemies by kind and direction. Each builder makes one root, lays the painted field under it and
 * hangs everything else below, so the page can be switched on or off through that root. No battle
 * logic runs here: positions are fixed numbers, and motion comes from looping effects and from
 * animators whose states lead back to the start. What covers what is decided by explicit sorting
 * orders.
 */
#include <string>

#include "content/GalleryKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content::gallery {

namespace {

using engine::Vec2;

// Tells which tower kinds get a separate gun sprite over the body. For kinds 2, 4, 6 and 9 the
// towers page draws the body alone.
bool Targeting(int kind) {
  return kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 8 || kind == 10;
}

engine::GameObject& Backdrop(Kit& kit, engine::GameObject& root) {
  return kit.Sprite(root, "gallery/battlefield", {0, 0}, -100);
}

// The effect gets its own child object, so `at` is relative to the parent. The system is returned
// so that a caller can still adjust it, as the pulse does with its scale.
engine::ParticleSystem& Effect(engine::GameObject& parent, const std::string& effect, Vec2 at,
                               float duration, bool loop = true) {
  engine::GameObject& o = parent.CreateChild("fx " + effect);
  o.transform().localPosition = {at.x, at.y, 0};
  auto& system = o.AddComponent<engine::ParticleSystem>();
  system.effect = effect;
  system.duration = duration;
  system.loop = loop;
  return system;
}

// A state machine that runs by itself: each state hands over to the next
// when it has played, so a still frame catches the animation mid-way.
engine::Animator& Cycle(engine::GameObject& o, std::vector<std::pair<std::string, float>> states) {
  auto& animator = o.AddComponent<engine::Animator>();
  for (size_t i = 0; i < states.size(); ++i) {
    engine::AnimatorState s;
    s.name = states[i].first;
    s.lengthSeconds = states[i].second;
    // The modulo closes the ring: with two states, i = 1 gives (1 + 1) % 2 = 0, so the last leads
    // back to the first. A single state leads to itself, and an empty list adds no states.
    s.next = states[(i + 1) % states.size()].first;
    animator.states.push_back(s);
  }
  return animator;
}

// Shows health by scaling the fill's width: `share` is 1 for full and 0 for empty. It isn't
// clamped, so callers must stay in that range.
void HealthBar(Kit& kit, engine::GameObject& parent, Vec2 at, float share) {
  kit.Sprite(parent, "healthbar/back", at, 5);
  engine::GameObject& fill = kit.Sprite(parent, "healthbar/fill", at, 6);
  fill.transform().localScale = {share, 1, 1};
}

}  // namespace

engine::GameObject& BuildTowersPage(Kit& kit) {
  engine::GameObject& root = kit.Object("World Towers");
  Backdrop(kit, root);
  for (int kind = 1; kind <= 10; ++kind) {
    for (int level = 1; level <= 3; ++level) {
      // Ten columns run from x = -7.65 to 7.65, centred on the field, and the levels go downwards
      // at y = 2.3, -0.25 and -2.8.
      const Vec2 at{-7.65f + (kind - 1) * 1.7f, 2.3f - (level - 1) * 2.55f};
      kit.Sprite(root, "spot", at, 0);
      const std::string body = "tower/" + std::to_string(kind) + "/" + std::to_string(level);
      engine::GameObject& tower = kit.Sprite(root, body, at, 1);
      if (Targeting(kind)) {
        // Each column aims somewhere else, so all 24 directions get seen.
        const int direction = ((kind - 1) * 7 + level * 5) % 24;
        // The gun is a child at the body's own centre, one order above it. Kind 3 at level 2 gives
        // (2 * 7 + 2 * 5) % 24 = 0, hence "gun/3/2/0".
        kit.Sprite(tower,
                   "gun/" + std::to_string(kind) + "/" + std::to_string(level) + "/" +
                       std::to_string(direction),
                   {0, 0}, 2);
      }
    }
  }
  return root;
}

// Sorting orders on this page climb from the ground up: 0 spots, 1 highlight, 2 decorations, 3
// base and range ring, 4 towers, 5 guns, 6 enemies, 7 blast, 8 shots, 9 bolt. Fit a new sprite
// into this ladder.
engine::GameObject& BuildBattlefieldPage(Kit& kit) {
  engine::GameObject& root = kit.Object("World Battlefield");
  Backdrop(kit, root);
  for (Vec2 at :
       {Vec2{-6, 2.2f}, Vec2{-2.5f, 2.2f}, Vec2{1.5f, -0.3f}, Vec2{5.2f, 1.2f}, Vec2{-4.2f, -1.9f}})
    kit.Sprite(root, "spot", at, 0);
  // Marks the fifth spot, the one left without a tower; the position must match the spot's.
  kit.Sprite(root, "spot/highlight/blue", {-4.2f, -1.9f}, 1);
  kit.Sprite(root, "base", {7.4f, -2.6f}, 3);
  const char* decos[] = {"deco/tree/0", "deco/tree/1", "deco/tree/2", "deco/tree/3", "deco/rock/0",
                         "deco/rock/1", "deco/bush/0", "deco/bush/1", "deco/bush/2"};
  const Vec2 decoAt[] = {{-8.1f, 3.9f}, {-7.2f, -3.9f}, {3.3f, 4.1f}, {8.2f, 3.7f}, {-0.6f, 3.9f},
                         {4.1f, -4.1f}, {-1.4f, -4.0f}, {2.6f, 2.7f}, {6.8f, 0.2f}};
  // The two arrays are paired by index, and the 9 is the length of both, so change all three
  // together.
  for (int i = 0; i < 9; ++i) kit.Sprite(root, decos[i], decoAt[i], 2);

  // Towers: a gatling with its range ring, an electric tower zapping, a canon.
  engine::GameObject& gatling = kit.Sprite(root, "tower/1/3", {-2.5f, 2.2f}, 4);
  kit.Sprite(gatling, "gun/1/3/21", {0, 0}, 5);
  // Although a child of the tower, the ring has the lower order 3, so it lies under the body at 4.
  kit.Sprite(gatling, "range", {0, 0}, 3).transform().localScale = {2.2f, 2.2f, 1};
  Cycle(gatling, {{"Idle", 0.7f}, {"TowerShot", 0.25f}});
  kit.Sprite(root, "tower/electric", {1.5f, -0.3f}, 4);
  engine::GameObject& canon = kit.Sprite(root, "tower/7/2", {5.2f, 1.2f}, 4);
  kit.Sprite(canon, "gun/7/2/15", {0, 0}, 5);
  kit.Sprite(root, "tower/4/2", {-6, 2.2f}, 4);

  // Enemies along the road, each kind facing its own way, with health bars.
  const char* kinds[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9s"};
  for (int i = 0; i < 10; ++i) {
    // Even and odd enemies stand 0.45 above and below y = 0.1, the height at which the road's
    // level stretch runs.
    const Vec2 at{-7.6f + i * 1.45f, i % 2 == 0 ? 0.55f : -0.35f};
    engine::GameObject& enemy = kit.Object(std::string("Enemy ") + kinds[i], &root);
    enemy.transform().localPosition = {at.x, at.y, -at.y * 0.01f};
    kit.Sprite(enemy, std::string("enemy/") + kinds[i] + "/" + std::to_string(i % 8), {0, 0}, 6);
    // Health falls by 0.09 per enemy, from 1.0 for the first to 0.19 for the tenth, so no bar is
    // empty.
    HealthBar(kit, enemy, {-0.35f, 0.55f}, 1.0f - static_cast<float>(i) * 0.09f);
  }
  // Projectiles in flight.
  for (int k : {1, 3, 5, 8})
    for (int level = 1; level <= 3; ++level)
      kit.Sprite(root, "bullet/" + std::to_string(k) + "/" + std::to_string(level),
                 {-7.8f + k * 0.9f + level * 0.35f, -2.8f + level * 0.3f}, 8, 20.0f * k);
  kit.Sprite(root, "shell", {4.4f, 2.4f}, 8);
  for (int level = 1; level <= 3; ++level)
    kit.Sprite(root, "missile/" + std::to_string(level), {2.0f + level * 0.7f, -2.3f}, 8, 30);
  engine::GameObject& bolt = kit.Sprite(root, "bolt", {1.5f, 0.2f}, 9, 160);
  bolt.transform().localScale = {2.6f, 1, 1};
  kit.Sprite(root, "blast", {-0.2f, -2.6f}, 7);

  // Effects, looping so a still frame always catches them.
  Effect(root, "explosion", {0.2f, 1.9f}, 0.8f);
  Effect(root, "death", {-5.0f, 0.0f}, 0.7f);
  Effect(root, "impact", {-3.6f, 0.5f}, 0.4f);
  Effect(root, "money", {-1.4f, 1.2f}, 1.2f);
  Effect(root, "smoke", {7.2f, -1.5f}, 5);
  Effect(root, "sparks", {1.5f, 0.6f}, 5);
  // The Voltage tower pulses over a range of 2.4 units, as on the field.
  Effect(root, "pulse/4/wave", {-6, 2.2f}, 0.8f).transform().localScale = {2.4f, 2.4f, 1};
  engine::GameObject& strike = kit.Object("Strike", &root);
  strike.transform().localPosition = {-6.6f, -2.2f, 0};
  Effect(strike, "strike", {0, 0}, 1.2f);
  // The two states last 1.2 seconds together, the same as the effect's duration, so animation and
  // effect repeat at the same pace.
  Cycle(strike, {{"StrikeOn", 0.6f}, {"StrikeOff", 0.6f}});
  return root;
}

// Neighbouring rows lie half the sum of their heights apart: two normal rows 0.72, a normal and a
// tall one 0.96, the two tall ones 1.2. So rows 6 to 9 fall at -0.77, -1.73, -2.93 and -3.89. Row
// indexes start at 0, which makes 7 and 8 the kinds "8" and "9".
float EnemyRowY(int k) {
  const auto height = [](int row) { return row == 7 || row == 8 ? 1.2f : 0.72f; };
  float y = 3.55f;
  for (int row = 1; row <= k; ++row) y -= (height(row - 1) + height(row)) / 2;
  return y;
}

engine::GameObject& BuildEnemiesPage(Kit& kit) {
  engine::GameObject& root = kit.Object("World Enemies");
  Backdrop(kit, root);
  const char* kinds[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9s"};
  for (int k = 0; k < 10; ++k) {
    for (int d = 0; d < 8; ++d) {
      const Vec2 at{-4.0f + d * 1.45f, EnemyRowY(k)};
      // The order drops from 10 in the top row to 1 in the bottom one, so where sprites overlap
      // the upper row covers the lower.
      kit.Sprite(root, std::string("enemy/") + kinds[k] + "/" + std::to_string(d), at,
                 static_cast<int>(10 - k));
    }
  }
  return root;
}

}  // namespace content::gallery
