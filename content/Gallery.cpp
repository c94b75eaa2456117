/*
 * Builds the gallery scene as a set of ready-made pages and a bar to leaf through them.
 * Registration only hands the engine a build function. When it runs, camera and canvas come first,
 * then the world pages, then each page's UI as its entry is listed. The pairs go to one
 * GalleryBook, which the Prev and Next buttons turn.
 */
#include "content/Gallery.h"

#include "content/GalleryBook.h"
#include "content/GalleryKit.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace content {

namespace {

void BuildGallery(engine::Scene& scene) {
  gallery::Kit kit(scene);
  engine::GameObject& camera = kit.Object("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().backgroundColor = {0.30f, 0.52f, 0.27f, 1};

  engine::GameObject& canvasObject = kit.Object("Canvas");
  canvasObject.AddRectTransform();
  canvasObject.AddComponent<engine::Canvas>();

  engine::GameObject& towers = gallery::BuildTowersPage(kit);
  engine::GameObject& battlefield = gallery::BuildBattlefieldPage(kit);
  engine::GameObject& enemies = gallery::BuildEnemiesPage(kit);
  engine::GameObject& lands = gallery::BuildLandsPage(kit);
  engine::GameObject& backdrop = kit.Object("World Backdrop");
  kit.Sprite(backdrop, "gallery/battlefield", {0, 0}, -100);

  engine::GameObject& book = kit.Object("Gallery");
  auto& pages = book.AddComponent<GalleryBook>();
  // An entry's position is its page number, and the 0, 1, 2 and 5 given to BuildWorldCaptions
  // repeat that position, so moving an entry means changing its number too. Two entries share the
  // plain backdrop because their content is all UI.
  pages.pages = {
      {"Towers: kinds 1-10, levels 1-3", towers, gallery::BuildWorldCaptions(kit, canvasObject, 0)},
      {"Battlefield", battlefield, gallery::BuildWorldCaptions(kit, canvasObject, 1)},
      {"Enemies: 8 directions", enemies, gallery::BuildWorldCaptions(kit, canvasObject, 2)},
      {"Widgets", backdrop, gallery::BuildWidgetsPage(kit, canvasObject)},
      {"Icons and the gate", backdrop, gallery::BuildIconsPage(kit, canvasObject)},
      {"Lands: castles and what stands on the ground", lands,
       gallery::BuildWorldCaptions(kit, canvasObject, 5)},
  };

  engine::GameObject& bar = kit.Box(canvasObject, "Top bar", 0, 0, 1280, 70);
  // With the right anchor at the canvas edge the width comes from the anchors, so sizeDelta's x
  // drops from 1280 to 0 and only the height of 70 remains.
  bar.rectTransform()->anchorMax = {1, 1};
  bar.rectTransform()->sizeDelta = {0, 70};
  auto& barImage = bar.AddComponent<engine::Image>();
  barImage.sprite = "ui/panel/dark";
  barImage.type = engine::Image::Type::Sliced;
  engine::GameObject& prev = kit.ButtonBox(bar, "Prev", "ui/button", "Prev", 12, 8, 150, 54);
  engine::GameObject& next = kit.ButtonBox(bar, "Next", "ui/button", "Next", 1118, 8, 150, 54);
  pages.caption = &kit.Label(bar, "", 180, 6, 920, 58, 30);
  // The callbacks hold a Ref, not the book itself, so a click does nothing once the book is gone.
  engine::Ref<GalleryBook> ref(pages);
  prev.GetComponent<engine::Button>()->onClick.AddListener([ref] {
    if (GalleryBook* b = ref.get()) b->Turn(-1);
  });
  next.GetComponent<engine::Button>()->onClick.AddListener([ref] {
    if (GalleryBook* b = ref.get()) b->Turn(1);
  });
}

}  // namespace

void RegisterGallery(engine::Engine& engine) {
  engine.sceneManager().AddNamed("Gallery", BuildGallery);
}

}  // namespace content
