#pragma once

#include "content/art/Land.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content {

class LevelEditor;

// The editor's bars: along the top the way back, undo and redo, the level's
// name, TEST, VERDICT and SAVE, with a status line under them; along the
// bottom the tools (roads, spots, decorations), the bin and the WAVES and
// LEVEL panels; above it the chosen tool's row.
struct EditorButtons {
  engine::Button* waves = nullptr;
  engine::Button* level = nullptr;
  engine::Button* verdict = nullptr;
};
EditorButtons BuildEditorBars(engine::GameObject& canvas, LevelEditor& editor);

// The decorations of `land` in the palette row `content`, as entries to drag.
void FillDecorationPalette(engine::GameObject& content, LevelEditor& editor, Land land);

}  // namespace content
