#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

// A named recipe that builds an object tree: the engine's prefab. Copies are
// named after it with "(Clone)" appended. A pooled template's copies are
// reused by the object pool instead of being destroyed.
class Template {
 public:
  using Build = std::function<void(GameObject& root)>;
  Template(std::string name, Build build, bool pooled)
      : name_(std::move(name)), build_(std::move(build)), pooled_(pooled) {}

  const std::string& name() const { return name_; }
  bool pooled() const { return pooled_; }
  void BuildInto(GameObject& root) const {
    if (build_) build_(root);
  }

 private:
  std::string name_;
  Build build_;
  bool pooled_;
};

// Templates live as long as the engine, so a plain pointer to one is a safe
// reference (the designer's "template reference").
using TemplateRef = const Template*;

class TemplateLibrary {
 public:
  // Adding a name twice replaces the recipe in place (content reloads).
  const Template& Add(std::string name, Template::Build build, bool pooled = false);
  TemplateRef Find(std::string_view name) const;
  const std::deque<Template>& all() const { return templates_; }

 private:
  std::deque<Template> templates_;  // stable addresses
  std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
