/*
 * Keeps templates in a deque with a map from name to position, so lookups by name return pointers
 * that later additions leave valid.
 */
#include "engine/scene/Template.h"

namespace engine {

const Template& TemplateLibrary::Add(std::string name, Template::Build build, bool pooled) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    // Assigning into the same slot keeps its address, so a TemplateRef already held reads the new
    // recipe.
    templates_[it->second] = Template(std::move(name), std::move(build), pooled);
    return templates_[it->second];
  }
  byName_.emplace(name, templates_.size());
  return templates_.emplace_back(std::move(name), std::move(build), pooled);
}

TemplateRef TemplateLibrary::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : &templates_[it->second];
}

}  // namespace engine
