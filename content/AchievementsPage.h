#pragma once

#include <vector>

#include "core/Achievement.h"

namespace engine {
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace content {

inline constexpr const char* kAchievementItemTemplate = "AchievementItem";

// The row of the achievements page, "AchievementItem", with `AchiementItem`.
void RegisterAchievementTemplates(engine::TemplateLibrary& templates);

// "panel_Achievement", inactive: the page with `Achievements` over `goals`,
// a vertical scroll list of rows and its Back button.
engine::GameObject& BuildAchievementsPage(engine::GameObject& canvas,
                                          const std::vector<vornhold::Achievement>& goals);

}  // namespace content
