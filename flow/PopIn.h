#pragma once

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

namespace vornhold {

// Popup boxes pop in: scaled up at once, then eased back to their size with
// the out-back curve. Earlier tweens of the box are dropped first, so a popup
// opened again, or closed mid-way, never has two tweens pulling at its scale.
engine::Tween& PopIn(engine::GameObject& box, float seconds, float fromScale = 1.2f);

// Hides a popup box by scale, dropping any pop-in still under way that would
// otherwise grow it back.
void HideByScale(engine::GameObject& box);

}  // namespace vornhold
