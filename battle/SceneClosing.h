#pragma once

namespace engine {
class GameObject;
}

namespace vornhold {

// True while the object's whole scene is being torn down (a scene load or
// the application closing), as opposed to the object alone being destroyed.
// Destruction handlers that leave things behind (death effects, money signs,
// the split) check it: objects made while their scene goes away would be
// lost with it, half registered.
bool IsSceneClosing(const engine::GameObject& object);

}  // namespace vornhold
