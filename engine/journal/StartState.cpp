/*
 * Turns the engine's carried-over state into one JSON object and puts such an object back.
 * CaptureStart builds the object; RestoreStart and CheckStart both run ReadStart, which differs
 * between them only in its last part, so a check and a restore cannot disagree about what is
 * acceptable. ReadStart parses everything into local variables first and touches the engine after
 * the last test has passed. RestoreStore takes the store part alone, through the same ReadStore
 * and PutStore.
 */
#include "engine/journal/StartState.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/journal/JournalFormat.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreFormat.h"
#include "engine/ui/EventSystem.h"

namespace engine::journal {

namespace {

// The game runs at 0, 1 or 2 times; a clock far beyond would make a tick of countless steps.
constexpr float kMaxTimeScale = 16;

// The contains test has to come before the lookup, because operator[] on a const JSON object is
// undefined for a key that is not there. DecodeStore works on text, so the nested object is
// written out again for it.
bool ReadStore(const nlohmann::json& state, ProgressStore::EntryMap& entries, std::string& error) {
  if (!state.is_object() || !state.contains("store") || !state["store"].is_object()) {
    error = "it holds no store";
    return false;
  }
  return DecodeStore(state["store"].dump(), entries, error);
}

// Clears the store first, so that keys the captured state does not have are gone afterwards
// instead of mixing with the restored ones.
void PutStore(Engine& engine, const ProgressStore::EntryMap& entries) {
  ProgressStore& store = engine.store();
  store.DeleteAll();
  for (const auto& [key, value] : entries) store.SetValue(key, value);
}

// The type is tested first because get<double> throws on a string or null. `out` is left alone on
// failure.
bool Finite(const nlohmann::json& v, float& out) {
  if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
  out = v.get<float>();
  return true;
}

// Held keys, sticks, the mouse and the hovers; a state without them (none were) reads as none.
bool ReadInput(const nlohmann::json& state, std::vector<std::string>& held,
               std::map<std::string, float>& axes, Vec2& mouse,
               std::vector<std::pair<int, Vec2>>& hovers) {
  if (!state.contains("input")) return true;
  const nlohmann::json& input = state["input"];
  if (!input.is_object()) return false;
  if (input.contains("held")) {
    if (!input["held"].is_array()) return false;
    for (const nlohmann::json& key : input["held"]) {
      // One unknown key name refuses the whole state. Entries already pushed do no harm, since the
      // caller drops its lists when this returns false.
      if (!key.is_string() || !IsKeyName(key.get<std::string>())) return false;
      held.push_back(key.get<std::string>());
    }
  }
  if (input.contains("axes")) {
    if (!input["axes"].is_object()) return false;
    for (const auto& [name, value] : input["axes"].items()) {
      float v = 0;
      if (!journal::IsAxisName(name) || !Finite(value, v)) return false;
      axes[name] = v;
    }
  }
  if (input.contains("mouse")) {
    // The size is tested before m[0] and m[1] are read, so an array of one number is refused and
    // not read past its end.
    const nlohmann::json& m = input["mouse"];
    if (!m.is_array() || m.size() != 2 || !Finite(m[0], mouse.x) || !Finite(m[1], mouse.y))
      return false;
  }
  if (input.contains("hovers")) {
    if (!input["hovers"].is_array()) return false;
    for (const nlohmann::json& h : input["hovers"]) {
      // A hover is written as [id, x, y]: [2, 10.5, 40] reads as id 2 at (10.5, 40). The id must
      // be a JSON integer, so 2.0 is refused.
      Vec2 at{};
      if (!h.is_array() || h.size() != 3 || !h[0].is_number_integer() || !Finite(h[1], at.x) ||
          !Finite(h[2], at.y))
        return false;
      hovers.emplace_back(h[0].get<int>(), at);
    }
  }
  return true;
}

// Reads a required member: a missing one fails, as does one that is not a number. T comes from the
// field being filled, so the same test serves the float times and the frame count.
template <class T>
bool Number(const nlohmann::json& object, const char* name, T& out) {
  if (!object.contains(name) || !object[name].is_number()) return false;
  const double v = object[name].get<double>();
  if (!std::isfinite(v)) return false;
  out = object[name].get<T>();
  return true;
}

// `error` is set on each path that returns false. With `apply` off it stops just before the first
// change to the engine.
bool ReadStart(Engine& engine, const nlohmann::json& state, std::string& error, bool apply) {
  ProgressStore::EntryMap entries;
  if (!ReadStore(state, entries, error)) {
    error = "its store does not read: " + error;
    return false;
  }
  // Starts from a copy of the engine's clock, so whatever the state does not carry, stepSeconds
  // among it, keeps the engine's own value when SetClock gets the copy.
  Time time = engine.time();
  const nlohmann::json* clock = state.contains("time") ? &state["time"] : nullptr;
  float stepSeconds = 0;
  if (!clock || !clock->is_object() || !Number(*clock, "stepSeconds", stepSeconds) ||
      !Number(*clock, "time", time.time) || !Number(*clock, "deltaTime", time.deltaTime) ||
      !Number(*clock, "timeScale", time.timeScale) ||
      !Number(*clock, "unscaledTime", time.unscaledTime) ||
      !Number(*clock, "unscaledDeltaTime", time.unscaledDeltaTime) ||
      !Number(*clock, "frameCount", time.frameCount) || time.timeScale < 0 ||
      time.timeScale > kMaxTimeScale) {
    error = "its clock does not read";
    return false;
  }
  // Exact comparison works here: a float widened to the double that JSON holds narrows back to the
  // same float. The message turns steps into rates, so a step of 0.02 is reported as 50 frames a
  // second.
  if (stepSeconds != engine.time().stepSeconds) {
    error = "it was played at " + std::to_string(std::lround(1 / stepSeconds)) +
            " frames a second, this game runs at " +
            std::to_string(std::lround(1 / engine.time().stepSeconds));
    return false;
  }
  Random::State random{};
  const nlohmann::json* words = state.contains("random") ? &state["random"] : nullptr;
  // The number of words must match the generator's state exactly, since the loop below indexes the
  // array by that size.
  if (!words || !words->is_array() || words->size() != random.size()) {
    error = "its random source does not read";
    return false;
  }
  for (size_t i = 0; i < random.size(); ++i) {
    // Each word must fit 32 bits. The value is read as 64 bits first, so 4294967296 is refused
    // here and not cut down to 0 by the narrower read.
    if (!(*words)[i].is_number_unsigned() || (*words)[i].get<uint64_t>() > 0xFFFFFFFFu) {
      error = "its random source does not read";
      return false;
    }
    random[i] = (*words)[i].get<uint32_t>();
  }
  const nlohmann::json* window = state.contains("window") ? &state["window"] : nullptr;
  // Both sides must lie in 1 to 65536. They are compared as int64_t, so a number too large for int
  // is refused before the get<int> calls further down.
  if (!window || !window->is_array() || window->size() != 2 || !(*window)[0].is_number_integer() ||
      !(*window)[1].is_number_integer() || (*window)[0].get<int64_t>() < 1 ||
      (*window)[1].get<int64_t>() < 1 || (*window)[0].get<int64_t>() > 65536 ||
      (*window)[1].get<int64_t>() > 65536) {
    error = "its window size does not read";
    return false;
  }
  std::vector<std::string> held;
  std::map<std::string, float> axes;
  Vec2 mouse{};
  std::vector<std::pair<int, Vec2>> hovers;
  if (!ReadInput(state, held, axes, mouse, hovers)) {
    error = "its keys and pointers do not read";
    return false;
  }
  // Everything has been read by now, and nothing below reports failure, so the engine gets the
  // whole state or none of it.
  if (!apply) return true;
  PutStore(engine, entries);
  engine.input().SetHeldAndAxes(std::move(held), std::move(axes));
  engine.input().mousePosition = mouse;
  engine.eventSystem().RestoreHovers(hovers);
  engine.SetClock(time);
  engine.random().SetState(random);
  engine.SetWindowSize((*window)[0].get<int>(), (*window)[1].get<int>());
  return true;
}

}  // namespace

// Writes the members ReadStart looks for, in the shapes it expects: a name or type changed here
// must change there too, or captured states will be refused.
nlohmann::json CaptureStart(Engine& engine) {
  Engine& e = engine;
  std::string text, error;
  nlohmann::json store = nlohmann::json::object();
  // EncodeStore gives text; parsing it nests the store as a JSON object, which is what ReadStore
  // asks for.
  if (EncodeStore(e.store().Entries(), text, error)) store = nlohmann::json::parse(text);
  const Time& t = engine.time();
  nlohmann::json random = nlohmann::json::array();
  for (uint32_t word : e.random().state()) random.push_back(word);
  // What the key layer and the hovers work from besides each tick's own input.
  nlohmann::json hovers = nlohmann::json::array();
  // The braces make a three-element array, [id, x, y], as ReadInput takes it apart.
  for (const auto& [id, at] : e.eventSystem().hoverPositions()) hovers.push_back({id, at.x, at.y});
  const Vec2 mouse = e.input().mousePosition;
  nlohmann::json input = {{"held", e.input().heldKeys()},
                          {"axes", e.input().axes()},
                          {"mouse", {mouse.x, mouse.y}},
                          {"hovers", std::move(hovers)}};
  return {{"store", std::move(store)},
          {"time",
           {{"stepSeconds", t.stepSeconds},
            {"time", t.time},
            {"deltaTime", t.deltaTime},
            {"timeScale", t.timeScale},
            {"unscaledTime", t.unscaledTime},
            {"unscaledDeltaTime", t.unscaledDeltaTime},
            {"frameCount", t.frameCount}}},
          {"random", std::move(random)},
          {"window", {engine.windowWidth(), engine.windowHeight()}},
          {"input", std::move(input)}};
}

// Looks at nothing but "store", so a state whose clock or window would be refused by RestoreStart
// can still pass here.
bool RestoreStore(Engine& engine, const nlohmann::json& state, std::string& error) {
  ProgressStore::EntryMap entries;
  if (!ReadStore(state, entries, error)) {
    error = "its store does not read: " + error;
    return false;
  }
  PutStore(engine, entries);
  return true;
}

bool RestoreStart(Engine& engine, const nlohmann::json& state, std::string& error) {
  return ReadStart(engine, state, error, /*apply=*/true);
}

// The engine is still needed, though it is not changed: the state's step is compared with the
// engine's.
bool CheckStart(Engine& engine, const nlohmann::json& state, std::string& error) {
  return ReadStart(engine, state, error, /*apply=*/false);
}

}  // namespace engine::journal
