#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/locale/Message.h"

namespace vornhold {

// A level the game was closed or killed in, which the title offers to continue.
struct UnfinishedLevel {
  int32_t level = 0;  // from 1
  int32_t grade = 0;
};

// A finished level kept to be watched again.
struct ReplayCard {
  std::string id;  // what Watch takes
  int32_t level = 0, grade = 0;
  bool won = false;
  int32_t score = 0;
  std::string date;  // "2026-05-12 15:30", when the level began
};

// What the title and the level map offer of the levels played before: continuing the one left
// unfinished, and watching finished ones again. The application provides it (it keeps the files
// and runs the replays); a screen reaches it through engine().service<LevelRecords>() and finds
// none in runs that keep no records.
class LevelRecords {
 public:
  virtual ~LevelRecords() = default;

  virtual std::optional<UnfinishedLevel> Unfinished() const = 0;
  // Why a level left unfinished cannot be continued (it was played by another version of the
  // game, say), for the title to show; empty when there is nothing to tell.
  virtual engine::Message notice() const = 0;
  // From the next tick: the level is played again up to where it was left, out of sight, and
  // the player goes on from there. Returns why it cannot be (then it is kept aside and no longer
  // offered), or empty.
  virtual engine::Message Continue() = 0;
  virtual void Discard() = 0;

  // The replays kept of a level, the newest first.
  virtual std::vector<ReplayCard> Replays(int32_t level) const = 0;
  // From the next tick the replay plays; the map comes back when it ends or is left. Returns why
  // it cannot be played, or empty.
  virtual engine::Message Watch(const std::string& id) = 0;

  // The replay being watched, as its controls show it and steer it.
  struct Viewing {
    bool active = false;
    int32_t level = 0, grade = 0;
    int32_t speed = 1;  // 1, 2 or 4 times as fast as it was played
    bool paused = false;
    bool over = false;  // it has played to its end
  };
  virtual Viewing viewing() const = 0;
  virtual void SetSpeed(int32_t speed) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void StopWatching() = 0;
};

}  // namespace vornhold
