/*
 * Collects the paint jobs of the painters it calls into one list and turns them into named
 * sprites. PaintAll runs the whole list at once on several threads and keeps the results in a
 * sorted map, while Recipes hands the same jobs out unpainted. Both start from AllJobs, so a
 * sprite has the same painter either way.
 */
#include "content/art/ArtLibrary.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "content/art/Painters.h"
#include "engine/core/Concurrency.h"

namespace content {

namespace {

art::SpriteJobs AllJobs(float pixelsPerUnit) {
  art::SpriteJobs jobs;
  art::PaintTowers(jobs, pixelsPerUnit);
  art::PaintGuns(jobs, pixelsPerUnit);
  art::PaintTowerIcons(jobs, pixelsPerUnit);
  art::PaintProps(jobs, pixelsPerUnit);
  art::PaintCastles(jobs, pixelsPerUnit);
  art::PaintDecorations(jobs, pixelsPerUnit);
  art::PaintEnemies(jobs, pixelsPerUnit);
  art::PaintProjectiles(jobs, pixelsPerUnit);
  art::PaintEffects(jobs, pixelsPerUnit);
  art::PaintAuraEffects(jobs, pixelsPerUnit);
  art::PaintPanels(jobs, pixelsPerUnit);
  art::PaintIcons(jobs, pixelsPerUnit);
  art::PaintEditorMarks(jobs, pixelsPerUnit);
  return jobs;
}

}  // namespace

std::vector<ArtLibrary::Recipe> ArtLibrary::Recipes(float pixelsPerUnit) {
  std::vector<Recipe> recipes;
  for (art::SpriteJob& job : AllJobs(pixelsPerUnit))
    recipes.push_back({std::move(job.name), std::move(job.paint)});
  return recipes;
}

ArtLibrary ArtLibrary::PaintAll(float pixelsPerUnit) {
  art::SpriteJobs jobs = AllJobs(pixelsPerUnit);

  // Every job paints on its own surface, so they share nothing but the job
  // counter; the result does not depend on how many cores took part.
  std::vector<Sprite> painted(jobs.size());
  // The atomic increment gives each index to exactly one worker, so no two threads write the same
  // slot of painted. With 3 jobs, a worker that draws 3 stops.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) painted[i] = jobs[i].paint();
  };
  const unsigned cores = engine::WorkerThreads(8);
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too; with one core no thread is started.
  for (unsigned t = 1; t < cores; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();

  ArtLibrary lib;
  for (size_t i = 0; i < jobs.size(); ++i) {
    // If two jobs share a name, the one later in AllJobs wins.
    lib.sprites_.insert_or_assign(std::move(jobs[i].name), std::move(painted[i]));
  }
  return lib;
}
const Sprite* ArtLibrary::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> ArtLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

void ArtLibrary::ReleaseFontCaches() {
  // Cairo's font caches hold fontconfig objects, so they are dropped before fontconfig itself
  // shuts down.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace content
