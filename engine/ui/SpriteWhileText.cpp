/*
 * Swaps an image's sprite when a label starts to match and puts the old one back when it stops.
 */
#include "engine/ui/SpriteWhileText.h"

#include "engine/inspect/Inspector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void SpriteWhileText::Update() {
  Image* image = target.get();
  if (!image) return;
  const bool match = watched && watched->Says(text);
  if (match && !swapped_) {
    // Saved only on the change to a match, so the replacement is not recorded as the image's own.
    own_ = image->sprite;
    image->sprite = sprite;
    swapped_ = true;
  } else if (!match && swapped_) {
    image->sprite = own_;
    swapped_ = false;
  }
}

void SpriteWhileText::Inspect(Inspector& in) {
  in("watched", watched);
  in("target", target);
  in("text", text);
  in("sprite", sprite);
}

}  // namespace engine
