#include "content/SpecialWeaponContent.h"

#include <string>

#include "battle/SupportAnimation.h"
#include "battle/ZeusWeapon.h"
#include "content/FlowContent.h"
#include "content/LevelHud.h"
#include "content/UiFactory.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"

namespace content {

namespace {

using engine::AnimatorTransition;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kButtonSize = 112;

// A small pill on the button's lower edge: an icon and a word or a price.
GameObject& Badge(GameObject& button, const char* name, const char* icon, engine::Message text) {
  engine::Image& pill =
      ui::Picture(button, name, "ui/panel/dark", {{0.5f, 0}, {0.5f, 0.5f}, {0, 4}, {120, 40}});
  pill.type = engine::Image::Type::Sliced;
  pill.preserveAspect = false;
  ui::Picture(pill.gameObject(), "Icon", icon, {{0, 0.5f}, {0, 0.5f}, {6, 0}, {30, 30}});
  ui::Label(pill.gameObject(), "Text", std::move(text), 24,
            {{0, 0.5f}, {0, 0.5f}, {40, 0}, {72, 38}});
  pill.gameObject().SetActive(false);
  return pill.gameObject();
}

void BuildButton(GameObject& canvas) {
  // Bottom left, clear of the palette in the middle of the bottom edge.
  engine::Button& button =
      IconButton(canvas, "ZeusBtn", "ui/button", "ui/bolt",
                 {kBottomLeft, kBottomLeft, {20, 40}, {kButtonSize, kButtonSize}});
  GameObject& object = button.gameObject();
  // Inside the screen's safe area like the rest of the HUD.
  object.SetTag(kHudTag);
  auto& safe = object.AddComponent<engine::SafeArea>();
  safe.fitSelf = false;
  safe.basePosition = {20 - safe.margin, 40 - safe.margin};
  safe.Fit();
  auto& animator = object.AddComponent<engine::Animator>();
  animator.states = {State("ZeusReady", 1.2f, true), State("ZeusUsed", 1, true)};
  animator.anyStateTransitions = {AnimatorTransition::OnTrigger("On", "ZeusReady"),
                                  AnimatorTransition::OnTrigger("Off", "ZeusUsed")};
  auto& weapon = object.AddComponent<vornhold::ZeusWeapon>();
  weapon.ZeusBtn = &button;
  weapon.Gems = &Badge(object, "Gems", "ui/gem", engine::Message::Verbatim("7"));
  // TRANSLATORS: on the special weapon's button when the bonus pays for a strike.
  weapon.Free = &Badge(object, "Free", "ui/gift", engine::Tr("FREE"));
  // Shown by the strike's start when gems or a video can pay for it.
  object.SetActive(false);
}

vornhold::SupportAnimation& BuildStrike(GameObject& canvas) {
  // A flash over the whole battlefield that never takes a touch.
  engine::Image& flash = ui::Picture(canvas, "SupportAnimation", "", {});
  engine::RectTransform& rect = *flash.gameObject().rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {};
  flash.color = {0.75f, 0.9f, 1.0f, 0.35f};
  ui::Picture(flash.gameObject(), "Bolt", "ui/bolt", {kCentre, kCentre, {0, 40}, {260, 260}});
  auto& animator = flash.gameObject().AddComponent<engine::Animator>();
  animator.states = {State("StrikeIdle", 1, true), State("StrikeOn", 0.9f, false, "StrikeOff"),
                     State("StrikeOff", 0.7f, false, "StrikeDone"), State("StrikeDone", 1, true)};
  animator.states[0].transitions = {AnimatorTransition::OnBool("On", true, "StrikeOn")};
  animator.states[1].transitions = {AnimatorTransition::OnBool("Off", true, "StrikeOff")};
  auto& strike = flash.gameObject().AddComponent<vornhold::SupportAnimation>();
  strike._Animator = &animator;
  return strike;
}

}  // namespace

void BuildSpecialWeapon(GameObject& canvas) {
  vornhold::SupportAnimation& strike = BuildStrike(canvas);
  BuildButton(canvas);
  strike.ZeusBtn_OrDropBombBtn = canvas.FindChild("ZeusBtn");
}

}  // namespace content
