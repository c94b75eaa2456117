/*
 * Works out from the system's clock alone which particles are alive and where each one is. Draw
 * turns the span of emission times still alive into index ranges, one for bursts and one for the
 * steady stream, and passes each index with its age to DrawOne. DrawOne derives look and path from
 * hashed numbers, so the same seed and index give the same particle in every frame.
 */
#include "engine/sdl/ParticleDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/ParticleSystem.h"
#include "engine/gfx/EffectSet.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/sdl/DrawOps.h"
#include "engine/sdl/TextureCache.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A few well-mixed numbers in 0..1 per particle.
float Unit(uint64_t seed, long long index, int which) {
  // `index` and `which` are spread by different constants before mixing, so neighbouring
  // particles, and different traits of one particle, get unrelated numbers.
  uint64_t x = seed ^ (static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull) ^
               (static_cast<uint64_t>(which) * 0xBF58476D1CE4E5B9ull);
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(x >> 40) / static_cast<float>(1ull << 24);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void ParticleDrawer::Draw(const ParticleSystem& system, const ParticleEffectDef& def, Vec2 origin,
                          float ppu, float alpha) {
  if (system.isStopped() || def.frames.empty() || def.lifetimeSeconds <= 0) return;
  const double now = system.time;
  const double life = def.lifetimeSeconds;
  // Keeps the divisions below from dividing by zero.
  const double duration = std::max(1e-3f, system.duration);
  const double from = std::max<double>(system.clearedAt, now - life);
  // Each play of a system scatters its particles afresh.
  const unsigned seed = static_cast<unsigned>(reinterpret_cast<uintptr_t>(&system) >> 4) ^
                        static_cast<unsigned>(system.playCount) * 0x9E3779B9u;
  int drawn = 0;
  if (def.burst > 0) {
    // With duration 2, lifetime 3, now 5 and nothing cleared since 2, `from` is 2: cycles 1 and 2
    // are drawn, aged 3 and 1 seconds.
    const long long firstCycle = std::max(0LL, static_cast<long long>(std::ceil(from / duration)));
    const long long lastCycle = static_cast<long long>(std::floor(now / duration));
    for (long long k = firstCycle; k <= lastCycle && drawn < kMaxParticles; ++k) {
      const double emitted = k * duration;
      if (emitted < from || emitted > now) continue;
      for (int i = 0; i < def.burst && drawn < kMaxParticles; ++i, ++drawn)
        DrawOne(def, seed, k * def.burst + i, static_cast<float>(now - emitted), origin, ppu,
                alpha);
    }
  }
  if (def.ratePerSecond > 0) {
    const double rate = def.ratePerSecond;
    double until = now;
    // Without looping, emission ends at `duration`, while particles already out live on until
    // `from` passes them.
    if (!system.loop) until = std::min(until, duration);
    const long long first = static_cast<long long>(std::ceil(from * rate));
    const long long last = static_cast<long long>(std::floor(until * rate));
    // Starts near the newest index when the range is too long, so a huge rate costs no long loop.
    // Bursts have already used part of the shared limit. The shifted seed keeps stream particle 0
    // from copying burst particle 0.
    for (long long i = std::max(first, last - kMaxParticles); i <= last && drawn < kMaxParticles;
         ++i, ++drawn)
      DrawOne(def, seed + 7919, i, static_cast<float>(now - i / rate), origin, ppu, alpha);
  }
}

void ParticleDrawer::DrawOne(const ParticleEffectDef& def, unsigned seed, long long index,
                             float age, Vec2 origin, float ppu, float alpha) {
  const float u = std::clamp(age / def.lifetimeSeconds, 0.0f, 1.0f);
  const size_t frameCount = def.frames.size();
  // With 4 flipbook frames, u = 0.6 gives frame 2, and u = 1 would give 4, hence the cap at the
  // last. Otherwise one hashed frame stays for life.
  const size_t frame =
      def.flipbook
          ? std::min(frameCount - 1, static_cast<size_t>(u * static_cast<float>(frameCount)))
          : std::min(frameCount - 1,
                     static_cast<size_t>(Unit(seed, index, 5) * static_cast<float>(frameCount)));
  const TextureCache::Entry& entry = textures_->Get(def.frames[frame]);
  if (!entry.texture) return;

  const float direction =
      (def.directionDegrees + (Unit(seed, index, 0) - 0.5f) * def.spreadDegrees) * kDegToRad;
  const float speed = Lerp(def.speedMin, def.speedMax, Unit(seed, index, 1));
  // The square root spreads particles evenly over the disc's area instead of crowding its centre:
  // 0.25 lands at half the radius.
  const float r = def.emitRadius * std::sqrt(Unit(seed, index, 2));
  const float a = Unit(seed, index, 3) * 6.2831853f;
  const float x = r * std::cos(a) + std::cos(direction) * speed * age;
  const float y =
      r * std::sin(a) + std::sin(direction) * speed * age - 0.5f * def.gravity * age * age;

  const Color c{
      Lerp(def.startColor.r, def.endColor.r, u), Lerp(def.startColor.g, def.endColor.g, u),
      Lerp(def.startColor.b, def.endColor.b, u), Lerp(def.startColor.a, def.endColor.a, u) * alpha};
  const float size = Lerp(def.startSize, def.endSize, u) * ppu;
  const Bitmap& image = entry.asset->image;
  // The longer side gets the full size: a 64x32 image at size 20 is drawn 20x10.
  const float longest = static_cast<float>(std::max(image.width, image.height));
  const float w = size * static_cast<float>(image.width) / longest;
  const float h = size * static_cast<float>(image.height) / longest;
  const Vec2 at{origin.x + x * ppu, origin.y - y * ppu};
  const float spin = def.spinDegreesPerSecond != 0
                         ? def.spinDegreesPerSecond * age + Unit(seed, index, 4) * 360
                         : 0;
  ops_->Texture(entry.texture, {at.x - w / 2, at.y - h / 2, w, h}, c, -spin);
}

}  // namespace engine
