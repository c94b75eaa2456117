/*
 * Checks which camera counts as the main one and how points map between world and screen. World y
 * points up and screen y down, with the camera's position at the middle of the screen. Half the
 * screen height covers orthographicSize world units, which fixes the scale in both directions.
 * Points are converted both ways, so the two mappings must stay inverses of each other.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace engine {
namespace {

GameObject& MakeCamera(Engine& engine, const char* name, const char* tag = "MainCamera") {
  GameObject& object = engine.CreateObject(name);
  object.SetTag(tag);
  object.AddComponent<Camera>();
  return object;
}

TEST(Camera, MainIsTheFirstActiveTaggedCamera) {
  Engine engine;
  EXPECT_EQ(Camera::main(engine), nullptr);
  MakeCamera(engine, "Other", "Untagged");
  GameObject& first = MakeCamera(engine, "First");
  GameObject& second = MakeCamera(engine, "Second");
  EXPECT_EQ(Camera::main(engine), first.GetComponent<Camera>());
  first.SetActive(false);
  EXPECT_EQ(Camera::main(engine), second.GetComponent<Camera>());
  // Disabling only the component takes the camera out as well, even though its object is still
  // active.
  second.GetComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Camera::main(engine), nullptr);
}

struct ProjectionCase {
  const char* what;
  int width, height;
  Vec3 cameraAt;
  float size;
  Vec3 world;
  Vec2 screen;
};

// At 720 pixels and size 5, ten units fill the height, or 72 pixels each. Point (2, 1) lands at
// 640 + 144 = 784 and 360 - 72 = 288. Halving the size doubles the scale to 144, and a height of
// 1080 gives 108.
const ProjectionCase kProjectionCases[] = {
    {"centre", 1280, 720, {0, 0, -10}, 5, {0, 0}, {640, 360}},
    {"72 px per unit, world y up", 1280, 720, {0, 0, -10}, 5, {2, 1}, {784, 288}},
    {"top-right corner", 1280, 720, {0, 0, -10}, 5, {640 / 72.0f, 5}, {1280, 0}},
    {"follows the camera", 1280, 720, {3, -2, -10}, 5, {3, -2}, {640, 360}},
    {"smaller size zooms in", 1280, 720, {0, 0, -10}, 2.5f, {1, -1}, {784, 504}},
    {"screen height sets the scale", 1920, 1080, {0, 0, -10}, 5, {1, 1}, {1068, 432}},
};

TEST(Camera, WorldAndScreenPoints) {
  for (const ProjectionCase& c : kProjectionCases) {
    SCOPED_TRACE(c.what);
    Engine engine(Engine::Options{.screenWidth = c.width, .screenHeight = c.height});
    GameObject& object = MakeCamera(engine, "Main Camera");
    object.transform().localPosition = c.cameraAt;
    Camera& camera = *object.GetComponent<Camera>();
    camera.orthographicSize = c.size;
    const Vec2 screen = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
    const Vec3 back = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    // The result lies on the z = 0 plane, not at the camera's depth of -10.
    EXPECT_EQ(back.z, 0);
  }
}

TEST(Camera, RotationTurnsTheView) {
  Engine engine;
  GameObject& object = MakeCamera(engine, "Main Camera");
  object.transform().localRotation = Quat::FromEulerZ(90);
  Camera& camera = *object.GetComponent<Camera>();
  // Turned a quarter left, the camera sees world +x pointing down the screen.
  const Vec2 screen = camera.WorldToScreenPoint({1, 0, 0});
  // World (1, 0) is one unit below the centre as the turned camera sees it: x stays 640 and y is
  // 360 + 72 = 432.
  EXPECT_NEAR(screen.x, 640, 1e-3);
  EXPECT_NEAR(screen.y, 432, 1e-3);
  const Vec2 p = camera.ScreenPointToWorld({100, 200});
  const Vec2 round = camera.WorldToScreenPoint(Vec3(p));
  EXPECT_NEAR(round.x, 100, 1e-3);
  EXPECT_NEAR(round.y, 200, 1e-3);
}

}  // namespace
}  // namespace engine
