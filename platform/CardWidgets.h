#pragma once

#include <functional>
#include <string>

#include "engine/locale/Message.h"
#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

// The few widgets the desktop stand-ins for phone screens (ad cards, the
// share sheet) build on their own canvases, apart from the game's content.
namespace vornhold::platform::card {

engine::GameObject& Box(engine::Engine& engine, engine::GameObject& parent, std::string name,
                        engine::Vec2 at, engine::Vec2 size);
engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name,
                    engine::Vec2 at, engine::Vec2 size, engine::Message words, int fontSize);
engine::GameObject& Button(engine::Engine& engine, engine::GameObject& parent, std::string name,
                           engine::Vec2 at, std::string sprite, engine::Message caption,
                           std::function<void()> onClick);
// A canvas above every game canvas, kept across scene loads, with a dark
// backdrop over the whole screen that swallows touches.
engine::GameObject& Overlay(engine::Engine& engine, std::string name, int sortingOrder,
                            float backdropAlpha);

}  // namespace vornhold::platform::card
