/*
 * Builds a JSON picture of the window by walking the object trees of the loaded scenes, and can
 * write it to disk. One recursive walk fills two arrays, UI rectangles and world points; no tick
 * runs in between, so both belong to the same frame as the time values beside them.
 */
#include "engine/runner/ScreenMap.h"

#include <fstream>
#include <system_error>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/runner/LayoutCommands.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void Visit(GameObject& object, const Camera* camera, Vec2 origin, nlohmann::json& ui,
           nlohmann::json& world) {
  // Returning here skips the children too, so nothing below an inactive or dying object is listed.
  if (!object.activeSelf() || object.pendingDestroy()) return;
  if (object.rectTransform()) {
    const ScreenRect r = WindowRectOf(object);
    if (!r.empty()) {
      nlohmann::json entry = {{"path", object.Path()}, {"rect", {r.x, r.y, r.width, r.height}}};
      if (const Text* text = object.GetComponent<Text>()) entry["text"] = text->text;
      ui.push_back(std::move(entry));
    }
  } else if (camera && !object.CompareTag("Enemy")) {
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (collider && collider->isActiveAndEnabled()) {
      // The viewport's origin shifts the camera's point into window pixels: (100, 200) with an
      // origin of (0, 60) becomes (100, 260).
      const Vec2 at = camera->WorldToScreenPoint(object.transform().position()) + origin;
      world.push_back({{"path", object.Path()}, {"at", {at.x, at.y}}});
    }
  }
  for (const auto& child : object.children()) Visit(*child, camera, origin, ui, world);
}

}  // namespace

nlohmann::json ScreenMap(Engine& engine) {
  nlohmann::json ui = nlohmann::json::array(), world = nlohmann::json::array();
  // Without a main camera the world array stays empty, while UI objects are still listed.
  const Camera* camera = Camera::main(engine);
  for (Scene* scene : engine.loadedScenes())
    for (auto& root : scene->roots()) Visit(*root, camera, engine.viewportOrigin(), ui, world);
  const Time& t = engine.time();
  return {{"frame", t.frameCount},         {"time", t.time},
          {"timeScale", t.timeScale},      {"scene", engine.activeScene().name()},
          {"width", engine.windowWidth()}, {"height", engine.windowHeight()},
          {"ui", std::move(ui)},           {"world", std::move(world)}};
}

bool WriteScreenMap(Engine& engine, const std::filesystem::path& file) {
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << ScreenMap(engine).dump();
    // A failed open or write shows here, before the rename, so the previous map stays in place.
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(part, file, error);
  return !error;
}

}  // namespace engine
