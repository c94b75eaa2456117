// Runs before the game's main(): the player's files in the browser's storage.
//
// The game writes its progress, log and leaderboards under $HOME/.local/share/vornhold as on the
// desktop. That folder is an IndexedDB file system (IDBFS): it is read back before main() starts,
// and copied out whenever the game has put a file in place (every save point) and when the page
// is hidden or left. Settings and the cache stay in memory.
Module.vhDataHome = "/home/web_user/.local/share";
Module.vhStorage = {syncing: false, again: false, synced: 0, failed: 0};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree(Module.vhDataHome);
  FS.mount(IDBFS, {}, Module.vhDataHome);
  addRunDependency("vornhold-storage");
  FS.syncfs(true, function (error) {
    if (error) console.error("storage: the saved game could not be read: " + error);
    else console.log("storage: loaded");
    removeRunDependency("vornhold-storage");
  });
});

// One copy at a time; a request while one runs is served once it ends.
Module.vhSyncStorage = function () {
  var storage = Module.vhStorage;
  if (storage.syncing) {
    storage.again = true;
    return;
  }
  storage.syncing = true;
  FS.syncfs(false, function (error) {
    storage.syncing = false;
    if (error) {
      storage.failed++;
      console.error("storage: the game could not be saved in the browser: " + error);
    } else {
      storage.synced++;
      console.log("storage: saved (" + storage.synced + ")");
    }
    if (storage.again) {
      storage.again = false;
      Module.vhSyncStorage();
    }
  });
};

(function () {
  function hidden() {
    if (Module.calledRun && Module._vh_page_hidden) Module._vh_page_hidden();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") hidden();
  });
  window.addEventListener("pagehide", hidden);
})();
