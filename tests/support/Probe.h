/*
 * Gives engine tests a component that writes down the calls it receives and can run test code
 * inside two of them. Several probes can share one log owned by the test, so their entries stand
 * in the order the engine made the calls. Inspect exposes a few plain values for tests of the
 * inspector.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"

namespace testing_support {

// Records every hook it receives into a shared log as "<label>.<Hook>", so a
// test can assert the exact order the engine calls things in.
class Probe : public engine::Component {
  VH_COMPONENT(Probe)
 public:
  // Keeps the log's address, so the log must outlive the probe, including its last OnDestroy
  // entry.
  Probe(std::vector<std::string>& log, std::string label) : log_(&log), label_(std::move(label)) {}

  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onStart;
  int updates = 0;
  int value = 0;
  std::vector<int> numbers{1, 2, 3};

  void Inspect(engine::Inspector& in) override {
    in("updates", updates);
    in("value", value);
    in("numbers", numbers);
  }

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override {
    Log("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    ++updates;
    // Counted and logged before the callback runs, so the callback sees the new count and what it
    // triggers is logged after this entry.
    Log("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    // A probe labelled "a" touched by an object "Rock" logs "a.Enter:Rock".
    Log("Enter:" + other.gameObject().name());
  }
  void OnTriggerExit2D(engine::Collider2D& other) override {
    Log("Exit:" + other.gameObject().name());
  }

 public:
  void Log(const std::string& what) { log_->push_back(label_ + "." + what); }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

}  // namespace testing_support
