/*
 * Turns the level files found on disk into a list of rows and passes the chosen one on through the
 * shared session. Each refresh drops the old rows, scans the folders anew and builds one row per
 * file; a row's buttons carry just its index, which Play and Edit look up in files_. Play leaves a
 * copy of the level in session->play and pops up the grade chooser, while Edit and NewLevel put a
 * document in session->editing before they start the change to the editor scene. The page needs
 * session and data set before it is enabled, or that refresh leaves the list empty.
 */
#include "content/editor/CustomLevelsPage.h"

#include "content/FlowContent.h"
#include "content/GameData.h"
#include "content/UiFactory.h"
#include "content/editor/CustomLevelScene.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorScene.h"
#include "content/editor/EditorWords.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/GateTransition.h"
#include "flow/PopIn.h"
#include "frontend/ColumnLayout.h"
#include "frontend/SelectLevel.h"
#include "towers/PickGun.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr float kRowHeight = 104;

void Click() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
}

// A long path keeps its end, where the folder's own name is.
std::string ShortPath(const std::string& path) {
  // Counted in bytes, not characters, and without the dots: a shortened path is at most 39 bytes
  // long.
  constexpr size_t kShown = 36;
  if (path.size() <= kShown) return path;
  // A 50-byte path starts at byte 14, so its last 36 bytes stay. The loop then steps over UTF-8
  // continuation bytes (10xxxxxx), so the cut never begins inside a character; the result may be a
  // few bytes shorter for it.
  size_t from = path.size() - kShown;
  while (from < path.size() && (static_cast<unsigned char>(path[from]) & 0xC0) == 0x80) ++from;
  std::string shown = "...";
  shown.append(path, from, std::string::npos);
  return shown;
}

}  // namespace

// The listeners hold a Ref and test it, so a click that comes after the page is gone does nothing.
void CustomLevelsPage::Start() {
  const engine::Ref<CustomLevelsPage> self(this);
  if (btn_New)
    btn_New->onClick.AddListener([self] {
      if (self) self->NewLevel();
    });
  if (btn_Close)
    btn_Close->onClick.AddListener([self] {
      if (self) self->Close();
    });
}

void CustomLevelsPage::OnEnable() {
  Refresh();
}

void CustomLevelsPage::Refresh() {
  // The old rows go at the end of the frame; out of the list's way at once.
  if (GameObject* list = content.get())
    for (const auto& child : list->children()) {
      // The new rows are built under the same parent later in this call, so old and new are its
      // children together until the frame ends.
      child->SetActive(false);
      engine().Destroy(*child);
    }
  // These four lists and files_ are emptied together because one index names the same file in all
  // of them. It happens before the early return, so a page without a session keeps no entries for
  // rows that are going.
  btn_Play.clear();
  btn_Edit.clear();
  text_Error.clear();
  text_Author.clear();
  files_.clear();
  if (!session || !data) return;
  const CustomLevelFolders::Listing listing = session->folders.Scan(data->enemies);
  files_ = listing.files;
  // Row gets a reference into files_, so it must not change that vector.
  for (size_t i = 0; i < files_.size(); ++i) Row(i, files_[i]);
  // Every row is created at the same zero offset, so the column can set them out only once the
  // last one exists.
  if (GameObject* list = content.get())
    if (auto* column = list->GetComponent<vornhold::ColumnLayout>()) column->Arrange();
  // The missing own folder is told first, even when folders from the command line did give files.
  engine::Message info;
  if (session->folders.own().empty()) {
    info = words::kNoFolder;
  } else if (files_.empty()) {
    info = words::NoLevelsYet(ShortPath(session->folders.own().string()));
  } else {
    info = words::YourFolder(ShortPath(session->folders.own().string()));
  }
  if (listing.left > 0)
    info = engine::Compose("{0} {1}", info,
                           words::FilesLeft(listing.left, CustomLevelFolders::kMaxFiles));
  if (text_Info) text_Info->Say(info);
  // A new level needs a place in the player's own folder. NewLevel tests the same condition again
  // for callers other than the button.
  if (btn_New) btn_New->interactable = !session->folders.own().empty();
}

// Builds the row of files_[index] and adds exactly one entry to each of the four lists, an empty
// one where the row has no such control. Both ways out of the method must keep to that.
void CustomLevelsPage::Row(size_t index, const CustomLevelFile& file) {
  GameObject* list = content.get();
  if (!list) return;
  const float width = list->rectTransform() ? list->rectTransform()->sizeDelta.x : 900;
  GameObject& row = ui::Node(*list, "Row", {{0.5f, 1}, {0.5f, 1}, {}, {width - 16, kRowHeight}});
  engine::Image& back =
      ui::Picture(row, "Back", "ui/panel/dark", {kCentre, kCentre, {}, {width - 16, kRowHeight}});
  back.type = engine::Image::Type::Sliced;
  back.preserveAspect = false;
  back.raycastTarget = false;
  if (!file.level) {
    // The loader's own words, naming the file, the field and what was expected.
    engine::Text& error = ui::Label(row, "Error", engine::Message::Name(file.error), 22,
                                    {kLeft, kLeft, {20, 0}, {width - 56, kRowHeight - 12}},
                                    engine::Text::Alignment::MiddleLeft);
    error.color = {1.0f, 0.62f, 0.55f, 1};
    text_Error.emplace_back(&error);
    // Empty entries keep the lists in step: if the second of three files is refused, btn_Play[1]
    // is empty and btn_Play[2] still belongs to the third.
    text_Author.emplace_back();
    btn_Play.emplace_back();
    btn_Edit.emplace_back();
    return;
  }
  const LevelData& level = *file.level;
  engine::Text& name =
      ui::Label(row, "Name", engine::Message::Name(level.name), 32,
                {kLeft, kLeft, {20, 18}, {430, 44}}, engine::Text::Alignment::MiddleLeft);
  name.color = ui::kGold;
  name.shrinkToFit = true;
  // Built outwards from the file's name: the author goes in front when there is one, the note for
  // a file from another folder goes last.
  engine::Message by = engine::Message::Name(file.label);
  if (!level.author.empty()) by = engine::Compose("{0}  {1}", words::By(level.author), by);
  if (!file.ownFolder) by = engine::Compose("{0}  {1}", by, words::kElsewhere);
  engine::Text& author = ui::Label(row, "Author", by, 20, {kLeft, kLeft, {20, -20}, {430, 30}},
                                   engine::Text::Alignment::MiddleLeft);
  author.shrinkToFit = true;
  text_Author.emplace_back(&author);
  const engine::ProgressStore& store = engine().store();
  // The keys come from the hash of the bytes, so a file whose contents change is looked up under
  // another key. With 2 stars, s = 0 and 1 get the full picture and s = 2 the empty one.
  const int32_t stars = store.GetInt(vornhold::keys::CustomStarsKey(file.hash));
  for (int s = 0; s < 3; ++s)
    ui::Picture(row, "Star" + std::to_string(s + 1), s < stars ? "ui/star" : "ui/star/empty",
                {kLeft, kCentre, {480.0f + 40.0f * static_cast<float>(s), 16}, {36, 36}});
  // A best score of zero or less leaves the label blank.
  const int32_t best = store.GetInt(vornhold::keys::CustomBestKey(file.hash));
  ui::Label(row, "Best", best > 0 ? words::Best(best) : engine::Message(), 20,
            {kLeft, kLeft, {462, -22}, {160, 30}}, engine::Text::Alignment::MiddleLeft);
  engine::Button& play = ui::TextButton(row, "btn_Play", "ui/button/green", words::kPlay, 30,
                                        {kRight, kRight, {-160, 0}, {150, 76}});
  engine::Button& edit = ui::TextButton(row, "btn_Edit", "ui/button", words::kEdit, 28,
                                        {kRight, kRight, {-14, 0}, {134, 76}});
  const engine::Ref<CustomLevelsPage> self(this);
  // The index is captured, not the file: a refresh replaces files_, and a reference into it would
  // dangle.
  play.onClick.AddListener([self, index] {
    if (self) self->Play(index);
  });
  edit.onClick.AddListener([self, index] {
    if (self) self->Edit(index);
  });
  btn_Play.emplace_back(&play);
  btn_Edit.emplace_back(&edit);
  text_Error.emplace_back();
}

void CustomLevelsPage::Play(size_t index) {
  if (index >= files_.size() || !files_[index].level || !session) return;
  Click();
  // The session gets its own copy of the level, which lasts when the page and its list are gone.
  // The last value is trial: this is a real game, kept under the file's hash.
  session->play = CustomSession::Play{*files_[index].level, files_[index].hash, false};
  // Back from the level, the map opens this page again.
  session->backToCustomPage = true;
  // This stays set until a campaign level's button clears it; the same listener in
  // ConnectCustomPage shows the replays button again.
  if (vornhold::PickGun* pick = loadout.get()) pick->levelScene = kCustomLevelScene;
  if (GameObject* button = replays.get()) button->SetActive(false);
  if (GameObject* chooser = gradeChooser.get())
    vornhold::PopIn(*chooser, vornhold::SelectLevel::kChooserPopSeconds,
                    vornhold::SelectLevel::kChooserPopScale);
}

void CustomLevelsPage::Edit(size_t index) {
  if (index >= files_.size() || !files_[index].level || !session) return;
  Click();
  // Assigning here frees whatever document the session still held.
  session->editing = std::make_unique<EditorDocument>(EditorDocument::Open(files_[index]));
  StartCoroutine(OpenEditor());
}

void CustomLevelsPage::NewLevel() {
  if (!session || session->folders.own().empty()) return;
  Click();
  session->editing =
      std::make_unique<EditorDocument>(EditorDocument::New(session->folders.FreshFile()));
  StartCoroutine(OpenEditor());
}

engine::Routine CustomLevelsPage::OpenEditor() {
  return vornhold::GateTransition(engine(), vornhold::SceneTarget::Named(kEditorScene));
}

// The page is hidden, not destroyed, and showing it again builds the list afresh.
void CustomLevelsPage::Close() {
  Click();
  if (GameObject* p = page.get()) p->SetActive(false);
}

void CustomLevelsPage::Inspect(engine::Inspector& in) {
  in("page", page);
  in("content", content);
  in("text_Info", text_Info);
  in("btn_New", btn_New);
  in("btn_Close", btn_Close);
  in("gradeChooser", gradeChooser);
  in("loadout", loadout);
  in("replays", replays);
  in("btn_Play", btn_Play);
  in("btn_Edit", btn_Edit);
  in("text_Error", text_Error);
  in("text_Author", text_Author);
  in.ReadOnly("files", static_cast<int>(files_.size()));
}

}  // namespace content
