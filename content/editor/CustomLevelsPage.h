#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/editor/CustomLevels.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {
class PickGun;
}

namespace content {

struct CustomSession;
struct GameData;

// The Custom page of the level map: every level file of the player's folder
// (and of the folders named on the command line), read each time the page
// opens. A level shows its name, its author, its stars and best score (kept
// by the file's hash) and PLAY and EDIT; a file the loader refuses shows its
// message in its row instead, and nothing else is touched. NEW LEVEL opens
// the editor on a fresh file.
class CustomLevelsPage : public engine::Component {
  VH_COMPONENT(CustomLevelsPage)
 public:
  std::shared_ptr<CustomSession> session;
  const GameData* data = nullptr;
  engine::Ref<engine::GameObject> page;
  engine::Ref<engine::GameObject> content;  // the list's rows go here
  engine::Ref<engine::Text> text_Info;      // the folder, or why the list is empty
  engine::Ref<engine::Button> btn_New;
  engine::Ref<engine::Button> btn_Close;
  // Where PLAY leads: the map's grade chooser, then the loadout.
  engine::Ref<engine::GameObject> gradeChooser;
  engine::Ref<vornhold::PickGun> loadout;
  // The chooser's REPLAYS: a player's level is not recorded, so it has none
  // to offer while the chooser is open for one.
  engine::Ref<engine::GameObject> replays;
  // The rows' buttons as the page last built them, in the list's order;
  // a refused file has none.
  std::vector<engine::Ref<engine::Button>> btn_Play, btn_Edit;
  std::vector<engine::Ref<engine::Text>> text_Error, text_Author;

  void Refresh();
  void Play(size_t file);
  void Edit(size_t file);
  void NewLevel();
  void Close();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Row(size_t index, const CustomLevelFile& file);
  engine::Routine OpenEditor();

  std::vector<CustomLevelFile> files_;
};

}  // namespace content
