#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace content {

// Turns the pages of the gallery: exactly one page's world objects and UI
// are active. Scripts pick a page with `set GalleryBook.page N`.
class GalleryBook : public engine::Component {
  VH_COMPONENT(GalleryBook)
 public:
  struct Page {
    std::string title;
    engine::Ref<engine::GameObject> world;  // may be empty
    engine::Ref<engine::GameObject> ui;
  };

  int32_t page = 0;
  std::vector<Page> pages;
  engine::Ref<engine::Text> caption;

  void Turn(int32_t by);
  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override { Show(); }
  void Update() override;

 private:
  void Show();
  int32_t shown_ = -1;
};

}  // namespace content
