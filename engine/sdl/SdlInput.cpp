/*
 * Sorts SDL events into three outlets: pointer events for the EventSystem, named keys for Input,
 * and flags in Result for the caller to act on. Mouse and finger positions are first converted to
 * the game's own screen, whose origin may lie inside the window. Between calls it remembers only
 * whether the left button is down and which id each touching finger holds. ConfigureHints sets up
 * SDL so that a touch and a mouse click each arrive once.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void SdlInput::ConfigureHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The Android back key reaches the game as a key instead of closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

std::string SdlInput::KeyName(int keycode) {
  // The punctuation keys are spelled out because SDL names them by their symbol, such as "-" for
  // minus.
  switch (keycode) {
    // The Android back key is the game's back key, the same as Escape.
    case SDLK_AC_BACK:
      return "escape";
    case SDLK_KP_ENTER:
      return "keypadenter";
    case SDLK_MINUS:
      return "minus";
    case SDLK_EQUALS:
      return "equals";
    case SDLK_COMMA:
      return "comma";
    case SDLK_PERIOD:
      return "period";
    case SDLK_SLASH:
      return "slash";
    default:
      break;
  }
  // SDL's own names, lower case and without spaces: "A" a, "Page Up" pageup,
  // "Keypad 1" keypad1, "F1" f1.
  std::string name;
  // An unknown key has an empty name in SDL, so the result is empty and Handle drops the key. The
  // cast to unsigned char matters because tolower is undefined for negative values, which
  // non-ASCII bytes can be.
  for (const char* c = SDL_GetKeyName(keycode); c && *c; ++c)
    if (*c != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return name;
}

int SdlInput::FingerId(int64_t finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  // The smallest free id, so ids stay small over a long session.
  int id = 1;
  // Tries ids upwards until no finger holds the candidate: with 1 and 3 in use, 1 is taken and 2
  // is returned. Ids start at 1 because 0 is the mouse.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& entry : fingers_)
      if (entry.second == id) taken = true;
    if (taken) ++id;
  }
  fingers_.emplace(finger, id);
  return id;
}

SdlInput::Result SdlInput::Handle(const SDL_Event& event, Engine& engine, Vec2 ppp) {
  Result result;
  EventSystem& events = engine.eventSystem();
  Input& input = engine.input();
  // Events come in window coordinates; the game's screen may sit inside the
  // window between bars.
  const float w = static_cast<float>(engine.windowWidth()),
              h = static_cast<float>(engine.windowHeight());
  const Vec2 origin = engine.viewportOrigin();
  // Scales to pixels first, then subtracts the origin, which is in pixels: x = 300 at 2 pixels per
  // point with origin 100 gives 500. Nothing is clamped, so a point over the bars lies outside the
  // game's screen.
  auto mouseAt = [&](int x, int y) {
    return Vec2{static_cast<float>(x) * ppp.x - origin.x, static_cast<float>(y) * ppp.y - origin.y};
  };
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      result.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      result.background = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.resized = true;
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) result.background = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events made from touches are dropped here as well, since the finger cases already
      // report them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input.mousePosition = mouseAt(event.button.x, event.button.y);
      events.Queue({PointerInput::Type::Down, input.mousePosition, 0});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // A release without a press seen here is dropped, so each Up for pointer 0 follows a Down.
      if (!mouseDown_) break;
      mouseDown_ = false;
      input.mousePosition = mouseAt(event.button.x, event.button.y);
      events.Queue({PointerInput::Type::Up, input.mousePosition, 0});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.mousePosition = mouseAt(event.motion.x, event.motion.y);
      // With the button held a move drags; without, it hovers.
      events.Queue({PointerInput::Type::Move, input.mousePosition, 0});
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // The scroll happens at the last known pointer position, which a finger may also have set.
      PointerInput scroll{PointerInput::Type::Scroll, input.mousePosition, 0};
      scroll.scrollDelta = {event.wheel.preciseX, event.wheel.preciseY};
      events.Queue(scroll);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are fractions of the window, so they are scaled by its size rather than
      // by `ppp`: 0.5 of 1920 with origin 240 gives 720.
      const Vec2 at{event.tfinger.x * w - origin.x, event.tfinger.y * h - origin.y};
      const int id = FingerId(event.tfinger.fingerId);
      // Code that reads only the mouse position follows whichever finger reported last.
      input.mousePosition = at;
      const PointerInput::Type type = event.type == SDL_FINGERDOWN ? PointerInput::Type::Down
                                      : event.type == SDL_FINGERUP ? PointerInput::Type::Up
                                                                   : PointerInput::Type::Move;
      events.Queue({type, at, id});
      // The id is freed only after Up has been queued with it; the next finger to land may reuse
      // it.
      if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is ignored, so holding a key queues a single press.
      if (event.key.repeat) break;
      const SDL_Keycode key = event.key.keysym.sym;
      const bool down = event.type == SDL_KEYDOWN;
      // The window's own keys: full screen and the screenshot.
      if (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)) {
        // The flag is set on the press only, but press and release both stop here, so the game
        // sees neither while Alt is held.
        result.toggleFullscreen = down;
        break;
      }
      if (key == SDLK_F11) {
        result.toggleFullscreen = down;
        break;
      }
      if (key == SDLK_F12) {
        result.screenshot = down;
        break;
      }
      if (const std::string name = KeyName(key); !name.empty()) input.Queue(KeyInput{name, down});
      break;
    }
    default:
      break;
  }
  return result;
}

}  // namespace engine
