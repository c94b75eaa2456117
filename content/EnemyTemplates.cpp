#include "content/EnemyTemplates.h"

#include <string>

#include "battle/EnemyDestructionDelegate.h"
#include "battle/HealthBar.h"
#include "battle/MONEYBonus.h"
#include "battle/MoveEnemy.h"
#include "battle/OnDesTroyOtoBoom.h"
#include "content/Assets.h"
#include "content/EnemyData.h"
#include "content/LevelHud.h"
#include "content/PhysicsLayers.h"
#include "content/art/Painters.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/WorldKeepClear.h"
#include "projectiles/DesTroyParticle.h"

namespace content {

namespace {

constexpr float kOffstageY = -50;
constexpr int kEnemyOrder = 10;
constexpr float kBarHalfWidth =
    0.32f;  // the health bar art is 0.64 units wide, pivot at its left end
// From the top of an enemy's picture to the middle of its bar: the bar's own
// half height and a hair of grass between them.
constexpr float kBarOverPicture = 0.1f;

// The art counts directions counter-clockwise from east, the walk clockwise.
std::string DirectionSprite(const EnemyKind& kind, int clockwiseIndex) {
  // The modulo brings index 0 back to 0 instead of kDirections. With eight directions, clockwise
  // index 2 (south) becomes (8 - 2) % 8 = 6, which is south counted counter-clockwise from east.
  const int artDirection =
      (vornhold::MoveEnemy::kDirections - clockwiseIndex) % vornhold::MoveEnemy::kDirections;
  return "enemy/" + kind.art + "/" + std::to_string(artDirection);
}

void BuildEnemy(engine::GameObject& root, const EnemyKind& kind) {
  engine::Engine& engine = root.engine();
  const engine::TemplateLibrary& templates = engine.templates();
  root.SetTag("Enemy");
  root.transform().localPosition = {0, kOffstageY, 0};
  // A crowd reads front to back: the enemy lower on the screen stands in
  // front, its bar with it, so a bar is never seen over another's body.
  auto& depth = root.AddComponent<engine::SortingGroup>();
  depth.sortingOrder = kEnemyOrder;
  depth.byHeight = true;

  for (int k = 0; k < vornhold::MoveEnemy::kDirections; ++k) {
    engine::GameObject& facing = root.CreateChild("Dir" + std::to_string(k));
    auto& sprite = facing.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = DirectionSprite(kind, k);
    sprite.sortingOrder = kEnemyOrder;
    facing.SetActive(k == 0);
  }
  const double top = art::EnemyPictureTop(kind.art);
  const float barHeight =
      top > 0 ? static_cast<float>(top) + kBarOverPicture : kind.size * 0.75f + 0.15f;
  engine::GameObject& bar = root.CreateChild("HealthBar");
  bar.transform().localPosition = {-kBarHalfWidth, barHeight, 0};
  bar.AddComponent<engine::SpriteRenderer>().sprite = "healthbar/fill";
  bar.GetComponent<engine::SpriteRenderer>()->sortingOrder = kEnemyOrder + 2;
  auto& health = bar.AddComponent<vornhold::HealthBar>();
  health.maxHealth = kind.health;
  health.currentHealth = kind.health;
  bar.SetActive(false);
  engine::GameObject& back = root.CreateChild("HealthBarBackground");
  back.transform().localPosition = {-kBarHalfWidth, barHeight, 0};
  auto& backSprite = back.AddComponent<engine::SpriteRenderer>();
  backSprite.sprite = "healthbar/back";
  backSprite.sortingOrder = kEnemyOrder + 1;
  back.SetActive(false);

  auto& body = root.AddComponent<engine::CircleCollider2D>();
  body.radius = kind.size / 2;
  body.categoryBits = kLayerEnemy;
  body.maskBits = kLayerArea;
  root.AddComponent<engine::Rigidbody2D>();
  auto& cry = root.AddComponent<engine::AudioSource>();
  cry.clip = Assets::Clip("base_reached");
  cry.playOnAwake = false;

  auto& move = root.AddComponent<vornhold::MoveEnemy>();
  move.speed = kind.speed;
  move.speedDefault = kind.speed;
  move.value = kind.value;
  move.scoreBonus = kind.scoreBonus;
  move.indexSound = kind.indexSound;
  move.lastStype = 0;
  move.Prefab_EnemyDestroy = templates.Find(kDeathEffectTemplate);
  move.MONEYBonus = templates.Find(kMoneySignTemplate);
  move.ZeusEffect = templates.Find(kStrikeEffectTemplate);
  root.AddComponent<vornhold::EnemyDestructionDelegate>();
  if (!kind.splitsInto.empty())
    root.AddComponent<vornhold::OnDesTroyOtoBoom>().enemy = templates.Find(kind.splitsInto);
}

// A one-shot effect that removes itself once it has played.
void BuildEffect(engine::GameObject& root, const char* effect, float seconds) {
  auto& particles = root.AddComponent<engine::ParticleSystem>();
  particles.effect = effect;
  particles.duration = seconds;
  particles.loop = false;
  root.AddComponent<vornhold::DesTroyParticle>();
}

}  // namespace

void RegisterEnemyTemplates(engine::TemplateLibrary& templates, const EnemyTable& enemies) {
  templates.Add(kDeathEffectTemplate,
                [](engine::GameObject& root) { BuildEffect(root, "death", 0.5f); });
  templates.Add(kStrikeEffectTemplate,
                [](engine::GameObject& root) { BuildEffect(root, "strike", 0.6f); });
  templates.Add(kMoneySignTemplate, [](engine::GameObject& root) {
    // The sign's picture hangs off the rising object, so that near the top of
    // the screen it can be drawn under the HUD's numbers instead of over them.
    engine::GameObject& look = root.CreateChild("Look");
    auto& sprite = look.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "fx/money";
    sprite.sortingOrder = kEnemyOrder + 5;
    // What the kill paid, in front of the "$" like a price: "+5$".
    engine::GameObject& amount = look.CreateChild("Amount");
    amount.transform().localPosition = {-0.11f, 0.01f, 0};
    auto& label = amount.AddComponent<engine::WorldText>();
    label.height = 0.46f;
    label.color = {1.0f, 0.82f, 0.23f, 1};
    label.pivot = {1, 0.5f};
    label.sortingOrder = kEnemyOrder + 5;
    root.AddComponent<vornhold::MONEYBonus>().look = &look;
    auto& clear = root.AddComponent<engine::WorldKeepClear>();
    clear.look = &look;
    clear.worldSize = {1.8f, 0.6f};
    clear.avoidTag = kHudTag;
    clear.riseUnits = vornhold::MONEYBonus::kLifeSeconds * vornhold::MONEYBonus::kRiseSpeed;
  });
  for (const EnemyKind& kind : enemies.kinds)
    templates.Add(kind.name, [kind](engine::GameObject& root) { BuildEnemy(root, kind); });
}

}  // namespace content
