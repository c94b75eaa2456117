#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

struct _XDisplay;

namespace window_test {

// An X server of the test's own (Xvfb, on a display number it picks itself,
// so tests and other users of Xvfb on the machine never meet), and a hand on
// it: the pointer moved and its button pressed and released through XTest,
// which the X server turns into the same events a mouse makes.
class VirtualScreen {
 public:
  // Null when Xvfb cannot be started; `why` then names what is missing.
  static std::unique_ptr<VirtualScreen> Start(int width, int height, std::string& why);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

  void MoveTo(int x, int y);
  void Press();
  void Release();
  // A key pressed and let go about 80 ms later, by its X name ("p", "F1", "Escape").
  void Key(const char* keysym);
  // What a window manager does when a window's close button is clicked: every top-level window
  // that takes WM_DELETE_WINDOW is asked to close. Returns how many were.
  int CloseWindows();
  // The same with Control held down around it ("z" for Ctrl+Z).
  void KeyWithControl(const char* keysym);
  // What the screen shows now, as a PNG; false when it cannot be taken.
  bool Screenshot(const std::filesystem::path& file);

 private:
  VirtualScreen() = default;

  pid_t server_ = -1;
  std::string display_;
  _XDisplay* x_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace window_test
