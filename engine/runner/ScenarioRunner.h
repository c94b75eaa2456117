#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/math/Vec.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// Raised by a command; the runner prints it with the script's line and exits
// with `exitCode` (1 a failed expectation or interaction, 2 a bad script).
struct ScriptError : std::runtime_error {
  ScriptError(int code, const std::string& message) : std::runtime_error(message), exitCode(code) {}
  int exitCode;
};

// Drives whole flows from a plain-text script, one command a line. Objects
// are addressed as `Component.field[i]` (first such component in the loaded
// scenes) or by object path `/Root/Child`. Later subsystems add their own
// commands (ads, net, ...) and dump sections.
class ScenarioRunner {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<void(const Args& args)>;

  ScenarioRunner(Engine& engine, std::ostream& out, std::ostream& err);

  void AddCommand(std::string name, Command command);
  // A named block of the `dump` output (platform calls, ...).
  void AddDumpSection(std::string name, std::function<nlohmann::json()> section);

  // Scripts are read like data files: far above any real one (the longest is a few kilobytes, a
  // line a few hundred bytes), so a device, a FIFO or a runaway file cannot take the memory.
  static constexpr size_t kMaxScriptBytes = 1 << 20;
  static constexpr size_t kMaxLineBytes = 64 << 10;
  // A day of game time: far above any scenario. `wait` and `frames` both stop there.
  static constexpr double kMaxWaitSeconds = 86400;

  // Returns the exit code: 0 when every line passed. The file must be a regular file of at most
  // kMaxScriptBytes, and no line of a script may be longer than kMaxLineBytes (exit 2).
  int RunFile(const std::filesystem::path& script);
  int RunText(std::string_view text, std::string_view scriptName);

  // --- for commands ---------------------------------------------------------
  [[noreturn]] static void Fail(const std::string& message) { throw ScriptError(1, message); }
  [[noreturn]] static void Usage(const std::string& message) { throw ScriptError(2, message); }
  Engine& engine() { return *engine_; }
  std::ostream& out() { return *out_; }
  // An object by path or by `Component.field` holding an object reference.
  GameObject& ResolveObject(std::string_view target);
  // Runs `action` on the value at `Component.field[...]`.
  void ResolveValue(std::string_view target, const std::function<void(const Leaf&)>& action,
                    bool* writable = nullptr);
  // Where a pointer must go to touch the object: its UI rectangle's centre, or
  // its world position seen through the main camera.
  Vec2 PointerPositionOf(GameObject& object, std::string_view target);
  // A target written "@X,Y" is a point of the world (X and Y in world units)
  // seen through the main camera: the screen point there, or nothing for any
  // other target. Whatever the pointer finds at that point takes the press.
  std::optional<Vec2> WorldPoint(std::string_view target);
  void RunTicks(int ticks);
  nlohmann::json Dump();
  // Fails unless a player's touch at that screen point reaches the object.
  void CheckReachable(GameObject& object, Vec2 screen, std::string_view target);

  static Args Tokenize(std::string_view line);

 private:
  void RegisterBuiltins();
  void Execute(const Args& args);
  Component& ResolveComponent(std::string_view typeName, std::string_view target);
  void Compare(std::string_view what, const nlohmann::json& actual, std::string_view op,
               const std::string& expected);

  Engine* engine_;
  std::ostream* out_;
  std::ostream* err_;
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> dumpSections_;
};

}  // namespace engine
