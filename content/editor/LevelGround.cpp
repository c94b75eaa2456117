#include "content/editor/LevelGround.h"

#include <chrono>

#include "content/AssetCache.h"
#include "content/LevelData.h"
#include "content/Presentation.h"
#include "content/art/Battlefield.h"
#include "engine/core/Concurrency.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"

namespace content {

namespace {

constexpr int kWidth = static_cast<int>(kGroundSize.x * kGroundPixelsPerUnit);
constexpr int kHeight = static_cast<int>(kGroundSize.y * kGroundPixelsPerUnit);

engine::SpriteAsset GroundAsset(engine::Bitmap image) {
  engine::SpriteAsset ground;
  ground.image = std::move(image);
  ground.pixelsPerUnit = kGroundPixelsPerUnit;
  return ground;
}

}  // namespace

uint32_t GroundSeed(const LevelData& level) {
  return static_cast<uint32_t>(AssetCache::Hash(level.name)) | 1u;
}

void LevelGround::Show(GroundPlan plan, uint32_t seed) {
  plan_ = std::move(plan);
  seed_ = seed;
  ++version_;
}

void LevelGround::Register(engine::SpriteSet& sprites) {
  // The first picture is made when it is first drawn, as every ground is.
  sprites.AddMade(sprite, [plan = plan_, seed = seed_] {
    return GroundAsset(PaintBattlefield(kWidth, kHeight, kGroundPixelsPerUnit, plan, seed));
  });
  set_ = &sprites;
  registered_ = version_;
}

void LevelGround::Prepare() {
  if (auto* sprites = engine().service<engine::SpriteSet>(); sprites && !sprite.empty())
    Register(*sprites);
}

void LevelGround::StartPainting() {
  inPainting_ = version_;
  worker_ = std::async(std::launch::async, [plan = plan_, seed = seed_] {
    return PaintBattlefield(kWidth, kHeight, kGroundPixelsPerUnit, plan, seed);
  });
}

void LevelGround::Update() {
  auto* sprites = engine().service<engine::SpriteSet>();
  if (!sprites || sprite.empty()) return;
  // A new sprite set (the first screenshot of a headless run) needs the ground from the start.
  if (sprites != set_) {
    Register(*sprites);
    return;
  }
  // A build that cannot start a thread paints each plan when it is drawn, as a played level's.
  if (!live || !engine::kThreadsAvailable) {
    if (registered_ != version_) Register(*sprites);
    return;
  }
  if (worker_.valid()) {
    if (worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    sprites->Add(sprite, GroundAsset(worker_.get()));
    registered_ = inPainting_;
  }
  if (registered_ != version_) StartPainting();
}

void LevelGround::OnDestroy() {
  // The worker holds its own copy of the plan; it is only waited for.
  if (worker_.valid()) worker_.wait();
}

}  // namespace content
