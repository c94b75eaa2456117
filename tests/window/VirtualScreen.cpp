/*
 * Runs an Xvfb server as a child process and plays the user on it: pointer, button and key events
 * go in through XTest, close requests go to windows, and the screen can be saved as a PNG. Start
 * learns the display number through a pipe and opens the one connection the other methods share.
 * The input methods end in XSync, so the server has handled their events by the time they return.
 */
#include "tests/window/VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/gfx/RgbImage.h"
#include "engine/sdl/PngFile.h"

namespace window_test {

namespace {

// Tries the PATH directories in order and returns the first executable match, or an empty path
// when there is none.
std::filesystem::path OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// The display number Xvfb writes once it takes connections, or "" when it
// has not within `seconds`.
std::string ReadDisplayNumber(int fd, int seconds) {
  std::string number;
  // Only polls that bring nothing count, at 100 ms each, so 20 seconds allow 200 of them.
  for (int waited = 0; waited < seconds * 10;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      ++waited;
      continue;
    }
    char c = 0;
    // End of file before the newline means the server has gone, which ends the wait early.
    if (read(fd, &c, 1) != 1) return {};
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

// Counts the zero bits below a mask's lowest set bit: 0xff00 gives 8. A zero mask gives 0 instead
// of looping forever.
int Shift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

std::unique_ptr<VirtualScreen> VirtualScreen::Start(int width, int height, std::string& why) {
  const std::filesystem::path xvfb = OnPath("Xvfb");
  if (xvfb.empty()) {
    why = "Xvfb is not installed (Debian package xvfb)";
    return nullptr;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why = "no pipe for Xvfb's display number";
    return nullptr;
  }
  const std::string fd = std::to_string(fds[1]);
  // For example "1280x720x24"; depth 24 gives the eight bits per channel that Screenshot stores.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // With -displayfd Xvfb picks a free display itself and writes its number to the pipe's write
    // end, which stays open across exec.
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
          "-nolisten", "tcp", static_cast<char*>(nullptr));
    // Reached only if exec fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held this end open, a dead server would never show as end of file.
  close(fds[1]);
  // From here on the object owns the server, so an early return also stops it.
  std::unique_ptr<VirtualScreen> out(new VirtualScreen);
  out->server_ = pid;
  out->width_ = width;
  out->height_ = height;
  const std::string number = pid > 0 ? ReadDisplayNumber(fds[0], 20) : std::string();
  close(fds[0]);
  if (number.empty()) {
    why = "Xvfb did not start";
    return nullptr;
  }
  out->display_ = ":" + number;
  out->x_ = XOpenDisplay(out->display_.c_str());
  int event = 0, error = 0, major = 0, minor = 0;
  if (!out->x_ || !XTestQueryExtension(out->x_, &event, &error, &major, &minor)) {
    why = "Xvfb on " + out->display_ + " offers no XTest";
    return nullptr;
  }
  return out;
}

VirtualScreen::~VirtualScreen() {
  if (x_) XCloseDisplay(x_);
  // A failed fork leaves -1 here, and kill with -1 would signal every process the user may reach.
  if (server_ > 0) {
    kill(server_, SIGTERM);
    // Waits for the server to end, so no zombie process is left behind.
    waitpid(server_, nullptr, 0);
  }
}

void VirtualScreen::MoveTo(int x, int y) {
  // Screen -1 means the one the pointer is on; x and y are absolute.
  XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
  XSync(x_, False);
}

// Button 1 stays down until Release, so a MoveTo in between drags.
void VirtualScreen::Press() {
  XTestFakeButtonEvent(x_, 1, True, CurrentTime);
  XSync(x_, False);
}

void VirtualScreen::Release() {
  XTestFakeButtonEvent(x_, 1, False, CurrentTime);
  XSync(x_, False);
}

// Takes an X keysym name such as "Escape" and holds its key for 80 ms. No modifier is added.
void VirtualScreen::Key(const char* keysym) {
  const KeyCode code = XKeysymToKeycode(x_, XStringToKeysym(keysym));
  XTestFakeKeyEvent(x_, code, True, CurrentTime);
  XSync(x_, False);
  usleep(80 * 1000);
  XTestFakeKeyEvent(x_, code, False, CurrentTime);
  XSync(x_, False);
}

// Sends WM_DELETE_WINDOW, as a window manager does for the close button, to the root's direct
// children that accept it. Returns how many requests went out; the windows may still be open then.
int VirtualScreen::CloseWindows() {
  const Atom protocols = XInternAtom(x_, "WM_PROTOCOLS", False);
  const Atom close = XInternAtom(x_, "WM_DELETE_WINDOW", False);
  Window root = DefaultRootWindow(x_), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x_, root, &root, &parent, &children, &count)) return 0;
  int asked = 0;
  for (unsigned i = 0; i < count; ++i) {
    Atom* taken = nullptr;
    int taking = 0;
    if (!XGetWMProtocols(x_, children[i], &taken, &taking)) continue;
    for (int t = 0; t < taking; ++t) {
      if (taken[t] != close) continue;
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = children[i];
      event.xclient.message_type = protocols;
      // Format 32 sends data.l, where the protocol's atom comes first and the time second.
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(close);
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(x_, children[i], False, NoEventMask, &event);
      ++asked;
    }
    XFree(taken);
  }
  if (children) XFree(children);
  XSync(x_, False);
  return asked;
}

// Control goes down 40 ms before the key and up 40 ms after it, so it is held for the whole
// keystroke.
void VirtualScreen::KeyWithControl(const char* keysym) {
  const KeyCode control = XKeysymToKeycode(x_, XStringToKeysym("Control_L"));
  XTestFakeKeyEvent(x_, control, True, CurrentTime);
  XSync(x_, False);
  usleep(40 * 1000);
  Key(keysym);
  usleep(40 * 1000);
  XTestFakeKeyEvent(x_, control, False, CurrentTime);
  XSync(x_, False);
}

bool VirtualScreen::Screenshot(const std::filesystem::path& file) {
  XImage* image = XGetImage(x_, DefaultRootWindow(x_), 0, 0, static_cast<unsigned>(width_),
                            static_cast<unsigned>(height_), AllPlanes, ZPixmap);
  if (!image) return false;
  engine::RgbImage rgb(width_, height_);
  // The masks say where each channel lies: with red at 0xff0000 the shift is 16, and pixel
  // 0x336699 gives red 0x33.
  const int r = Shift(image->red_mask), g = Shift(image->green_mask), b = Shift(image->blue_mask);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      uint8_t* out = rgb.Pixel(x, y);
      out[0] = static_cast<uint8_t>((pixel & image->red_mask) >> r);
      out[1] = static_cast<uint8_t>((pixel & image->green_mask) >> g);
      out[2] = static_cast<uint8_t>((pixel & image->blue_mask) >> b);
    }
  XDestroyImage(image);
  return engine::WritePngFile(rgb, file);
}

}  // namespace window_test
