#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/window/VirtualScreen.h"

namespace window_test {

// A point in the window, in pixels from its top left corner.
struct Point {
  int x = 0, y = 0;
};

// The game in a real window on an X server of its own, played by a hand:
// the fixture starts the binary from an empty store (its own XDG folders in
// the test's work folder), reads where things are from the screen map the
// game keeps (`--screen-map`) and presses there as a player does: move,
// press, hold about 100 ms, release. A failing test leaves a screenshot and
// the game's output in its work folder; a passing one removes the folder.
class WindowGame : public ::testing::Test {
 protected:
  void TearDown() override;

  // Starts Xvfb and the game at that size; skips the test when Xvfb is missing.
  void Launch(int width, int height, int extraWidth = 0);
  // Closes the game's window as a player does (the window manager's close); true once the game
  // has ended by itself with exit status 0 within `seconds`.
  bool CloseWindow(double seconds = 10);
  // The same player starts the game again: the same folders, the same screen.
  void LaunchAgain();

  // The latest screen map the game wrote (an empty object before the first).
  nlohmann::json Map() const;
  // Waits up to `seconds` for a map for which `ready` holds, and returns it;
  // a test failure naming `what` when none comes.
  nlohmann::json WaitFor(const std::string& what,
                         const std::function<bool(const nlohmann::json&)>& ready,
                         double seconds = 15);
  // The shown object whose path ends with `path` (the `nth` such, in drawing
  // order), or none.
  static std::optional<nlohmann::json> Find(const nlohmann::json& map, const std::string& path,
                                            size_t nth = 0);
  static Point CentreOf(const nlohmann::json& entry);
  // The text the shown object at `path` says, or "" when it is not shown or says nothing.
  static std::string TextOf(const nlohmann::json& map, const std::string& path);
  // Waits for the object to be shown and returns its centre.
  Point WaitShown(const std::string& path, size_t nth = 0, double seconds = 15);
  // Waits until the object is no longer shown; false if it stays.
  bool WaitGone(const std::string& path, double seconds);

  // A tap as a hand makes it: the pointer goes there, the button is pressed,
  // held for `holdMs` and let go where it was pressed.
  void Tap(Point at, int holdMs = 100);
  // Press at `from`, move to `to` over about a quarter of a second, hold, let go.
  void Drag(Point from, Point to);
  // The road a new player takes to level 1 at Easy: Start on the title, the
  // level on the map, the grade, Play in the loadout; returns when the level's
  // palette shows.
  void PlayFirstLevel();

  static void Sleep(int milliseconds);

  std::filesystem::path work_;
  std::unique_ptr<VirtualScreen> screen_;

 private:
  void StopGame();
  void StartGame();

  pid_t game_ = -1;
  std::filesystem::path map_;
  // When the game wrote the map Map() read last (the file's modification time, in seconds).
  mutable double mapWritten_ = 0;
  std::string size_;
};

}  // namespace window_test
