#pragma once

namespace engine {
class GameObject;
}

namespace content {

class LevelEditor;
struct EditorButtons;
struct GameData;

// The editor's panels, each opened by its button of the bars: the waves, the
// level's own numbers and the verdict; and its two questions, whether to
// leave with changes unsaved and at which grade to try the level.
void BuildEditorPanels(engine::GameObject& canvas, LevelEditor& editor, const GameData& data,
                       const EditorButtons& buttons);

}  // namespace content
