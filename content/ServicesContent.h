#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace vornhold {
class LeaderboardController;
class ShareScreenShot;
}  // namespace vornhold

namespace content {

// Puts the application-wide service objects "VideoAdManager",
// "BannerAdController", "DataManager" and "TimeManager" into a scene being
// built, with their identifiers and the time server's address from the
// settings. Every scene builder calls it, so whichever
// scene a run starts in creates the one instance of each; in later scenes the
// copies destroy themselves.
void AddServiceObjects(engine::Scene& scene);

// Adds the leaderboard controller to an object of the menu, with the board
// identifiers from the settings.
vornhold::LeaderboardController& AddLeaderboardController(engine::GameObject& object);

// Adds the screenshot share to a Share button's object, with the download
// link from the settings.
vornhold::ShareScreenShot& AddShareScreenShot(engine::GameObject& button);

}  // namespace content
