#include <string>
#include <vector>

#include "content/GalleryKit.h"
#include "content/art/Land.h"

namespace content::gallery {

// The castle of each land and the gate of the last level in a row, and under
// them everything that stands on the lands' grounds, land by land.
engine::GameObject& BuildLandsPage(Kit& kit) {
  engine::GameObject& root = kit.Object("World Lands");
  kit.Sprite(root, "gallery/battlefield", {0, 0}, -100);
  std::vector<std::string> castles;
  for (Land land : kLands) castles.push_back(CastleSprite(land));
  castles.push_back("base/gate");
  for (size_t i = 0; i < castles.size(); ++i)
    kit.Sprite(root, castles[i], {-7.3f + static_cast<float>(i) * 2.92f, 1.9f}, 3);
  const std::vector<std::vector<std::string>> rows = {
      {"deco/tree/0", "deco/tree/1", "deco/tree/2", "deco/tree/3", "deco/rock/0", "deco/rock/1",
       "deco/rock/2", "deco/bush/0", "deco/bush/1", "deco/bush/2", "deco/windmill",
       "deco/willow/0"},
      {"deco/willow/1", "deco/reeds/0", "deco/reeds/1", "deco/mill", "deco/autumn/0",
       "deco/autumn/1", "deco/autumn/2", "deco/autumn/3", "deco/stump", "deco/log", "deco/pine/0",
       "deco/pine/1"},
      {"deco/pine/2", "deco/snowrock/0", "deco/snowrock/1", "deco/snowman", "deco/deadtree/0",
       "deco/deadtree/1", "deco/ruin/0", "deco/ruin/1", "deco/brazier", "deco/stakes",
       "deco/banner"},
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t i = 0; i < rows[r].size(); ++i)
      kit.Sprite(root, rows[r][i],
                 {-8.0f + static_cast<float>(i) * 1.45f, -0.7f - static_cast<float>(r) * 1.5f}, 2);
  return root;
}

}  // namespace content::gallery
