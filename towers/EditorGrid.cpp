#include "towers/EditorGrid.h"

#include <cmath>

#include "engine/inspect/Inspector.h"

namespace vornhold {

void EditorGrid::Update() {
  // Halves go to the even neighbour (banker's rounding), as the default
  // rounding mode does.
  const engine::Vec3 p = transform().position();
  x = std::nearbyint(p.x / cell_size) * cell_size;
  y = std::nearbyint(p.y / cell_size) * cell_size;
  z = p.z;
  transform().SetPosition({x, y, z});
}

void EditorGrid::Inspect(engine::Inspector& in) {
  in("cell_size", cell_size);
  in("x", x);
  in("y", y);
  in("z", z);
}

}  // namespace vornhold
