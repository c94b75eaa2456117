#pragma once

#include "towers/TowerCatalog.h"

namespace engine {
class Engine;
}

namespace content {

// Names of the templates that are not named after a catalogue entry.
inline constexpr const char* kRangeIndicator = "RangeIndicator";
inline constexpr const char* kBulletImpact = "BulletImpact";
inline constexpr const char* kCanonBlast = "CanonBlast";

// The drag copy of the palette entry of tower kind 1..10.
std::string DragCopyName(int kind);

// Registers the tower, projectile and effect templates built from the
// catalogue, and the catalogue itself as an engine service, so the build
// logic can read a template's price. `catalog` must outlive the engine.
void RegisterTowerTemplates(engine::Engine& engine, vornhold::TowerCatalog& catalog);

}  // namespace content
