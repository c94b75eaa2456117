#include "engine/locale/Catalogue.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Text.h"

namespace engine {

void Engine::SetCatalogue(std::shared_ptr<const Catalogue> catalogue) {
  catalogue_ = catalogue ? std::move(catalogue) : std::make_shared<const Catalogue>();
  // Hidden labels too: a page opened later shows the new language at once.
  auto it = byType_.find(Text::kTypeName);
  if (it == byType_.end()) return;
  for (Component* c : it->second.items())
    if (c && !c->gameObject().pendingDestroy()) static_cast<Text*>(c)->Relabel();
}

}  // namespace engine
