#pragma once

namespace engine {
class Engine;
}

namespace content {

// The scene "Gallery": every sprite, effect, widget and animation on a few
// pages, for reviewing the look. Loaded by name (`scene Gallery`, or
// `vornhold --gallery`); pages turn with its Prev/Next buttons or
// `set GalleryBook.page N`.
void RegisterGallery(engine::Engine& engine);

// The road the gallery's battlefield is painted with, in world units.
inline constexpr float kGalleryRoad[][2] = {
    {-9.5f, 0.1f}, {3.5f, 0.1f}, {5.6f, -1.1f}, {7.4f, -2.4f}};

}  // namespace content
