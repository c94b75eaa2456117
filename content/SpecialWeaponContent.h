#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The level's special weapon: the button "ZeusBtn" (with `ZeusWeapon`, its
// "Gems" and "Free" badges and an animator taking "On" and "Off"), hidden
// until the strike's start finds it affordable, and the strike overlay
// "SupportAnimation" that flashes over the battlefield when it is paid.
void BuildSpecialWeapon(engine::GameObject& canvas);

}  // namespace content
