/*
 * Runs the game binary as a child process on a private X server and drives it by pointer, seeing
 * it through the JSON screen map the game writes. Launch prepares the work folder and StartGame
 * forks the game; a test then polls Map through WaitFor or WaitShown and hands the points it gets
 * to Tap or Drag. game_ is above zero while a child is still to be reaped, so LaunchAgain belongs
 * after a CloseWindow that returned true. TearDown photographs a failure first, then stops the
 * game, then the X server.
 */
#include "tests/window/WindowGame.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>
#include <vector>

namespace window_test {

namespace {

using Clock = std::chrono::steady_clock;

// Every wait is this many times the time a hand would give it: a machine busy with other tests
// draws a software-rendered window slowly, and a passing case never waits a wait out.
constexpr double kPatience = 3;

// Parameterised tests carry slashes in their names; as underscores they keep the work folder one
// level deep.
std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// The rect is x, y, width, height. On a map 1280 wide, a rect at 1200 that is 100 wide ends at
// 1300 and is not within. A map without a width or height sets no limit that way, and an empty
// rect is never within.
bool Within(const nlohmann::json& rect, const nlohmann::json& map) {
  const double w = map.value("width", 0.0), h = map.value("height", 0.0);
  const double x = rect[0], y = rect[1], rw = rect[2], rh = rect[3];
  return rw > 0 && rh > 0 && x >= 0 && y >= 0 && (w <= 0 || x + rw <= w) && (h <= 0 || y + rh <= h);
}

}  // namespace

void WindowGame::Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WindowGame::Launch(int width, int height, int extraWidth) {
  std::string why;
  // extraWidth widens the X screen alone; size_ below still gives the game the plain width.
  screen_ = VirtualScreen::Start(width + extraWidth, height, why);
  // Skipping returns from Launch, not from the test body, so a caller that must not go on checks
  // IsSkipped().
  if (!screen_) GTEST_SKIP() << "no real window for this test: " << why;
  work_ = std::filesystem::path(VH_BINARY).parent_path() / "window-work" / TestName();
  // A failed run leaves its folder behind; its old progress, map and appended output must not
  // reach this one.
  std::filesystem::remove_all(work_);
  std::filesystem::create_directories(work_);
  map_ = work_ / "screen-map.json";
  size_ = std::to_string(width) + "x" + std::to_string(height);
  StartGame();
  // Catches a failed fork. A binary that cannot be executed still gives a pid, and shows up later
  // as waits that run out.
  ASSERT_GT(game_, 0) << "the game did not start";
}

void WindowGame::LaunchAgain() {
  ASSERT_TRUE(screen_) << "launched again before the first launch";
  // Otherwise the first wait could be met by the map of the game that has ended.
  std::filesystem::remove(map_);
  StartGame();
  ASSERT_GT(game_, 0) << "the game did not start again";
}

bool WindowGame::CloseWindow(double seconds) {
  if (game_ <= 0 || screen_->CloseWindows() == 0) return false;
  // The default 10 s becomes 30 s here, as kPatience multiplies it.
  const auto until = Clock::now() + std::chrono::duration<double>(seconds * kPatience);
  do {
    int status = 0;
    if (waitpid(game_, &status, WNOHANG) == game_) {
      // The child is reaped, so its pid may be reused; StopGame must not signal it. On a timeout
      // game_ is kept, and TearDown ends the game.
      game_ = -1;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    Sleep(20);
  } while (Clock::now() < until);
  return false;
}

void WindowGame::StartGame() {
  const std::string store = (work_ / "progress.json").string(), map = map_.string();
  // The child's whole environment: execve passes on nothing from the test's own, so the player's
  // real folders and display stay out of it.
  std::vector<std::string> env = {"DISPLAY=" + screen_->display(),
                                  "XDG_DATA_HOME=" + (work_ / "data").string(),
                                  "XDG_CONFIG_HOME=" + (work_ / "config").string(),
                                  "XDG_CACHE_HOME=" + (work_ / "cache").string(),
                                  "HOME=" + work_.string(),
                                  "SDL_AUDIODRIVER=dummy",
                                  "SDL_VIDEODRIVER=x11",
                                  "PATH=/usr/bin:/bin"};
  std::vector<std::string> args = {VH_BINARY, "--size",       size_, "--store",
                                   store,     "--screen-map", map};
  const std::string output = (work_ / "game-output.txt").string();
  game_ = fork();
  if (game_ == 0) {
    // Appending keeps the first run's output when LaunchAgain starts a second.
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    // These arrays only point into args and env, which must stay unchanged until execve; both need
    // a closing null.
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and buffered output that fork
    // copied from the test program.
    _exit(127);
  }
}

void WindowGame::StopGame() {
  if (game_ <= 0) return;
  kill(game_, SIGTERM);
  // 100 looks 50 ms apart give the game about 5 s to end by itself before it is killed.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(game_, nullptr, WNOHANG) == game_) {
      game_ = -1;
      return;
    }
    Sleep(50);
  }
  kill(game_, SIGKILL);
  waitpid(game_, nullptr, 0);
  game_ = -1;
}

void WindowGame::TearDown() {
  // No screen means no game was started and no folder made.
  if (!screen_) return;
  // Must come before StopGame, while the window is still on the screen.
  if (HasFailure()) {
    const std::filesystem::path shot = work_ / "failure.png";
    if (screen_->Screenshot(shot))
      std::cerr << "screenshot of the failure: " << shot.string() << "\n";
  }
  StopGame();
  screen_.reset();
  if (!HasFailure()) std::filesystem::remove_all(work_);
}

nlohmann::json WindowGame::Map() const {
  // The write time and the text from one open file: the game replaces the
  // file by a rename, so a second look at its name may find the next map.
  const int fd = open(map_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nlohmann::json::object();
  struct stat status {};
  std::string text;
  if (fstat(fd, &status) == 0) {
    char buffer[1 << 16];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
  // A map that does not parse reads as an empty object and leaves mapWritten_ at the last good
  // map's time.
  if (map.is_discarded() || !map.is_object()) return nlohmann::json::object();
  mapWritten_ = static_cast<double>(status.st_mtim.tv_sec) +
                static_cast<double>(status.st_mtim.tv_nsec) * 1e-9;
  return map;
}

nlohmann::json WindowGame::WaitFor(const std::string& what,
                                   const std::function<bool(const nlohmann::json&)>& ready,
                                   double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds * kPatience);
  nlohmann::json map;
  do {
    map = Map();
    // Maps without "ui" never reach `ready`, so the callbacks need not handle the empty object.
    if (map.contains("ui") && ready(map)) return map;
    Sleep(20);
  } while (Clock::now() < until);
  // Does not end the test: the caller goes on with the last map read, which may be empty.
  ADD_FAILURE() << "waited " << seconds * kPatience << " s in vain for " << what;
  return map;
}

std::optional<nlohmann::json> WindowGame::Find(const nlohmann::json& map, const std::string& path,
                                               size_t nth) {
  for (const char* list : {"ui", "world"}) {
    if (!map.contains(list)) continue;
    for (const nlohmann::json& entry : map[list]) {
      // Matches the end of the path: "/btn_Start" finds "/panelStart/btn_Start". nth drops only on
      // a match and counts on from "ui" into "world", so with one match in "ui", nth 1 is the
      // first in "world".
      const std::string p = entry["path"];
      if (p.size() >= path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
          nth-- == 0)
        return entry;
    }
  }
  return std::nullopt;
}

// An "at" point wins over the rect. A rect of 100, 50, 40, 21 gives 120 and 60.5, which rounds to
// 61.
Point WindowGame::CentreOf(const nlohmann::json& entry) {
  if (entry.contains("at"))
    return {static_cast<int>(std::lround(entry["at"][0].get<double>())),
            static_cast<int>(std::lround(entry["at"][1].get<double>()))};
  const auto& r = entry["rect"];
  return {static_cast<int>(std::lround(r[0].get<double>() + r[2].get<double>() / 2)),
          static_cast<int>(std::lround(r[1].get<double>() + r[3].get<double>() / 2))};
}

std::string WindowGame::TextOf(const nlohmann::json& map, const std::string& path) {
  const std::optional<nlohmann::json> entry = Find(map, path);
  return entry && entry->contains("text") ? (*entry)["text"].get<std::string>() : std::string();
}

Point WindowGame::WaitShown(const std::string& path, size_t nth, double seconds) {
  // A hand waits for what it aims at to stand still on the screen: the same
  // place in two maps the game wrote a tenth of a second apart. The game
  // writes its map a few times a second, and less often while a frame is
  // slow: two reads of the file a tenth of a second apart may be one map read
  // twice, with the object still moving in the game.
  nlohmann::json last;
  double since = 0;
  const nlohmann::json map = WaitFor(
      path + " to stand still on the screen",
      [&](const nlohmann::json& m) {
        std::optional<nlohmann::json> entry = Find(m, path, nth);
        if (!entry) {
          // An object that goes away and comes back has to stand still anew, even at its old
          // place.
          last = nullptr;
          return false;
        }
        const nlohmann::json& place = entry->contains("rect") ? (*entry)["rect"] : (*entry)["at"];
        if (entry->contains("rect") && !Within(place, m)) return false;
        if (last != place) {
          last = place;
          since = mapWritten_;
          return false;
        }
        // WaitFor calls Map() just before this, so mapWritten_ is the write time of m. First seen
        // in a map written at 10.00 and unmoved in one written at 10.25, the object passes; the
        // same map read twice gives 0 and does not.
        return mapWritten_ - since >= 0.1;
      },
      seconds);
  std::optional<nlohmann::json> entry = Find(map, path, nth);
  // After a timeout this is the object's last known centre, or 0, 0 when it is not in the map; the
  // failure is already recorded.
  return entry ? CentreOf(*entry) : Point{};
}

bool WindowGame::WaitGone(const std::string& path, double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds * kPatience);
  do {
    const nlohmann::json map = Map();
    // An empty map proves nothing, so it does not count as gone. Running out of time records no
    // failure; the caller checks the result.
    if (map.contains("ui") && !Find(map, path)) return true;
    Sleep(20);
  } while (Clock::now() < until);
  return false;
}

void WindowGame::Tap(Point at, int holdMs) {
  screen_->MoveTo(at.x, at.y);
  Sleep(50);
  screen_->Press();
  Sleep(holdMs);
  screen_->Release();
  Sleep(50);
}

void WindowGame::Drag(Point from, Point to) {
  screen_->MoveTo(from.x, from.y);
  Sleep(50);
  screen_->Press();
  Sleep(100);
  constexpr int kMoves = 15;
  for (int i = 1; i <= kMoves; ++i) {
    // Multiplying before dividing lands the last step exactly on `to`: from 100 to 200 the first
    // move goes to 106, the fifteenth to 200.
    screen_->MoveTo(from.x + (to.x - from.x) * i / kMoves, from.y + (to.y - from.y) * i / kMoves);
    Sleep(16);
  }
  Sleep(100);
  screen_->Release();
  Sleep(50);
}

void WindowGame::PlayFirstLevel() {
  Tap(WaitShown("/panelStart/btn_Start"));
  Tap(WaitShown("/Level1/Open/Button"));
  Tap(WaitShown("/btn_Easy"));
  Tap(WaitShown("/btn_Play"));
  // Level 1 gets 20 s instead of 15, which kPatience makes 60.
  WaitShown("/Canvas/panel_Gun/Gun1", 0, 20);
}

}  // namespace window_test
