#pragma once

namespace engine {
class Scene;
}

namespace content {

// "GameMenu", build index 0: for now the frame, the sound service and the
// level state in its menu role (map music, first-run values, achievement
// badge "RedCircle" with its count "Text_Achi"). The title screen and level
// map are added here by the front end.
void BuildMenuScene(engine::Scene& scene);

}  // namespace content
