#pragma once

// Where the editor's bars stand, in canvas units of the 720-row screen. The
// field is fitted between them.
namespace content::editorlayout {

inline constexpr float kTopBar = 92;
inline constexpr float kStatus = 38;  // the status line under the top bar
inline constexpr float kBottomBar = 92;
inline constexpr float kStrip = 84;  // the chosen tool's row above the bottom bar
inline constexpr float kTopReserve = kTopBar + kStatus;
inline constexpr float kBottomReserve = kBottomBar + kStrip;

// The part of the field the editor keeps in view: the ground of the widest
// screen but a sliver, and the height of the most a screen shows.
inline constexpr float kViewHalfWidth = 11;
inline constexpr float kViewHalfHeight = 5.3f;

}  // namespace content::editorlayout
