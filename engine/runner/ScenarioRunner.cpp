/*
 * Plays a text script against an engine, one command to a line. RunFile reads the script, RunText
 * cuts it into lines, Tokenize splits a line into words, and Execute hands them to the command
 * registered under the first word. Commands find their targets through the Resolve functions, then
 * act and run ticks, or read state and pass it to Compare. A misused command or a failed check
 * leaves through Usage or Fail as an exception, which RunText reports with the line number, so the
 * first error ends the run.
 */
#include "engine/runner/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>

#include "engine/core/JsonText.h"
#include "engine/inspect/FieldPath.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runner/InputCommands.h"
#include "engine/runner/LayoutCommands.h"
#include "engine/runner/Pointer.h"
#include "engine/runner/StepCommands.h"
#include "engine/runner/TextCommands.h"
#include "engine/store/FileIo.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A value of the dump by a dotted path with [i] for list entries
// ("platform.net.requests[1].answer"); a last "size" counts a list. Null
// when the path leads nowhere.
nlohmann::json DumpValue(const nlohmann::json& dump, std::string_view path) {
  // `at` walks down the dump without copying it, while `path` loses its front part each round.
  // "scenes[0].name" goes to the member "scenes", then to entry 0, then drops the dot and goes to
  // "name".
  const nlohmann::json* at = &dump;
  while (!path.empty()) {
    const size_t end = path.find_first_of(".[");
    const std::string_view name = path.substr(0, end);
    path = end == std::string_view::npos ? std::string_view{} : path.substr(end);
    if (!name.empty()) {
      // Tested before the member lookup, so a last "size" on an object gives its number of members
      // even if one of them has that name.
      if (name == "size" && path.empty() && (at->is_array() || at->is_object())) return at->size();
      if (!at->is_object() || !at->contains(name)) return nullptr;
      at = &(*at)[std::string(name)];
    }
    if (path.starts_with('.')) {
      path.remove_prefix(1);
    } else if (path.starts_with('[')) {
      // Without a closing bracket `digits` comes out empty and the function returns below, before
      // `close` is used to shorten the path.
      const size_t close = path.find(']');
      size_t index = 0;
      const std::string_view digits =
          path.substr(1, close == std::string_view::npos ? 0 : close - 1);
      // The whole text between the brackets must be read as a number: "1x" stops early, and "-1"
      // is not read at all because the index is unsigned.
      if (digits.empty() ||
          std::from_chars(digits.data(), digits.data() + digits.size(), index).ptr !=
              digits.data() + digits.size() ||
          !at->is_array() || index >= at->size())
        return nullptr;
      at = &(*at)[index];
      path.remove_prefix(close + 1);
      if (path.starts_with('.')) path.remove_prefix(1);
    }
  }
  return *at;
}

// A value as a message may quote it: a script line can be arbitrarily long.
std::string Quoted(std::string_view text) {
  return "'" + BoundedText(text) + "'";
}

// Whole numbers are 32-bit, like every int the game and its store hold; anything outside is
// refused rather than wrapped.
int32_t ParseInt(const std::string& text, std::string_view what) {
  // Read into 64 bits so that a value too large for 32 is still seen as it is: 3000000000 parses
  // and then fails the range test. One too large even for 64 bits comes back as an error in `ec`.
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
      v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(v);
  ScenarioRunner::Usage(std::string(what) + " must be a whole number from " +
                        std::to_string(std::numeric_limits<int32_t>::min()) + " to " +
                        std::to_string(std::numeric_limits<int32_t>::max()) + ", got " +
                        Quoted(text));
}

// Finite numbers only: NaN and infinities would poison whatever they reach.
double ParseDouble(const std::string& text, std::string_view what) {
  try {
    size_t used = 0;
    const double v = std::stod(text, &used);
    // stod stops quietly at the first character it cannot use, so "1.5x" is caught by comparing
    // lengths. It also accepts "nan" and "inf", which isfinite turns away.
    if (used == text.size() && std::isfinite(v)) return v;
  } catch (...) {
  }
  // This stays outside the try block, where catch (...) would swallow the exception it throws.
  ScenarioRunner::Usage(std::string(what) + " must be a finite number, got " + Quoted(text));
}

// A 32-bit float, as the store keeps it: a value beyond its range would turn into infinity.
float ParseFloat(const std::string& text, std::string_view what) {
  const double v = ParseDouble(text, what);
  // Tested before the cast: 1e39 is a finite double and gets through ParseDouble, but no float can
  // hold it.
  if (std::fabs(v) > std::numeric_limits<float>::max())
    ScenarioRunner::Usage(std::string(what) + " is out of range for a 32-bit float, got " +
                          Quoted(text));
  return static_cast<float>(v);
}

// Asks whether a text is a number without ending the script. `out` may be written even when the
// answer is false ("1.5x" leaves 1.5 in it), so use it after true alone. NaN and infinity count as
// numbers here, and a caller that cannot take them must test for them.
bool TryParseDouble(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && !text.empty();
  } catch (...) {
    return false;
  }
}

// The count includes the command's own name, so "frames 10" has 2.
void Arity(const ScenarioRunner::Args& args, size_t count, std::string_view usage) {
  if (args.size() != count) ScenarioRunner::Usage("usage: " + std::string(usage));
}

nlohmann::json StoreValueJson(const ProgressStore::Value& v) {
  switch (v.kind) {
    case ProgressStore::Kind::Int:
      return v.i;
    case ProgressStore::Kind::Float:
      return v.f;
    case ProgressStore::Kind::String:
      return v.s;
  }
  return nullptr;
}

// Goes down the whole tree, inactive objects included. "active" is the object's own switch, so an
// object under an inactive parent can still read true here.
nlohmann::json DumpObject(GameObject& object) {
  nlohmann::json components = nlohmann::json::array();
  for (auto& c : object.components()) {
    components.push_back({{"type", std::string(c->typeName())},
                          {"enabled", c->enabled()},
                          {"fields", DumpFields(*c)}});
  }
  nlohmann::json children = nlohmann::json::array();
  for (auto& child : object.children()) children.push_back(DumpObject(*child));
  nlohmann::json node = {{"name", object.name()},
                         {"active", object.activeSelf()},
                         {"tag", object.tag()},
                         {"components", std::move(components)}};
  if (object.rectTransform()) {
    // Where a player sees it: window pixels, origin top left.
    const ScreenRect r = WindowRectOf(object);
    node["screenRect"] = {r.x, r.y, r.width, r.height};
  }
  // An object without children has no "children" entry at all, so a dump path into it gives null
  // rather than a size of 0.
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

}  // namespace

// Keeps pointers to the engine and both streams, and the commands registered here capture `this`.
// The engine and streams must outlive the runner, and the runner must not be moved.
ScenarioRunner::ScenarioRunner(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(&engine), out_(&out), err_(&err) {
  RegisterBuiltins();
}

void ScenarioRunner::AddCommand(std::string name, Command command) {
  // A name registered again replaces the earlier command, built-in ones included.
  commands_[std::move(name)] = std::move(command);
}

void ScenarioRunner::AddDumpSection(std::string name, std::function<nlohmann::json()> section) {
  // The section is called anew for each dump, so what it captures must live as long as the runner
  // takes dumps. When two sections share a name, the later one's value stays.
  dumpSections_.emplace_back(std::move(name), std::move(section));
}

// Quotes and '#' have a meaning just at the start of a word: a#b is one word, while a #b is the
// word a and a comment. A pair of quotes with nothing between them gives an empty argument, which
// is how a script passes an empty text.
ScenarioRunner::Args ScenarioRunner::Tokenize(std::string_view line) {
  Args out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string token;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        if (ch == '\\' && i < line.size()) {
          token += line[i++];
        } else if (ch == '"') {
          closed = true;
          break;
        } else {
          token += ch;
        }
      }
      if (!closed) Usage("unterminated quote");
    } else {
      // The cast is needed because isspace is undefined for negative char values, which bytes
      // outside ASCII can be. A carriage return counts as space, so lines ending in \r\n leave
      // nothing stray behind.
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        token += line[i++];
    }
    out.push_back(std::move(token));
  }
  return out;
}

// A script that cannot be read gives exit code 2, the same as a game that throws during a command,
// and none of its lines are run.
int ScenarioRunner::RunFile(const std::filesystem::path& script) {
  std::string text;
  std::string error;
  switch (ReadWholeFile(script, text, error, kMaxScriptBytes)) {
    case ReadOutcome::Read:
      return RunText(text, script.string());
    case ReadOutcome::Missing:
      *err_ << script.string() << ": cannot read the script: there is no such file\n";
      return 2;
    case ReadOutcome::NotAFile:
      *err_ << script.string() << ": cannot read the script: it is not a regular file\n";
      return 2;
    case ReadOutcome::TooLarge:
      *err_ << script.string() << ": cannot read the script: it is larger than "
            << (kMaxScriptBytes >> 20) << " MB, the most a script may be\n";
      return 2;
    case ReadOutcome::Failed:
      *err_ << script.string() << ": cannot read the script (" << error << ")\n";
      return 2;
  }
  return 2;
}

int ScenarioRunner::RunText(std::string_view text, std::string_view scriptName) {
  int lineNumber = 0;
  size_t start = 0;
  // The "<=" lets a last line without a newline through: for "a\nb" the starts are 0 and 2, and
  // the next, 4, is past the size of 3. A text that ends in a newline gets one more, empty line,
  // which yields no words.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    try {
      // Inside the try block so that an overlong line is reported with its number like any other
      // mistake, and before Tokenize so that it is never split.
      if (line.size() > kMaxLineBytes)
        Usage("the line is " + std::to_string(line.size()) + " bytes long, more than the " +
              std::to_string(kMaxLineBytes) + " a line may be");
      Args args = Tokenize(line);
      if (!args.empty()) Execute(args);
    } catch (const ScriptError& e) {
      *err_ << scriptName << ":" << lineNumber << ": " << e.what() << "\n";
      return e.exitCode;
    } catch (const std::exception& e) {
      // Whatever the game throws out of a command ends the run here, with the line that led to
      // it, instead of aborting the process.
      *err_ << scriptName << ":" << lineNumber
            << ": the game failed: " << BoundedText(e.what(), 200) << "\n";
      return 2;
    }
    // A game that quits ends the script with code 0, and the lines after that, expectations among
    // them, are not run.
    if (engine_->quitRequested()) break;
    start = end + 1;
  }
  return 0;
}

// `args` must not be empty; RunText skips blank and comment lines before it calls this. The
// command gets the whole list, so its own arguments start at index 1.
void ScenarioRunner::Execute(const Args& args) {
  // What the last command asked to happen between ticks happens before this one looks.
  engine_->RunBetweenTicks();
  auto it = commands_.find(args[0]);
  if (it == commands_.end()) Usage("unknown command " + Quoted(args[0]));
  it->second(args);
}

void ScenarioRunner::RunTicks(int ticks) {
  // The quit request is looked at before each tick, so a long wait ends as soon as the game asks
  // to stop. A count of 0 runs nothing.
  for (int i = 0; i < ticks && !engine_->quitRequested(); ++i) engine_->Tick();
}

// --- addressing -------------------------------------------------------------

Component& ScenarioRunner::ResolveComponent(std::string_view typeName, std::string_view target) {
  // A type name leads to the one component this lookup returns; to reach a particular object among
  // several of that type, a script gives its path. Inactive ones are found too, so a closed panel
  // can be inspected, and CheckReachable decides separately whether it can be touched.
  Component* c = engine_->FindComponentByTypeName(typeName, /*includeInactive=*/true);
  if (!c)
    Usage("no component " + std::string(typeName) + " in the loaded scenes (" +
          std::string(target) + ")");
  return *c;
}

void ScenarioRunner::ResolveValue(std::string_view target,
                                  const std::function<void(const Leaf&)>& action, bool* writable) {
  // The first separator must be a dot: "Shop.items[2].price" splits into the component Shop and
  // the path items[2].price, while "Shop[2]" is refused.
  const size_t split = target.find_first_of(".[");
  if (split == std::string_view::npos || target[split] != '.')
    Usage("'" + std::string(target) + "' is not a Component.field path");
  Component& c = ResolveComponent(target.substr(0, split), target);
  auto path = ParseFieldPath(target.substr(split + 1));
  if (!path) Usage("malformed field path '" + std::string(target) + "'");
  if (!VisitField(c, *path, action, writable))
    Usage("no field '" + std::string(target.substr(split + 1)) + "' on " +
          std::string(c.typeName()));
}

// A target takes one of three forms: "/Canvas/Play" is a path in the scene, "Shop" is the object
// that carries that component, and "Shop.button" is a field that links to an object.
GameObject& ScenarioRunner::ResolveObject(std::string_view target) {
  if (target.starts_with('/')) {
    GameObject* o = engine_->FindByPath(target);
    if (!o) Usage("no object at '" + std::string(target) + "'");
    return *o;
  }
  if (target.find_first_of(".[") == std::string_view::npos)
    return ResolveComponent(target, target).gameObject();
  GameObject* found = nullptr;
  bool isObject = false;
  ResolveValue(target, [&](const Leaf& leaf) {
    if (auto* link = std::get_if<ObjectLink>(&leaf)) {
      // Kept apart from `found` because the two cases end differently: a field of another type is
      // a mistake in the script and goes to Usage, while a link that is empty now is the game's
      // state and goes to Fail.
      isObject = true;
      found = link->get ? link->get() : nullptr;
    }
  });
  if (!isObject) Usage("'" + std::string(target) + "' does not refer to an object");
  if (!found) Fail("'" + std::string(target) + "' refers to no object (it is empty or destroyed)");
  return *found;
}

Vec2 ScenarioRunner::PointerPositionOf(GameObject& object, std::string_view target) {
  // The engine:: prefix is needed, as the plain name would find this member function instead.
  const std::optional<Vec2> at = engine::PointerPositionOf(*engine_, object);
  if (!at) Fail("cannot touch '" + std::string(target) + "': there is no main camera");
  return *at;
}

// Nothing comes back for a target without '@', and callers then look it up as an object. Once
// there is an '@', a bad point ends the command rather than being tried as a name. "@3,-2.5" is x
// 3, y -2.5 in the plane z = 0.
std::optional<Vec2> ScenarioRunner::WorldPoint(std::string_view target) {
  if (!target.starts_with('@')) return std::nullopt;
  const std::string text(target.substr(1));
  const size_t comma = text.find(',');
  double x = 0, y = 0;
  // The limits are written as "not within" because TryParseDouble lets NaN through, and NaN would
  // pass a plain "greater than" test.
  if (comma == std::string::npos || !TryParseDouble(text.substr(0, comma), x) ||
      !TryParseDouble(text.substr(comma + 1), y) || !(std::fabs(x) <= 1e6) ||
      !(std::fabs(y) <= 1e6))
    Usage("a world point is written @X,Y (world units), got '" + std::string(target) + "'");
  const Camera* camera = Camera::main(*engine_);
  if (!camera) Fail("cannot touch '" + std::string(target) + "': there is no main camera");
  return camera->WorldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0});
}

// A script may only touch what a player could: the object must be shown and
// be the one the pointer reaches at that point.
void ScenarioRunner::CheckReachable(GameObject& object, Vec2 screen, std::string_view target) {
  const std::string why = WhyUnreachable(*engine_, object, screen);
  if (!why.empty()) Fail("cannot touch '" + std::string(target) + "': " + why);
}

// --- comparisons ------------------------------------------------------------

void ScenarioRunner::Compare(std::string_view what, const nlohmann::json& actual,
                             std::string_view op, const std::string& expected) {
  int order = 0;  // actual <=> expected
  bool ordered = false;
  double want = 0;
  // Numbers are compared as numbers when the expected text is one too; everything else is compared
  // as text. A string value stays text even when it looks like a number, so "10" comes before "9".
  if (actual.is_number() && TryParseDouble(expected, want)) {
    const double have = actual.get<double>();
    // Floats are compared as the 32-bit values the game stores.
    const double slack = 1e-5 * std::max(1.0, std::fabs(want));
    // The slack is 1e-5 up to an expected value of 1 and grows with it from there, to 0.002 for
    // 200. Whole numbers go the same way: 1000003 counts as equal to 1000000, whose slack is 10.
    // Within the slack "<" and ">" are both false.
    order = std::fabs(have - want) <= slack ? 0 : (have < want ? -1 : 1);
    ordered = true;
  } else {
    std::string have;
    if (actual.is_string()) {
      have = actual.get<std::string>();
    } else if (actual.is_null()) {
      have = "null";
    } else {
      have = actual.dump();
    }
    order = have == expected ? 0 : (have < expected ? -1 : 1);
    // Booleans, lists and null have no useful order, so they can be tested with == and != and
    // nothing else. The same goes for a number held against a text that is not one.
    ordered = actual.is_string();
  }
  bool ok;
  if (op == "==") {
    ok = order == 0;
  } else if (op == "!=") {
    ok = order != 0;
  } else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (!ordered) Usage(std::string(what) + " cannot be ordered");
    ok = op == "<" ? order < 0 : op == "<=" ? order <= 0 : op == ">" ? order > 0 : order >= 0;
  } else {
    Usage("unknown comparison '" + std::string(op) + "' (use == != < <= > >=)");
  }
  if (!ok)
    Fail("expected " + std::string(what) + " " + std::string(op) + " " + expected + ", actual " +
         (actual.is_string() ? actual.get<std::string>() : actual.dump()));
}

// Builds the whole state afresh on each call, every loaded scene included, so "expect dump" pays
// for all of it even when it reads a single value.
nlohmann::json ScenarioRunner::Dump() {
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : engine_->store().Entries()) store[key] = StoreValueJson(value);
  const Time& t = engine_->time();
  nlohmann::json scenes = nlohmann::json::array();
  for (Scene* scene : engine_->loadedScenes()) {
    nlohmann::json objects = nlohmann::json::array();
    for (auto& root : scene->roots()) objects.push_back(DumpObject(*root));
    scenes.push_back(
        {{"name", scene->name()}, {"buildIndex", scene->buildIndex()}, {"objects", objects}});
  }
  nlohmann::json dump = {{"store", store},
                         {"time",
                          {{"time", t.time},
                           {"unscaledTime", t.unscaledTime},
                           {"frameCount", t.frameCount},
                           {"timeScale", t.timeScale}}},
                         {"scenes", scenes}};
  nlohmann::json platform = nlohmann::json::object();
  for (auto& [name, section] : dumpSections_) platform[name] = section();
  dump["platform"] = platform;
  return dump;
}

// --- commands ---------------------------------------------------------------

void ScenarioRunner::RegisterBuiltins() {
  AddLayoutCommands(*this);
  AddInputCommands(*this);
  AddStepCommands(*this);
  AddTextCommands(*this);
  AddCommand("scene", [this](const Args& a) {
    Arity(a, 2, "scene NAME|INDEX");
    double index = 0;
    // Anything that reads as a number is taken as a build index, so a scene whose name is a number
    // is loaded by index. "1.5" gets this far and is then refused by ParseInt.
    if (TryParseDouble(a[1], index)) {
      const int i = ParseInt(a[1], "a build index");
      if (i < 0 || i >= engine_->sceneManager().sceneCountInBuildSettings())
        Usage("no scene at build index " + a[1]);
      engine_->LoadSceneNow(i);
    } else {
      if (!engine_->sceneManager().Exists(a[1])) Usage("unknown scene '" + a[1] + "'");
      engine_->LoadSceneNow(a[1]);
    }
  });
  AddCommand("frames", [this](const Args& a) {
    Arity(a, 2, "frames N");
    const int n = ParseInt(a[1], "the frame count");
    if (n < 0) Usage("the frame count cannot be negative");
    // As many as the longest wait runs.
    const double most = std::ceil(kMaxWaitSeconds / engine_->time().stepSeconds - 1e-6);
    if (n > most)
      Usage("the frame count must be at most " + std::to_string(static_cast<long long>(most)) +
            " (" + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds), got " +
            Quoted(a[1]));
    RunTicks(n);
  });
  AddCommand("wait", [this](const Args& a) {
    if (a.size() == 3 && a[1] == "until") {
      // The clock a replay restores with the level, so a script that goes on from a continued
      // level keeps in step with the run it continues.
      const double at = ParseDouble(a[2], "the time");
      const double step = engine_->time().stepSeconds;
      if (at > engine_->time().unscaledTime + kMaxWaitSeconds)
        Usage("the time must be at most a day ahead, got " + Quoted(a[2]));
      // Half a step is added so that rounding in the summed clock cannot cost an extra tick: at a
      // step of 0.02 s, a wait until 2 ends at 1.9999999 as well as at 2. A time already past runs
      // nothing.
      while (engine_->time().unscaledTime + step / 2 < at && !engine_->quitRequested())
        engine_->Tick();
      return;
    }
    Arity(a, 2, "wait SECONDS | wait until SECONDS");
    const double seconds = ParseDouble(a[1], "the wait");
    if (seconds < 0) Usage("the wait cannot be negative");
    if (seconds > kMaxWaitSeconds)
      Usage("the wait must be at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
            " seconds, got " + Quoted(a[1]));
    // Rounds up, so the wait is never cut short by part of a tick: at a step of 0.02 s, 0.05 s
    // runs 3 ticks. The 1e-6 absorbs rounding in the division.
    RunTicks(static_cast<int>(std::ceil(seconds / engine_->time().stepSeconds - 1e-6)));
  });
  // Shared by click and tap, with `world` saying which kind of object is allowed. A point written
  // as @X,Y names no object, so it is pressed without the kind or reach checks.
  auto press = [this](const std::string& target, bool world) {
    if (const std::optional<Vec2> point = WorldPoint(target)) {
      PressAt(*engine_, *point);
      return;
    }
    GameObject& object = ResolveObject(target);
    if (world && object.rectTransform()) Fail("'" + target + "' is a UI object; use click");
    if (!world && !object.rectTransform()) Fail("'" + target + "' is not a UI object; use tap");
    const Vec2 at = PointerPositionOf(object, target);
    // Checked before anything is queued, so a refused touch leaves no input behind for the game.
    CheckReachable(object, at, target);
    PressAt(*engine_, at);
  };
  AddCommand("click", [press](const Args& a) {
    Arity(a, 2, "click TARGET");
    press(a[1], false);
  });
  AddCommand("tap", [press](const Args& a) {
    Arity(a, 2, "tap TARGET");
    press(a[1], true);
  });
  AddCommand("drag", [this](const Args& a) {
    Arity(a, 3, "drag FROM TO");
    std::optional<Vec2> start = WorldPoint(a[1]);
    if (!start) {
      GameObject& from = ResolveObject(a[1]);
      start = PointerPositionOf(from, a[1]);
      // The start must be reachable, since that is where the finger goes down. The end is not
      // checked, so a drag may finish over something that covers its target.
      CheckReachable(from, *start, a[1]);
    }
    std::optional<Vec2> end = WorldPoint(a[2]);
    // Both ends are fixed before the drag begins; a target that moves while it runs is not
    // followed.
    if (!end) end = PointerPositionOf(ResolveObject(a[2]), a[2]);
    constexpr int kMoves = 8;
    // Takes 10 frames: one for the press, 8 for the moves and one for the release.
    DragBetween(*engine_, *start, *end, kMoves);
  });
  AddCommand("store", [this](const Args& a) {
    ProgressStore& store = engine_->store();
    // The script names the type because the text alone cannot tell it: 5 could be an int, a float
    // or a string.
    if (a.size() == 5 && a[1] == "set") {
      if (a[3] == "int") {
        store.SetInt(a[2], ParseInt(a[4], "the value"));
      } else if (a[3] == "float") {
        store.SetFloat(a[2], ParseFloat(a[4], "the value"));
      } else if (a[3] == "string") {
        store.SetString(a[2], a[4]);
      } else {
        Usage("store set KEY int|float|string VALUE");
      }
      return;
    }
    if (a.size() == 3 && a[1] == "get") {
      // A missing key is printed and does not fail. Values are written as JSON, so the string "5"
      // appears in quotes and the int 5 without.
      const ProgressStore::Value* v = store.Find(a[2]);
      *out_ << a[2] << " = " << (v ? StoreValueJson(*v).dump() : "(missing)") << "\n";
      return;
    }
    Usage("usage: store set KEY int|float|string VALUE | store get KEY");
  });
  AddCommand("set", [this](const Args& a) {
    Arity(a, 3, "set Component.field VALUE");
    std::string error;
    // A value the component only shows (a template by its name, a computed
    // one) would take the write and drop it; the script is told instead.
    bool writable = true;
    // The action reads `writable`, so it relies on the field visit having set that before it calls
    // back. The error is carried out of the action and reported afterwards, with the target's name
    // in front.
    ResolveValue(
        a[1],
        [&](const Leaf& leaf) {
          if (writable) error = AssignLeaf(leaf, a[2], *engine_);
        },
        &writable);
    if (!writable) Usage(a[1] + ": this field can be read but not set");
    if (!error.empty()) Usage(a[1] + ": " + error);
  });
  AddCommand("expect", [this](const Args& a) {
    if (a.size() == 5 && a[1] == "store") {
      // A missing key reads as 0 and as "", whichever the expectation asks for.
      const ProgressStore::Value* v = engine_->store().Find(a[2]);
      nlohmann::json actual;
      double want = 0;
      const bool numeric = TryParseDouble(a[4], want);
      if (!v) {
        actual = numeric ? nlohmann::json(0) : nlohmann::json("");
      } else if (numeric && v->kind == ProgressStore::Kind::String) {
        double parsed = 0;
        // A string that holds a number is compared as one when the expectation is a number: a
        // stored "12" meets >= 9, although as text it would come before "9".
        actual = TryParseDouble(v->s, parsed) ? nlohmann::json(parsed) : nlohmann::json(v->s);
      } else {
        actual = StoreValueJson(*v);
      }
      Compare("store " + a[2], actual, a[3], a[4]);
    } else if (a.size() == 5 && a[1] == "text") {
      GameObject& object = ResolveObject(a[2]);
      // The object's own text comes first, then one among its children, so a button can be named
      // for its label. A label that is inactive is read too.
      Text* text = object.GetComponent<Text>();
      if (!text) text = object.GetComponentInChildren<Text>(/*includeInactive=*/true);
      if (!text) Fail("'" + a[2] + "' has no text");
      Compare("text of " + a[2], text->text, a[3], a[4]);
    } else if (a.size() == 4 && a[1] == "active") {
      if (a[3] != "true" && a[3] != "false") Usage("expect active TARGET true|false");
      GameObject& object = ResolveObject(a[2]);
      // Takes the parents into account, unlike "active" in the dump, which is the object's own
      // switch.
      const bool active = object.activeInHierarchy();
      if (active != (a[3] == "true"))
        Fail("expected " + a[2] + " active " + a[3] + ", actual " + (active ? "true" : "false"));
    } else if (a.size() == 5 && a[1] == "field") {
      nlohmann::json actual;
      ResolveValue(a[2], [&](const Leaf& leaf) { actual = LeafToJson(leaf); });
      Compare(a[2], actual, a[3], a[4]);
    } else if (a.size() == 5 && a[1] == "dump") {
      // A path that leads nowhere compares as null, so "== null" also passes for a path with a
      // spelling mistake.
      Compare("dump " + a[2], DumpValue(Dump(), a[2]), a[3], a[4]);
    } else {
      Usage(
          "usage: expect store KEY OP VALUE | expect text TARGET OP TEXT | "
          "expect active TARGET true|false | expect field TARGET OP VALUE | "
          "expect dump PATH OP VALUE");
    }
  });
}

}  // namespace engine
