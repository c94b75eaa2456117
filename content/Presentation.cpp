#include "content/Presentation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "content/AssetCache.h"
#include "content/AssetPacking.h"
#include "content/GameData.h"
#include "content/MapGround.h"

#include <string>

#include "content/Gallery.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Battlefield.h"
#include "engine/core/Concurrency.h"
#include "engine/core/FreedMemory.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpritePreload.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace content {

namespace {

using engine::MotionTrack;
using Property = engine::MotionTrack::Property;

// Frame names count from 0, so a prefix of "fx/death/" and a count of 6 gives "fx/death/0" to
// "fx/death/5".
std::vector<std::string> Frames(const std::string& prefix, int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back(prefix + std::to_string(i));
  return frames;
}

// One motionless particle carries the whole effect: it steps through six frames during its life
// and fades to 0.6 alpha. The art behind the prefix must therefore have frames 0 to 5.
engine::ParticleEffectDef Flipbook(const std::string& prefix, float lifeSeconds, float size) {
  engine::ParticleEffectDef def;
  def.frames = Frames(prefix, 6);
  def.flipbook = true;
  def.burst = 1;
  def.lifetimeSeconds = lifeSeconds;
  def.speedMin = def.speedMax = 0;
  def.startSize = def.endSize = size;
  def.startColor = {1, 1, 1, 1};
  def.endColor = {1, 1, 1, 0.6f};
  return def;
}

// Each key is a time followed by a value. The child is a path below the animated object, and the
// empty path stands for the object itself.
MotionTrack Track(std::string child, Property property, std::vector<std::pair<float, float>> keys) {
  return MotionTrack{std::move(child), property, std::move(keys)};
}

void AddAuraEffects(engine::EffectSet& effects) {
  // The waves: drawn for a range of one unit (the tower scales them to its
  // own), their rings reach 0.92 of the sprite's half width.
  constexpr float kFullRange = 2 / 0.92f;
  const auto wave = [](std::vector<std::string> frames, float seconds, float from, float to) {
    engine::ParticleEffectDef def;
    def.frames = std::move(frames);
    def.burst = 1;
    def.lifetimeSeconds = seconds;
    def.speedMin = def.speedMax = 0;
    def.startSize = from;
    def.endSize = to;
    return def;
  };
  // Frost runs over the ground, under the enemies it slows.
  engine::ParticleEffectDef frost = wave({"fx/wave/frost"}, 0.45f, 0.3f, kFullRange);
  frost.startColor = {1, 1, 1, 0.95f};
  frost.endColor = {1, 1, 1, 0};
  frost.sortingOrder = 3;
  effects.Add("pulse/2/wave", frost);
  // The Voltage ring sweeps out over the enemies; a spin of almost nothing
  // turns each wave to a fresh angle, so the crackle is never the same twice.
  // It keeps most of its light to the edge of the range, so the arcs show on
  // sunlit grass the whole way out.
  engine::ParticleEffectDef voltage = wave({"fx/wave/voltage"}, 0.4f, 0.5f, kFullRange);
  voltage.startColor = {1, 1, 1, 1};
  voltage.endColor = {1, 1, 1, 0.45f};
  voltage.spinDegreesPerSecond = 1;
  voltage.sortingOrder = 11;
  effects.Add("pulse/4/wave", voltage);
  // Tesla bolts strike the whole range at once and fade.
  engine::ParticleEffectDef tesla =
      wave(Frames("fx/wave/tesla/", 3), 0.3f, kFullRange * 0.9f, kFullRange);
  tesla.startColor = {1, 1, 1, 1};
  tesla.endColor = {1, 1, 1, 0};
  tesla.spinDegreesPerSecond = 1;
  tesla.sortingOrder = 14;
  effects.Add("pulse/9/wave", tesla);
  // The Toxic tower breathes out a ring of cloud that rolls to its range. The
  // cloud lies on the ground, under the towers, and thin enough to see the
  // road, the enemies and the tower through it.
  constexpr int kGroundCloudOrder = 3;
  engine::ParticleEffectDef toxic;
  toxic.frames = {"fx/toxic"};
  toxic.burst = 14;
  toxic.lifetimeSeconds = 0.7f;
  toxic.speedMin = 0.9f;
  toxic.speedMax = 1.3f;
  toxic.emitRadius = 0.15f;
  toxic.startSize = 0.25f;
  toxic.endSize = 0.6f;
  toxic.startColor = {1, 1, 1, 0.55f};
  toxic.endColor = {0.85f, 1, 0.8f, 0};
  toxic.spinDegreesPerSecond = 30;
  toxic.sortingOrder = kGroundCloudOrder;
  effects.Add("pulse/6/wave", toxic);

  // While enemies are inside: snow, sparks or the lingering cloud, in world
  // units around the tower.
  engine::ParticleEffectDef snow;
  snow.frames = {"fx/snowflake"};
  snow.ratePerSecond = 9;
  snow.lifetimeSeconds = 1.2f;
  snow.speedMin = 0.1f;
  snow.speedMax = 0.35f;
  snow.directionDegrees = 270;
  snow.spreadDegrees = 60;
  snow.emitRadius = 2;
  snow.startSize = 0.24f;
  snow.endSize = 0.12f;
  snow.startColor = {1, 1, 1, 0.95f};
  snow.endColor = {0.8f, 0.9f, 1, 0};
  snow.spinDegreesPerSecond = 60;
  snow.sortingOrder = 13;
  effects.Add("pulse/2", snow);
  engine::ParticleEffectDef sparks;
  sparks.frames = {"fx/spark"};
  sparks.ratePerSecond = 16;
  sparks.lifetimeSeconds = 0.35f;
  sparks.speedMin = 0.6f;
  sparks.speedMax = 1.4f;
  sparks.emitRadius = 0.15f;
  sparks.startSize = 0.22f;
  sparks.endSize = 0.05f;
  sparks.startColor = {1, 1, 0.75f, 1};
  sparks.endColor = {1, 0.9f, 0.3f, 0};
  sparks.sortingOrder = 11;
  effects.Add("pulse/4", sparks);
  sparks.startColor = {0.92f, 0.75f, 1, 1};
  sparks.endColor = {0.6f, 0.3f, 1, 0};
  effects.Add("pulse/9", sparks);
  engine::ParticleEffectDef cloud;
  cloud.frames = {"fx/toxic"};
  cloud.ratePerSecond = 5;
  cloud.lifetimeSeconds = 1.8f;
  cloud.speedMin = 0.05f;
  cloud.speedMax = 0.25f;
  cloud.emitRadius = 1.7f;
  cloud.startSize = 0.5f;
  cloud.endSize = 1.1f;
  cloud.startColor = {1, 1, 1, 0.32f};
  cloud.endColor = {0.85f, 1, 0.8f, 0};
  cloud.spinDegreesPerSecond = 20;
  cloud.sortingOrder = kGroundCloudOrder;
  effects.Add("pulse/6", cloud);
}

}  // namespace

void AddSprites(const ArtLibrary& art, engine::SpriteSet& sprites) {
  for (const std::string& name : art.Names()) {
    const Sprite* s = art.Find(name);
    sprites.Add(
        name, {s->image, {s->pivotX, s->pivotY}, s->pixelsPerUnit, s->sliceBorder, s->frameInset});
  }
}

void AddPaintedSprites(engine::SpriteSet& sprites, float pixelsPerUnit) {
  for (ArtLibrary::Recipe& recipe : ArtLibrary::Recipes(pixelsPerUnit)) {
    sprites.AddMade(std::move(recipe.name), [paint = std::move(recipe.paint)] {
      Sprite s = paint();
      return engine::SpriteAsset{
          std::move(s.image), {s.pivotX, s.pivotY}, s.pixelsPerUnit, s.sliceBorder, s.frameInset};
    });
  }
}

namespace {

// A ground's cache entry depends on everything its painter is given.
uint64_t GroundHash(const std::string& name, int width, int height, float pixelsPerUnit,
                    const GroundPlan& plan, uint32_t seed) {
  uint64_t hash = AssetCache::Hash(name);
  const float numbers[] = {
      static_cast<float>(width), static_cast<float>(height),    pixelsPerUnit,
      static_cast<float>(seed),  static_cast<float>(plan.land), plan.framed ? 1.0f : 0.0f};
  hash = AssetCache::Hash(numbers, sizeof numbers, hash);
  const auto line = [&hash](const std::vector<engine::Vec2>& points) {
    const uint64_t count = points.size();
    hash = AssetCache::Hash(&count, sizeof count, hash);
    for (const engine::Vec2& p : points) {
      const float xy[] = {p.x, p.y};
      hash = AssetCache::Hash(xy, sizeof xy, hash);
    }
  };
  for (const std::vector<engine::Vec2>& road : plan.roads) line(road);
  for (const Water& water : plan.water) {
    line(water.course);
    const float look[] = {water.width, static_cast<float>(water.kind),
                          static_cast<float>(water.crossing)};
    hash = AssetCache::Hash(look, sizeof look, hash);
  }
  return hash;
}

}  // namespace

engine::Bitmap GroundPicture(const std::string& name, int width, int height, float pixelsPerUnit,
                             const GroundPlan& plan, uint32_t seed,
                             std::shared_ptr<const AssetCache> cache, GroundWorker* packer) {
  const uint64_t hash = GroundHash(name, width, height, pixelsPerUnit, plan, seed);
  if (cache) {
    if (auto stored = cache->Load(name, hash)) {
      if (auto image = packing::UnpackPicture(*stored, width, height)) return std::move(*image);
    }
  }
  engine::Bitmap image = PaintBattlefield(width, height, pixelsPerUnit, plan, seed);
  if (cache) {
    // Packing takes longer than reading back; the screen waiting for this
    // ground need not wait for that too.
    auto keep = [cache, name, hash](const engine::Bitmap& pixels) {
      if (const std::vector<uint8_t> packed = packing::PackPicture(pixels); !packed.empty())
        cache->Store(name, hash, packed);
    };
    if (!packer || !packer->Add([keep, copy = image] { keep(copy); }, GroundWorker::Job::Keep))
      keep(image);
  }
  return image;
}

void AddEffects(engine::EffectSet& effects) {
  effects.Add("explosion", Flipbook("fx/explosion/", 0.5f, 1.8f));
  effects.Add("death", Flipbook("fx/death/", 0.45f, 1.0f));
  engine::ParticleEffectDef strike = Flipbook("fx/strike/", 0.6f, 2.6f);
  strike.sortingOrder = 20;
  effects.Add("strike", strike);

  engine::ParticleEffectDef impact;
  impact.frames = {"fx/impact"};
  impact.burst = 1;
  impact.lifetimeSeconds = 0.25f;
  impact.speedMin = impact.speedMax = 0;
  impact.startSize = 0.4f;
  impact.endSize = 0.7f;
  effects.Add("impact", impact);

  engine::ParticleEffectDef money;
  money.frames = {"fx/money"};
  money.burst = 1;
  money.lifetimeSeconds = 1;
  money.speedMin = money.speedMax = 0.9f;
  money.spreadDegrees = 0;
  money.startSize = money.endSize = 0.55f;
  money.startColor = {1, 1, 1, 1};
  money.endColor = {1, 1, 1, 0};
  money.sortingOrder = 30;
  effects.Add("money", money);

  engine::ParticleEffectDef smoke;
  smoke.frames = {"fx/smoke"};
  smoke.ratePerSecond = 7;
  smoke.lifetimeSeconds = 1.4f;
  smoke.speedMin = 0.25f;
  smoke.speedMax = 0.55f;
  smoke.spreadDegrees = 40;
  smoke.emitRadius = 0.1f;
  smoke.startSize = 0.35f;
  smoke.endSize = 1.1f;
  smoke.startColor = {1, 1, 1, 0.75f};
  smoke.endColor = {1, 1, 1, 0};
  smoke.spinDegreesPerSecond = 40;
  effects.Add("smoke", smoke);

  engine::ParticleEffectDef sparks;
  sparks.frames = {"fx/spark"};
  sparks.ratePerSecond = 24;
  sparks.lifetimeSeconds = 0.55f;
  sparks.speedMin = 1;
  sparks.speedMax = 2.2f;
  sparks.gravity = 3;
  sparks.startSize = 0.3f;
  sparks.endSize = 0.08f;
  sparks.startColor = {1, 1, 0.8f, 1};
  sparks.endColor = {1, 0.6f, 0.2f, 0};
  effects.Add("sparks", sparks);

  engine::ParticleEffectDef coins;
  coins.frames = {"ui/coin"};
  coins.burst = 14;
  coins.lifetimeSeconds = 1.3f;
  coins.speedMin = 1.4f;
  coins.speedMax = 2.4f;
  coins.spreadDegrees = 100;
  coins.gravity = 3.5f;
  coins.startSize = coins.endSize = 0.34f;
  coins.startColor = {1, 1, 1, 1};
  coins.endColor = {1, 1, 1, 0.2f};
  coins.spinDegreesPerSecond = 200;
  effects.Add("coins", coins);
  AddAuraEffects(effects);
}

// Each name has to equal the name of an Animator state, since that is how a state finds its look.
// The key times used here stay between 0 and 1.
void AddMotions(engine::MotionSet& motions) {
  // The gate halves meet in the middle; open, each waits just off its side.
  motions.Add("GateIdle", {{Track("Left", Property::SlideX, {{0, -1}}),
                            Track("Right", Property::SlideX, {{0, 1}})}});
  // Closing overshoots a little, so the halves seem to slam.
  motions.Add(
      "GateIn",
      {{Track("Left", Property::SlideX, {{0, -1}, {0.75f, 0.02f}, {0.88f, -0.015f}, {1, 0}}),
        Track("Right", Property::SlideX, {{0, 1}, {0.75f, -0.02f}, {0.88f, 0.015f}, {1, 0}})}});
  // A single key holds a pose. This one equals the last keys of "GateIn" and the first of
  // "GateOut", so the gate doesn't jump between those states.
  motions.Add("GateClosed", {{Track("Left", Property::SlideX, {{0, 0}}),
                              Track("Right", Property::SlideX, {{0, 0}})}});
  // The halves first press 0.01 past the middle, then part and end in the pose of "GateIdle".
  motions.Add("GateOut", {{Track("Left", Property::SlideX, {{0, 0}, {0.15f, 0.01f}, {1, -1}}),
                           Track("Right", Property::SlideX, {{0, 0}, {0.15f, -0.01f}, {1, 1}})}});
  motions.Add("PanelRunning", {{Track("", Property::Scale, {{0, 1}, {0.5f, 1.04f}, {1, 1}})}});
  motions.Add("TowerShot", {{Track("", Property::Scale, {{0, 1}, {0.2f, 1.1f}, {1, 1}})}});
  // Neighbouring states share their end values: this fade ends at alpha 1, where "StrikeOff"
  // starts, and that one ends at the 0 which "StrikeIdle" and "StrikeDone" hold.
  motions.Add("StrikeOn", {{Track("", Property::Alpha, {{0, 0}, {0.3f, 1}}),
                            Track("", Property::Scale, {{0, 1.4f}, {0.3f, 1}})}});
  motions.Add("StrikeOff", {{Track("", Property::Alpha, {{0, 1}, {1, 0}})}});
  motions.Add("StrikeIdle", {{Track("", Property::Alpha, {{0, 0}})}});
  motions.Add("StrikeDone", {{Track("", Property::Alpha, {{0, 0}})}});
  // The special weapon's button breathes while it can be used.
  motions.Add("ZeusReady", {{Track("", Property::Scale, {{0, 1}, {0.5f, 1.08f}, {1, 1}}),
                             Track("Icon", Property::Rotation, {{0, -6}, {0.5f, 6}, {1, -6}})}});
  // The wobble is over at 0.4; the last rotation key holds the box still until 1, which gives a
  // pause between shakes when the state loops.
  motions.Add(
      "GiftShake",
      {{Track("", Property::Rotation,
              {{0, 0}, {0.08f, -12}, {0.16f, 12}, {0.24f, -9}, {0.32f, 9}, {0.4f, 0}, {1, 0}}),
        Track("", Property::Scale, {{0, 1}, {0.2f, 1.08f}, {0.4f, 1}})}});
  // The daily gift: the box wobbles while it can be opened and dims while
  // the time runs; the reward's light turns slowly and its amount pops.
  motions.Add("GiftActive",
              {{Track("btn_Gift/Icon", Property::Rotation,
                      {{0, 0}, {0.06f, -14}, {0.12f, 14}, {0.18f, -10}, {0.24f, 10}, {0.3f, 0}}),
                Track("btn_Gift", Property::Scale, {{0, 1}, {0.15f, 1.08f}, {0.3f, 1}})}});
  motions.Add("GiftInactive", {{Track("btn_Gift/Icon", Property::Alpha, {{0, 0.7f}})}});
  // A full turn ends at the angle where it began, so a looping state shows no jump in rotation.
  // The scale track does start again from 0.3 with each round.
  motions.Add("BurstRunning",
              {{Track("", Property::Rotation, {{0, 0}, {1, -360}}),
                Track("", Property::Scale, {{0, 0.3f}, {0.04f, 1.05f}, {0.08f, 1}})}});
  motions.Add("RewardPop", {{Track("", Property::Scale, {{0, 1}, {0.3f, 1.25f}, {1, 1}})}});
}

std::unique_ptr<Presentation> Presentation::Build(std::shared_ptr<const AssetCache> cache) {
  auto p = std::make_unique<Presentation>();
  AddPaintedSprites(p->sprites);
  GroundPlan plan;
  plan.roads.emplace_back();
  for (const auto& point : kGalleryRoad) plan.roads[0].push_back({point[0], point[1]});
  // The gallery's ground fills a 16:9 view at orthographic size 5.
  p->sprites.AddMade("gallery/battlefield", [plan, cache, packer = &p->groundWork_] {
    engine::SpriteAsset ground;
    ground.image = GroundPicture("gallery/battlefield", 1800, 1000, 100, plan, 7, cache, packer);
    return ground;
  });
  AddEffects(p->effects);
  AddMotions(p->motions);
  return p;
}

std::unique_ptr<Presentation> Presentation::Build(const GameData& data,
                                                  std::shared_ptr<const AssetCache> cache) {
  auto p = Build(cache);
  levelmap::AddGround(p->sprites, cache, &p->groundWork_);
  AddBattlefields(data, p->sprites, std::move(cache), &p->groundWork_);
  return p;
}

Presentation::~Presentation() {
  // Its jobs paint into the sprite set: they end before it goes.
  groundWork_.Stop();
}

void Presentation::PaintAhead(const std::string& name) {
  if (sprites.Revision(name) == 0 || sprites.IsMade(name)) return;
  groundWork_.Add([this, name] { sprites.Find(name); }, GroundWorker::Job::Ahead);
}

std::string GroundSpriteName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "battlefield/%02d", number);
  return name;
}

GroundPlan GroundPlanOf(const LevelData& level) {
  GroundPlan plan{level.land, level.paths, level.water};
  for (std::vector<engine::Vec2>& road : plan.roads) {
    if (road.size() < 2) continue;
    const engine::Vec2 out = road[0] - road[1];
    const float length = std::sqrt(out.x * out.x + out.y * out.y);
    if (length > 0) road.insert(road.begin(), road[0] + out * (kGroundSize.x / length));
  }
  return plan;
}

void AddBattlefields(const GameData& data, engine::SpriteSet& sprites,
                     std::shared_ptr<const AssetCache> cache, GroundWorker* packer) {
  // A level's ground covers every screen shape the game shows without bars:
  // 4:3 at orthographic size 6.74 (13.5 units high) to 2.4:1 at size 5 (24
  // wide), with room for the camera's shake. The roads come in from beyond
  // the view: each path's first leg is drawn on past the first waypoint.
  for (const LevelData& level : data.levels) {
    GroundPlan plan = GroundPlanOf(level);
    const std::string name = GroundSpriteName(level.number);
    constexpr int kWidth = static_cast<int>(kGroundSize.x * kGroundPixelsPerUnit);
    constexpr int kHeight = static_cast<int>(kGroundSize.y * kGroundPixelsPerUnit);
    const uint32_t seed = static_cast<uint32_t>(level.number);
    auto picture = [name, plan = std::move(plan), seed, cache, packer] {
      return GroundPicture(name, kWidth, kHeight, kGroundPixelsPerUnit, plan, seed, cache, packer);
    };
    sprites.AddMade(name, [picture] {
      engine::SpriteAsset ground;
      ground.image = picture();
      ground.pixelsPerUnit = kGroundPixelsPerUnit;
      return ground;
    });
  }
}

void Presentation::PrepareLoadedScene(const engine::Engine& engine) const {
  std::set<std::string> names;
  for (const engine::SpriteRenderer* r : engine.FindObjectsOfType<engine::SpriteRenderer>())
    if (!r->sprite.empty()) names.insert(r->sprite);
  for (const engine::Image* image : engine.FindObjectsOfType<engine::Image>())
    if (!image->sprite.empty()) names.insert(image->sprite);
  for (const engine::SpritePreload* later : engine.FindObjectsOfType<engine::SpritePreload>())
    names.insert(later->sprites.begin(), later->sprites.end());
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (!sprites.IsMade(name)) missing.push_back(name);
  sprites.Prepare(missing, engine::WorkerThreads(8));
  // The painters' scratch surfaces were freed in the helpers' malloc arenas,
  // which keep them unless told to give them back.
  engine::ReturnFreedMemory();
}

void Presentation::Install(engine::Engine& engine) {
  engine.SetService<Presentation>(this);
  engine.SetService<engine::SpriteSet>(&sprites);
  engine.SetService<engine::EffectSet>(&effects);
  engine.SetService<engine::MotionSet>(&motions);
}

}  // namespace content
