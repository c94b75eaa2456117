// A tower-defense field run through the trigger world and through Box2D 2.4 sensors: static
// tower ranges and small enemies walking winding paths. Before anything is timed, both engines
// must report the same enter and leave events, step by step, or the program fails; the trigger
// world must also allocate nothing once it has seen the whole run.
//
// Fields: 200 and 400 enemies among 40 ranges, 2,000 and 10,000 enemies among 60 and among 100.
//
//   physics_bench            full timing, then a summary line per field
//   physics_bench --check    only the checks
//   physics_bench --small    only the two smallest fields (what CI runs)

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/physics/TriggerWorld.h"

namespace {
std::atomic<uint64_t> gAllocations{0};
}  // namespace

// Kept out of line: once inlined, GCC pairs the malloc and free below with the callers' new
// and delete and reports a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using engine::Vec2;

constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kPaths = 4;
// Box2D calls circles overlapping up to 1.2e-6 beyond touching; with centres on a 1/64 grid and
// radii on a 1/16 grid, squared distances are exact in float and never fall in that band, so
// both engines must agree on every single contact.
constexpr float kPositionGrid = 64.0f;
constexpr float kRadiusGrid = 16.0f;
constexpr float kEnemyRadius = 5.0f / 16.0f;

float Snap(float v, float grid) {
  return std::round(v * grid) / grid;
}

// splitmix64: the same field on every platform, unlike the standard distributions.
struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float Uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
  }
};

struct Path {
  std::vector<Vec2> points;
  std::vector<float> startLength;  // arc length at each point
  float Length() const { return startLength.back(); }
  Vec2 At(float s) const {
    size_t i = std::upper_bound(startLength.begin(), startLength.end(), s) - startLength.begin();
    i = std::clamp<size_t>(i, 1, points.size() - 1);
    float segment = startLength[i] - startLength[i - 1];
    float t = segment > 0 ? (s - startLength[i - 1]) / segment : 0.0f;
    return points[i - 1] + (points[i] - points[i - 1]) * t;
  }
};

struct Tower {
  Vec2 center;
  float radius;
};

struct Workload {
  int enemies = 0;
  int steps = 0;
  std::vector<Tower> towers;
  std::vector<Vec2> frames;  // steps + 1 rows of enemy positions; row 0 is where they start
  Vec2 At(int step, int enemy) const { return frames[static_cast<size_t>(step) * enemies + enemy]; }
};

Path MakePath(Random& random) {
  // Serpentine across a 36 x 18 field, swinging between the top and bottom bands.
  Path path;
  Vec2 p{-2, random.Uniform(2, 16)};
  path.points.push_back(p);
  for (int k = 1; k <= 9; ++k) {
    p.x += random.Uniform(3, 5);
    p.y = k % 2 ? random.Uniform(12, 17) : random.Uniform(1, 6);
    path.points.push_back(p);
  }
  path.startLength.push_back(0);
  for (size_t i = 1; i < path.points.size(); ++i) {
    path.startLength.push_back(path.startLength.back() +
                               (path.points[i] - path.points[i - 1]).Length());
  }
  return path;
}

Workload MakeWorkload(uint64_t seed, int enemies, int towers, int steps) {
  Random random{seed};
  std::vector<Path> paths;
  for (int i = 0; i < kPaths; ++i) paths.push_back(MakePath(random));

  Workload w;
  w.enemies = enemies;
  w.steps = steps;
  for (int i = 0; i < towers; ++i) {
    // Build spots beside a path, as a level designer would place them.
    const Path& path = paths[random.Next() % kPaths];
    Vec2 onPath = path.At(random.Uniform(0, path.Length()));
    Vec2 c = onPath + Vec2{random.Uniform(-3, 3), random.Uniform(-3, 3)};
    w.towers.push_back({{Snap(c.x, kPositionGrid), Snap(c.y, kPositionGrid)},
                        Snap(random.Uniform(1.5f, 3.5f), kRadiusGrid)});
  }
  std::vector<float> speed, start;
  for (int e = 0; e < enemies; ++e) {
    speed.push_back(random.Uniform(1.5f, 3.0f));
    start.push_back(random.Uniform(0, paths[e % kPaths].Length()));
  }
  w.frames.reserve(static_cast<size_t>(steps + 1) * enemies);
  for (int step = 0; step <= steps; ++step) {
    for (int e = 0; e < enemies; ++e) {
      // Enemies reaching the end start over, as a new wave would.
      const Path& path = paths[e % kPaths];
      float s =
          std::fmod(start[e] + speed[e] * kStepSeconds * static_cast<float>(step), path.Length());
      Vec2 p = path.At(s);
      w.frames.push_back({Snap(p.x, kPositionGrid), Snap(p.y, kPositionGrid)});
    }
  }
  return w;
}

// Events as sortable codes: step, kind, tower, enemy.
uint64_t EventCode(int step, bool enter, uint64_t tower, uint64_t enemy) {
  return (uint64_t(step) << 40) | (uint64_t(enter) << 39) | (tower << 20) | enemy;
}

struct Tally {
  uint64_t enters = 0, exits = 0;
  std::vector<uint64_t>* log = nullptr;
  int step = 0;
  void Add(bool enter, uint64_t tower, uint64_t enemy) {
    ++(enter ? enters : exits);
    if (log) log->push_back(EventCode(step, enter, tower, enemy));
  }
};

constexpr uint64_t kTowerTag = 1ull << 32;

class TriggerWorldRun {
 public:
  explicit TriggerWorldRun(const Workload& w) : w_(w) {
    for (size_t i = 0; i < w.towers.size(); ++i) {
      engine::ColliderDef def = engine::DefaultColliderDef();
      def.radius = w.towers[i].radius;
      def.isTrigger = true;
      def.userData = kTowerTag | i;
      world_.Create(def, w.towers[i].center);
    }
    for (int e = 0; e < w.enemies; ++e) {
      engine::ColliderDef def = engine::DefaultColliderDef();
      def.radius = kEnemyRadius;
      def.isDynamic = true;
      def.userData = static_cast<uint64_t>(e);
      enemies_.push_back(world_.Create(def, w.At(0, e)));
    }
  }

  void Run(Tally& tally) {
    for (int step = 1; step <= w_.steps; ++step) {
      for (int e = 0; e < w_.enemies; ++e) world_.SetPose(enemies_[e], w_.At(step, e), {1, 1});
      events_.clear();
      world_.Step(events_);
      tally.step = step;
      for (const engine::TriggerEvent& ev : events_) {
        uint64_t a = world_.UserData(ev.a), b = world_.UserData(ev.b);
        uint64_t tower = (a & kTowerTag ? a : b) & ~kTowerTag;
        uint64_t enemy = a & kTowerTag ? b : a;
        tally.Add(ev.type == engine::TriggerEvent::Type::Enter, tower, enemy);
      }
    }
  }

 private:
  const Workload& w_;
  engine::TriggerWorld world_;
  std::vector<engine::ColliderId> enemies_;
  std::vector<engine::TriggerEvent> events_;
};

class Box2DRun : public b2ContactListener {
 public:
  explicit Box2DRun(const Workload& w) : w_(w), world_(b2Vec2(0, 0)) {
    world_.SetContactListener(this);
    b2CircleShape circle;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    for (size_t i = 0; i < w.towers.size(); ++i) {
      b2BodyDef body;
      body.position.Set(w.towers[i].center.x, w.towers[i].center.y);
      circle.m_radius = w.towers[i].radius;
      fixture.isSensor = true;
      // Enemies never meet each other, as in the trigger world's pair rule.
      fixture.filter.categoryBits = kTowerBit;
      fixture.filter.maskBits = kEnemyBit;
      fixture.userData.pointer = static_cast<uintptr_t>(kTowerTag | i);
      world_.CreateBody(&body)->CreateFixture(&fixture);
    }
    for (int e = 0; e < w.enemies; ++e) {
      b2BodyDef body;
      body.type = b2_dynamicBody;
      // A body moved only by SetTransform would fall asleep and stop updating its contacts.
      body.allowSleep = false;
      body.position.Set(w.At(0, e).x, w.At(0, e).y);
      circle.m_radius = kEnemyRadius;
      fixture.isSensor = false;
      fixture.density = 1;
      fixture.filter.categoryBits = kEnemyBit;
      fixture.filter.maskBits = kTowerBit;
      fixture.userData.pointer = static_cast<uintptr_t>(e);
      b2Body* b = world_.CreateBody(&body);
      b->CreateFixture(&fixture);
      enemies_.push_back(b);
    }
  }
  Box2DRun(const Box2DRun&) = delete;
  Box2DRun& operator=(const Box2DRun&) = delete;

  void Run(Tally& tally) {
    tally_ = &tally;
    for (int step = 1; step <= w_.steps; ++step) {
      for (int e = 0; e < w_.enemies; ++e) {
        Vec2 p = w_.At(step, e);
        enemies_[e]->SetTransform(b2Vec2(p.x, p.y), 0);
      }
      tally.step = step;
      world_.Step(kStepSeconds, 8, 3);
    }
    tally_ = nullptr;
  }

  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }

 private:
  static constexpr uint16_t kTowerBit = 1, kEnemyBit = 2;

  void Record(b2Contact* contact, bool enter) {
    uint64_t a = contact->GetFixtureA()->GetUserData().pointer;
    uint64_t b = contact->GetFixtureB()->GetUserData().pointer;
    uint64_t tower = (a & kTowerTag ? a : b) & ~kTowerTag;
    uint64_t enemy = a & kTowerTag ? b : a;
    if (tally_) tally_->Add(enter, tower, enemy);
  }

  const Workload& w_;
  b2World world_;
  std::vector<b2Body*> enemies_;
  Tally* tally_ = nullptr;
};

std::string Describe(uint64_t code) {
  char text[96];
  std::snprintf(text, sizeof text, "step %llu %s tower %llu enemy %llu",
                static_cast<unsigned long long>(code >> 40), (code >> 39) & 1 ? "enter" : "leave",
                static_cast<unsigned long long>((code >> 20) & 0x7FFFF),
                static_cast<unsigned long long>(code & 0xFFFFF));
  return text;
}

bool Check(const Workload& w) {
  std::vector<uint64_t> ours, theirs;
  Tally ourTally{0, 0, &ours}, theirTally{0, 0, &theirs};
  TriggerWorldRun(w).Run(ourTally);
  Box2DRun(w).Run(theirTally);
  std::sort(ours.begin(), ours.end());
  std::sort(theirs.begin(), theirs.end());
  std::printf(
      "check, %d enemies, %zu ranges: trigger world %llu enters / %llu leaves, Box2D %llu / %llu\n",
      w.enemies, w.towers.size(), static_cast<unsigned long long>(ourTally.enters),
      static_cast<unsigned long long>(ourTally.exits),
      static_cast<unsigned long long>(theirTally.enters),
      static_cast<unsigned long long>(theirTally.exits));
  if (ours != theirs) {
    auto [o, t] = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end());
    std::fprintf(stderr,
                 "FAIL: the engines disagree; first difference: trigger world %s, Box2D %s\n",
                 o == ours.end() ? "(nothing)" : Describe(*o).c_str(),
                 t == theirs.end() ? "(nothing)" : Describe(*t).c_str());
    return false;
  }
  if (ours.empty()) {
    std::fprintf(stderr, "FAIL: the field produced no contacts at all\n");
    return false;
  }

  // A third pass over one world: by then it has seen every state of the run, the jump from the
  // last step back to the first included.
  TriggerWorldRun warm(w);
  Tally ignored;
  warm.Run(ignored);
  warm.Run(ignored);
  uint64_t before = gAllocations.load();
  warm.Run(ignored);
  uint64_t allocations = gAllocations.load() - before;
  if (allocations != 0) {
    std::fprintf(stderr, "FAIL: %llu allocations in %d steady-state steps of the trigger world\n",
                 static_cast<unsigned long long>(allocations), w.steps);
    return false;
  }
  return true;
}

template <typename RunT>
void RunField(benchmark::State& state, const Workload* w) {
  Tally tally;
  for (auto _ : state) {
    tally = Tally{};
    RunT run(*w);
    run.Run(tally);
    benchmark::DoNotOptimize(tally.enters);
  }
  state.counters["enters"] = static_cast<double>(tally.enters);
  state.counters["leaves"] = static_cast<double>(tally.exits);
  state.counters["stepsPerRun"] = static_cast<double>(w->steps);
  state.counters["steps"] = benchmark::Counter(static_cast<double>(w->steps) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

// Keeps the mean wall time of each benchmark so the two engines can be compared at the end:
// the "mean" aggregate when repetitions produce one, else the mean of the plain runs.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      double s = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      Mean& m = means_[run.run_name.str()];
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "mean") m.aggregate = s;
      } else {
        m.sum += s;
        ++m.count;
      }
    }
  }

  // Seconds per run of the field, or a negative value if the benchmark did not run.
  double Seconds(const std::string& name) const {
    auto it = means_.find(name);
    if (it == means_.end()) return -1;
    const Mean& m = it->second;
    if (m.aggregate >= 0) return m.aggregate;
    return m.count ? m.sum / m.count : -1;
  }

 private:
  struct Mean {
    double aggregate = -1;
    double sum = 0;
    int count = 0;
  };
  std::map<std::string, Mean> means_;
};

std::string Suffix(const Workload& w) {
  return "/enemies:" + std::to_string(w.enemies) + "/ranges:" + std::to_string(w.towers.size());
}

}  // namespace

int main(int argc, char** argv) {
  bool checkOnly = false;
  bool small = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0) {
      checkOnly = true;
    } else if (std::strcmp(argv[i], "--small") == 0) {
      small = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The large fields run fewer steps, so that the recorded positions stay within a few
  // hundred megabytes; each step is timed the same way.
  struct Size {
    int enemies, towers, steps;
  };
  std::vector<Size> sizes = {{200, 40, 2000}, {400, 40, 2000}};
  if (!small) {
    sizes.insert(sizes.end(),
                 {{2000, 60, 1000}, {2000, 100, 1000}, {10000, 60, 250}, {10000, 100, 250}});
  }
  std::vector<Workload> fields;
  for (const Size& size : sizes) {
    fields.push_back(MakeWorkload(0x5EED0000u + static_cast<uint64_t>(size.enemies), size.enemies,
                                  size.towers, size.steps));
  }
  for (const Workload& w : fields) {
    if (!Check(w)) return 1;
  }
  if (checkOnly) return 0;

  for (const Workload& w : fields) {
    const std::string suffix = Suffix(w);
    benchmark::RegisterBenchmark(("TriggerWorld" + suffix).c_str(), RunField<TriggerWorldRun>, &w)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Box2D" + suffix).c_str(), RunField<Box2DRun>, &w)
        ->Unit(benchmark::kMillisecond);
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  for (const Workload& w : fields) {
    const std::string suffix = Suffix(w);
    double o = reporter.Seconds("TriggerWorld" + suffix);
    double t = reporter.Seconds("Box2D" + suffix);
    if (o <= 0 || t <= 0) continue;
    std::printf(
        "%zu towers, %d enemies, %d steps: trigger world %.2f ms (%.2f us/step), Box2D %.2f ms "
        "(%.2f us/step), Box2D / trigger world = %.1fx\n",
        w.towers.size(), w.enemies, w.steps, o * 1e3, o * 1e6 / w.steps, t * 1e3, t * 1e6 / w.steps,
        t / o);
  }
  return 0;
}
