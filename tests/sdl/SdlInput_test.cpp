#include "engine/sdl/SdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// In a letterboxed window a touch is read in the game's screen, which starts
// below the top bar.
TEST(SdlInput, PointerPositionsAreTheGameScreensInALetterboxedWindow) {
  Engine engine;
  engine.SetWindowSize(1080, 1920);  // a 1080x810 band from y 555
  SdlInput input;
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 300;
  click.button.y = 600;
  input.Handle(click, engine, {1, 1});
  EXPECT_FLOAT_EQ(engine.input().mousePosition.x, 300);
  EXPECT_FLOAT_EQ(engine.input().mousePosition.y, 45);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;  // the window's middle is the band's middle
  input.Handle(finger, engine, {1, 1});
  EXPECT_FLOAT_EQ(engine.input().mousePosition.x, 540);
  EXPECT_FLOAT_EQ(engine.input().mousePosition.y, 405);
}

}  // namespace
}  // namespace engine
