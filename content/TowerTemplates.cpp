#include "content/TowerTemplates.h"

#include "content/Assets.h"
#include "content/PhysicsLayers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ShowWhilePlaying.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "projectiles/BulletArea.h"
#include "projectiles/BulletBehavior.h"
#include "projectiles/BulletElectric.h"
#include "projectiles/BulletParabol.h"
#include "projectiles/DesTroyParticle.h"
#include "towers/AroundNSlowEnemies.h"
#include "towers/AroundShotEnemies.h"
#include "towers/AroundShotEnemies1.h"
#include "towers/ElecGunShot.h"
#include "towers/ShootEnemies.h"
#include "towers/SlowEnemies.h"
#include "towers/TowerData.h"
#include "towers/ValueTower.h"

namespace content {

namespace {

using engine::GameObject;
using vornhold::ProjectileSpec;
using vornhold::TowerSpec;

// Range areas and the projectiles' strike areas do not count as things under
// the finger when a tower is dragged over a spot.
constexpr const char* kIgnoreRaycast = "Ignore Raycast";

// Sorting orders of the world art: range ring under the towers, tower body,
// its gun, projectiles and effects on top.
constexpr int kRingOrder = 1;
constexpr int kReachOrder = 2;
constexpr int kBodyOrder = 5;
constexpr int kGunOrder = 6;
constexpr int kEffectOrder = 12;
// Long enough for the slowest of the aura waves to play out (Presentation).
constexpr float kPulseWaveSeconds = 0.7f;
// The aura art's rings reach this share of their sprite's half width.
constexpr float kWaveRingShare = 0.92f;

// Returns the renderer so that a caller can go on to set its size, as the shell and the bolt do.
engine::SpriteRenderer& Sprite(GameObject& object, std::string name, int order) {
  auto& r = object.AddComponent<engine::SpriteRenderer>();
  r.sprite = std::move(name);
  r.sortingOrder = order;
  return r;
}

// `level` counts from 1, so kind 3 at level 2 gives "tower/3/2". Kind 0 ignores the level.
std::string Art(const TowerSpec& t, int level) {
  if (t.kind == 0) return "tower/electric";
  return "tower/" + std::to_string(t.kind) + "/" + std::to_string(level);
}

// The aura kinds' level art flashes "Shot" while enemies are inside.
void AddShotAnimator(GameObject& visual) {
  auto& animator = visual.AddComponent<engine::Animator>();
  engine::AnimatorState idle{"Idle", 1, true, "", {}};
  idle.transitions.push_back(engine::AnimatorTransition::OnTrigger("Shot", "Shot"));
  engine::AnimatorState shot{"Shot", 0.3f, false, "Idle", {}};
  // The name "Shot" serves twice: as the trigger that leaves Idle, and as the bool whose false
  // value leads back to it.
  shot.transitions.push_back(engine::AnimatorTransition::OnBool("Shot", false, "Idle"));
  // The list copies both states, so their transitions must be added before this line.
  animator.states = {idle, shot};
}

// 24 gun sprites per level. The shooter counts directions clockwise from
// west; the art counts counter-clockwise from east.
std::vector<engine::Ref<GameObject>> AddGuns(GameObject& root, const TowerSpec& t, int level) {
  GameObject& guns = root.CreateChild("Guns" + std::to_string(level));
  std::vector<engine::Ref<GameObject>> out;
  for (int k = 0; k < vornhold::ShootEnemies::kDirections; ++k) {
    GameObject& gun = guns.CreateChild("Gun" + std::to_string(k));
    // Both counts meet at north: k = 6 is a quarter turn clockwise from west, and art 6 a quarter
    // turn counter-clockwise from east. West itself, k = 0, gives 12. Adding 24 keeps the
    // remainder from going negative: k = 13 gives 23 rather than -1.
    const int art = (12 - k + 24) % 24;
    Sprite(
        gun,
        "gun/" + std::to_string(t.kind) + "/" + std::to_string(level) + "/" + std::to_string(art),
        kGunOrder);
    gun.SetActive(false);
    // The position in the list is the shooter's direction k, not the art number, so the order of
    // this loop must stay as it is.
    out.emplace_back(&gun);
  }
  return out;
}

void BuildTower(engine::Engine& engine, GameObject& root, const TowerSpec& t) {
  root.SetTag(kIgnoreRaycast);
  auto& data = root.AddComponent<vornhold::TowerData>();
  data.radius = t.radius;
  for (int i = 0; i < 3; ++i) {
    GameObject& visual = root.CreateChild("Level" + std::to_string(i + 1));
    Sprite(visual, Art(t, i + 1), kBodyOrder);
    // The electric tower has one picture; its level shows in its size.
    if (t.kind == 0) visual.transform().localScale = {1 + 0.12f * i, 1 + 0.12f * i, 1};
    vornhold::TowerLevel level;
    level.cost = t.levels[i].cost;
    level.sell = t.levels[i].sell;
    level.visualization = &visual;
    level.bullet = engine.templates().Find(t.levels[i].projectile);
    level.fireRate = t.levels[i].fireRate;
    level.SlowSpeed = t.levels[i].SlowSpeed;
    level.levelCurrent = i;
    level.isMachineType = t.kind;
    data.levels.push_back(level);
  }
  auto& range = root.AddComponent<engine::CircleCollider2D>();
  range.isTrigger = true;
  range.radius = t.range;
  range.categoryBits = kLayerArea;
  if (t.attack == "ShootEnemies") {
    auto& shooter = root.AddComponent<vornhold::ShootEnemies>();
    shooter.stype1 = AddGuns(root, t, 1);
    shooter.stype2 = AddGuns(root, t, 2);
    shooter.stype3 = AddGuns(root, t, 3);
    shooter.shotSound1 = Assets::Clip("shot/" + std::to_string(t.kind) + "/0");
    shooter.shotSound2 = Assets::Clip("shot/" + std::to_string(t.kind) + "/1");
    return;
  }
  if (t.attack == "ElecGunShot") {
    root.AddComponent<vornhold::ElecGunShot>();
    auto& source = root.AddComponent<engine::AudioSource>();
    source.clip = Assets::Clip("shot/electric");
    source.playOnAwake = false;
    return;
  }
  GameObject& effect = root.CreateChild("Effect");
  auto& particles = effect.AddComponent<engine::ParticleSystem>();
  particles.effect = "pulse/" + std::to_string(t.kind);
  particles.duration = 0.6f;
  particles.loop = false;
  particles.playOnAwake = false;
  // Each pulse that reaches an enemy sends a wave over the whole range. Its
  // effect is drawn for a range of one unit, so the object is scaled to the
  // range; it comes after "Effect", which stays the tower's first particle
  // system.
  GameObject& wave = root.CreateChild("PulseFx");
  wave.transform().localScale = {t.range, t.range, 1};
  auto& waveParticles = wave.AddComponent<engine::ParticleSystem>();
  waveParticles.effect = "pulse/" + std::to_string(t.kind) + "/wave";
  waveParticles.duration = kPulseWaveSeconds;
  waveParticles.loop = false;
  waveParticles.playOnAwake = false;
  // While it acts, the ring of its reach shows in its own colour on the ground:
  // the waves say that it strikes, the ring how far.
  GameObject& reach = root.CreateChild("Reach");
  // Painted in the tower's colour rather than tinted: an untinted sprite is
  // the quick way through the software renderer.
  auto& ring = Sprite(reach, "fx/reach/" + std::to_string(t.kind), kReachOrder);
  ring.size = {2 * t.range / kWaveRingShare, 2 * t.range / kWaveRingShare};
  reach.SetActive(false);
  auto& show = root.AddComponent<engine::ShowWhilePlaying>();
  show.system = &particles;
  show.target = &reach;
  for (int i = 0; i < 3; ++i) AddShotAnimator(*root.FindChild("Level" + std::to_string(i + 1)));
  vornhold::PulseTower* pulse = nullptr;
  if (t.attack == "SlowEnemies") pulse = &root.AddComponent<vornhold::SlowEnemies>();
  if (t.attack == "AroundShotEnemies") pulse = &root.AddComponent<vornhold::AroundShotEnemies>();
  if (t.attack == "AroundShotEnemies1") pulse = &root.AddComponent<vornhold::AroundShotEnemies1>();
  if (t.attack == "AroundNSlowEnemies") pulse = &root.AddComponent<vornhold::AroundNSlowEnemies>();
  if (!pulse) return;
  pulse->damage = t.damage;
  pulse->pulseEffect = &waveParticles;
}

// "Bullet3_level2" -> its level 2; the first bullet's capital L included.
int LevelOf(const std::string& name) {
  // Reads the last character alone. An empty name, or one ending in anything but 1, 2 or 3, counts
  // as level 1.
  const char last = name.empty() ? '1' : name.back();
  return last >= '1' && last <= '3' ? last - '0' : 1;
}

// Gives a projectile the same tag, trigger flag and collision category as a tower's range, plus a
// rigid body.
void StrikeArea(GameObject& root, float radius) {
  root.SetTag(kIgnoreRaycast);
  root.AddComponent<engine::Rigidbody2D>();
  auto& area = root.AddComponent<engine::CircleCollider2D>();
  area.isTrigger = true;
  area.radius = radius;
  area.categoryBits = kLayerArea;
}

// Speed and damage come from the catalogue entry, whereas the level read from the name changes
// just the look: the sprite, the shell's size or the bolt's thickness. A type other than homing,
// area or arcing is built as a bolt.
void BuildProjectile(engine::Engine& engine, GameObject& root, const ProjectileSpec& p) {
  const int level = LevelOf(p.name);
  if (p.type == "homing") {
    // "Bullet3_level2" -> "bullet/3/2".
    const std::string kind = p.name.substr(6, p.name.find('_') - 6);
    // The kind was cut out from after the six letters of "Bullet" up to the underscore, so two
    // digits work too: in "Bullet10_level1" the underscore is at index 8, which leaves two
    // characters, "10". A homing name shorter than six characters would make substr throw.
    Sprite(root, "bullet/" + kind + "/" + std::to_string(level), 9);
    auto& bullet = root.AddComponent<vornhold::BulletBehavior>();
    bullet.speed = p.speed;
    bullet.damage = p.damage;
    bullet.Prefab_BulletDestroy = engine.templates().Find(kBulletImpact);
  } else if (p.type == "area") {
    Sprite(root, "missile/" + std::to_string(level), 9);
    auto& missile = root.AddComponent<vornhold::BulletArea>();
    missile.speed = p.speed;
    missile.damage = p.damage;
    StrikeArea(root, p.area);
  } else if (p.type == "arcing") {
    // Level 1 draws the shell 0.40 units across and level 3 draws it 0.50.
    Sprite(root, "shell", 9).size = {0.35f + 0.05f * level, 0.35f + 0.05f * level};
    auto& shell = root.AddComponent<vornhold::BulletParabol>();
    shell.speed = p.speed;
    shell.damage = p.damage;
    shell.Prefab_EF = engine.templates().Find(kCanonBlast);
    StrikeArea(root, p.area);
  } else {
    // The bolt's own rectangle is one unit wide, and its picture three times
    // that, which is the stretch the bolt applies to reach its target.
    root.AddRectTransform().sizeDelta = {1, 0.3f};
    Sprite(root, "bolt", 9).size = {3, 0.3f + 0.05f * level};
    auto& bolt = root.AddComponent<vornhold::BulletElectric>();
    bolt.speed = p.speed;
    bolt.damage = p.damage;
  }
}

// Unlike a tower's pulse, playOnAwake is left at its default here; the effect does not loop.
void BuildEffect(GameObject& root, std::string sprite, std::string effect, float seconds) {
  Sprite(root, std::move(sprite), kEffectOrder);
  auto& particles = root.AddComponent<engine::ParticleSystem>();
  particles.effect = std::move(effect);
  particles.duration = seconds;
  particles.loop = false;
  root.AddComponent<vornhold::DesTroyParticle>();
}

void BuildDragCopy(GameObject& root, int kind) {
  engine::RectTransform& rect = root.AddRectTransform();
  rect.sizeDelta = {90, 90};
  auto& icon = root.AddComponent<engine::Image>();
  icon.sprite = "icon/tower/" + std::to_string(kind);
  icon.preserveAspect = true;
  icon.raycastTarget = false;  // the drop slot under the finger must see the drop
  auto& value = root.AddComponent<vornhold::ValueTower>();
  value.valueTower = kind - 1;
  for (const char* side : {"SideBlue", "SideRed"}) {
    GameObject& highlight = root.CreateChild(side);
    highlight.AddRectTransform().sizeDelta = {96, 96};
    auto& image = highlight.AddComponent<engine::Image>();
    image.sprite = std::string("spot/highlight/") + (side[4] == 'B' ? "blue" : "red");
    image.raycastTarget = false;
    highlight.SetActive(false);
  }
  value.sideBlue = root.FindChild("SideBlue");
  value.sideRed = root.FindChild("SideRed");
}

}  // namespace

std::string DragCopyName(int kind) {
  return "DragTower" + std::to_string(kind);
}

void RegisterTowerTemplates(engine::Engine& engine, vornhold::TowerCatalog& catalog) {
  engine.SetService<vornhold::TowerCatalog>(&catalog);
  engine::TemplateLibrary& templates = engine.templates();
  templates.Add(kBulletImpact,
                [](GameObject& root) { BuildEffect(root, "fx/impact", "fx/impact", 0.25f); });
  templates.Add(kCanonBlast, [](GameObject& root) {
    BuildEffect(root, "fx/explosion/0", "fx/explosion", 0.5f);
  });
  templates.Add(kRangeIndicator, [](GameObject& root) { Sprite(root, "range", kRingOrder); });
  // The lambda captures the catalogue's own element by reference, so entries must not be added,
  // removed or moved while a builder may still run. The same holds for the towers below.
  for (const ProjectileSpec& p : catalog.projectiles)
    templates.Add(p.name, [&engine, &p](GameObject& root) { BuildProjectile(engine, root, p); });
  for (const TowerSpec& t : catalog.towers)
    templates.Add(t.templateName, [&engine, &t](GameObject& root) { BuildTower(engine, root, t); });
  // `kind` is captured by value because the loop variable is gone once the loop ends. Kind 0 gets
  // no drag copy.
  for (int kind = 1; kind <= 10; ++kind)
    templates.Add(DragCopyName(kind), [kind](GameObject& root) { BuildDragCopy(root, kind); });
}

}  // namespace content
