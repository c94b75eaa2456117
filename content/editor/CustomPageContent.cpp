/*
 * Builds the map's custom button and the page behind it, and wires them in two steps.
 * BuildCustomPage makes the popup, puts the page component on its root, fills in its references
 * and adds an opener to the map that shares the same session. ConnectCustomPage must follow once
 * the loadout exists: it completes the page's references and makes the campaign level buttons undo
 * what a custom game left in the loadout and the session.
 */
#include "content/editor/CustomPageContent.h"

#include "content/FlowContent.h"
#include "content/LevelHud.h"
#include "content/UiFactory.h"
#include "content/editor/CustomLevelsPage.h"
#include "content/editor/CustomPageOpener.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorUi.h"
#include "content/editor/EditorWords.h"
#include "core/SoundManager.h"
#include "frontend/SelectLevel.h"
#include "towers/PickGun.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBox{1040, 640};
constexpr Vec2 kView{980, 410};
constexpr float kViewRim = 8;

}  // namespace

CustomLevelsPage& BuildCustomPage(GameObject& map, vornhold::SelectLevel& select,
                                  std::shared_ptr<CustomSession> session, const GameData& data) {
  // A little narrower than its neighbours, so that the heading keeps its size on a 4:3 screen.
  engine::Button& open = IconButton(map, "btn_Custom", "ui/button", "ui/custom",
                                    {{1, 1}, {1, 1}, {-210, -16}, {84, 88}});
  open.gameObject().SetTag(kHudTag);

  const Popup popup = BuildPopup(map, "panel_Custom", kBox, words::kCustomTitle);
  auto& page = popup.root->AddComponent<CustomLevelsPage>();
  page.session = session;
  page.data = &data;
  page.page = popup.root;
  page.content = &editorui::ScrollList(*popup.box, {0, 10}, kView, kViewRim);
  page.text_Info =
      &ui::Label(*popup.box, "text_Info", {}, 19, {{0.5f, 0}, {0.5f, 0}, {128, 52}, {750, 64}},
                 engine::Text::Alignment::MiddleLeft);
  page.btn_New = &ui::TextButton(*popup.box, "btn_New", "ui/button/green", words::kNewLevel, 28,
                                 {{0, 0}, {0, 0}, {30, 26}, {220, 84}});
  page.btn_Close = &IconButton(*popup.box, "btn_Close", "ui/button/red", "ui/close",
                               {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
  // Activating the root is enough to fill the list, as the page refreshes itself when enabled.
  open.onClick.AddListener([root = popup.root->ref()] {
    if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
      sound->ButtonOnclick();
    if (root) root->SetActive(true);
  });
  // The chooser may not exist yet at this point; ConnectCustomPage takes it again if this is still
  // empty.
  page.gradeChooser = select.panelStart;
  auto& opener = map.AddComponent<CustomPageOpener>();
  // The last use of session, so it is moved; the page took its copy above.
  opener.session = std::move(session);
  opener.page = popup.root;
  return page;
}

void ConnectCustomPage(CustomLevelsPage& page, vornhold::SelectLevel& select,
                       vornhold::PickGun& loadout) {
  page.loadout = &loadout;
  if (!page.gradeChooser) page.gradeChooser = select.panelStart;
  // The path has to match the chooser's own tree. Without such a child replays stays empty, and
  // its users test for that.
  if (GameObject* chooser = page.gradeChooser.get())
    page.replays = chooser->FindChild("Fit/Box/btn_Replays");
  // A level of the map is a campaign level: its loadout plays it, not the last custom one, and
  // its replays are offered.
  for (const engine::Ref<engine::Button>& button : select.btn_Level) {
    if (!button) continue;
    // Session and replays are copied into the listener now, so both must be set on the page before
    // this loop. Buttons added to btn_Level later get no such listener.
    button->onClick.AddListener([pick = engine::Ref<vornhold::PickGun>(&loadout),
                                 session = page.session, replays = page.replays] {
      if (pick) pick->levelScene.clear();
      if (GameObject* r = replays.get()) r->SetActive(true);
      if (session) {
        session->play.reset();
        session->backToCustomPage = false;
      }
    });
  }
}

}  // namespace content
