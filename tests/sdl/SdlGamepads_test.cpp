#include "engine/sdl/SdlGamepads.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"

namespace {

// SDL's events, all of them, through the controllers as the window's loop
// hands them over, then a tick so the input takes what was queued.
void Pump(engine::SdlGamepads& pads, engine::Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) pads.Handle(event, engine.input());
  engine.Tick();
}

// SDL's virtual joystick stands in for a controller plugged into the machine.
TEST(SdlGamepads, AControllerPluggedInWhileRunningPlaysAndPulledOutLetsGoOfEverything) {
  engine::Engine engine;
  engine::SdlGamepads pads;
  Pump(pads, engine);
  ASSERT_EQ(pads.connected(), 0u);
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0) GTEST_SKIP() << "SDL has no virtual joystick here: " << SDL_GetError();
  Pump(pads, engine);
  EXPECT_EQ(pads.connected(), 1u);

  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  ASSERT_NE(joystick, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -16384);
  Pump(pads, engine);
  EXPECT_TRUE(engine.input().Held("pad:a"));
  EXPECT_FLOAT_EQ(engine.input().Axis("pad:leftx"), 1);
  EXPECT_NEAR(engine.input().Axis("pad:lefty"), -0.5f, 0.001f);

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  Pump(pads, engine);
  EXPECT_EQ(pads.connected(), 0u);
  EXPECT_FALSE(engine.input().Held("pad:a")) << "a button held as the controller went";
  EXPECT_EQ(engine.input().Axis("pad:leftx"), 0) << "a stick pushed as the controller went";
  EXPECT_EQ(engine.input().Axis("pad:lefty"), 0);

  // Plugged in again, it plays again.
  const int again = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(again, 0);
  Pump(pads, engine);
  EXPECT_EQ(pads.connected(), 1u);
  SDL_JoystickDetachVirtual(again);
  Pump(pads, engine);
}

}  // namespace
