/*
 * Keeps the page number within range and shows that page's objects while hiding the others'. Turn
 * serves the buttons; Update catches a `page` set from outside by comparing it with the page last
 * shown.
 */
#include "content/GalleryBook.h"

#include "engine/inspect/Inspector.h"

namespace content {

void GalleryBook::Turn(int32_t by) {
  const auto count = static_cast<int32_t>(pages.size());
  if (count == 0) return;
  // C++ keeps the sign in a remainder, so the count is added before the second modulo: from page 0
  // of 5, turning by -1 gives (-1 + 5) % 5 = 4, the last page.
  page = ((page + by) % count + count) % count;
  Show();
}

void GalleryBook::Update() {
  if (page != shown_) Show();
}

void GalleryBook::Show() {
  const auto count = static_cast<int32_t>(pages.size());
  if (count == 0) return;
  page = ((page % count) + count) % count;
  // Pages may share objects (a backdrop), so everything is hidden first.
  for (const Page& p : pages) {
    if (engine::GameObject* world = p.world.get()) world->SetActive(false);
    if (engine::GameObject* ui = p.ui.get()) ui->SetActive(false);
  }
  if (engine::GameObject* world = pages[page].world.get()) world->SetActive(true);
  if (engine::GameObject* ui = pages[page].ui.get()) ui->SetActive(true);
  if (engine::Text* text = caption.get())
    text->text =
        std::to_string(page + 1) + " / " + std::to_string(count) + "  " + pages[page].title;
  shown_ = page;
}

void GalleryBook::Inspect(engine::Inspector& in) {
  in("page", page);
}

}  // namespace content
