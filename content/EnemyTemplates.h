#pragma once

namespace engine {
class TemplateLibrary;
}

namespace content {

struct EnemyTable;

// Template names of the effects an enemy leaves behind.
inline constexpr const char* kDeathEffectTemplate = "EnemyDestroy";
inline constexpr const char* kMoneySignTemplate = "MONEYBonus";
inline constexpr const char* kStrikeEffectTemplate = "ZeusEffect";

// One template per enemy kind, named after the kind ("1Enemy"), plus the
// death effect, the money sign and the strike effect. Enemy copies start far
// below the screen: a spawned enemy is drawn for one frame where its template
// puts it, before its first step places it on its path.
void RegisterEnemyTemplates(engine::TemplateLibrary& templates, const EnemyTable& enemies);

}  // namespace content
