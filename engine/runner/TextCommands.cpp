/*
 * Adds a script command that starts a lasting watch over the labels on screen. The watch checks
 * once at the command itself and then from the engine's step hook, remembering the text last
 * checked for each label so that unchanged ones cost only a lookup. The first label at fault
 * throws a script error, which ends the check there.
 */
#include "engine/runner/TextCommands.h"

#include <string>
#include <unordered_map>

#include "engine/locale/Catalogue.h"
#include "engine/loop/Engine.h"
#include "engine/render/WorldText.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Climbs from the object to its root, putting each name in front: "/Label", then "/Panel/Label",
// then "/Canvas/Panel/Label".
std::string PathOf(const GameObject& object) {
  std::string path;
  for (const GameObject* o = &object; o; o = o->parent()) path = "/" + o->name() + path;
  return path;
}

// Why the label's words are not the catalogue's, or "" when they are.
std::string Fault(const Text& label, const Catalogue& catalogue) {
  // Text without letters, such as a score, needs no catalogue entry and passes.
  if (!Message::HasLetters(label.PlainText())) return {};
  const Message& said = label.said();
  if (said.empty()) return "written as it stands, not looked up";
  std::string why;
  return said.FromCatalogue(catalogue, &why) ? std::string() : why;
}

// Watches every label after every step; a label is looked at again only when its text changed.
class CatalogueWatch {
 public:
  explicit CatalogueWatch(Engine& engine) : engine_(&engine) {}

  void Check() {
    const Catalogue& catalogue = engine_->catalogue();
    // Text that passed under one catalogue may be wrong under another, so a switch forgets all
    // earlier results. The pointer starts null, so the first check also comes through here.
    if (&catalogue != catalogue_) {
      catalogue_ = &catalogue;
      checked_.clear();
    }
    for (Text* label : engine_->FindObjectsOfType<Text>()) {
      // Alpha is tested first, so a label too faint to see is not recorded as seen; it is checked
      // once it fades in, even with the same text.
      if (label->color.a <= 0.002f || !Seen(label->text, label->id())) continue;
      if (const std::string why = Fault(*label, catalogue); !why.empty())
        Report(label->gameObject(), label->text, why);
    }
    for (WorldText* label : engine_->FindObjectsOfType<WorldText>()) {
      if (label->color.a <= 0.002f || !Seen(label->text, label->id())) continue;
      if (Message::HasLetters(label->text))
        Report(label->gameObject(), label->text, "written as it stands, not looked up");
    }
  }

 private:
  // True the first time a label is seen with this text.
  bool Seen(const std::string& text, ObjectId id) {
    // A new id is stored and gives true; the same text again gives false; a changed text replaces
    // the stored one and gives true.
    auto [it, added] = checked_.try_emplace(id.Packed(), text);
    if (!added && it->second == text) return false;
    it->second = text;
    return true;
  }

  [[noreturn]] void Report(const GameObject& object, const std::string& text,
                           const std::string& why) {
    const std::string language =
        catalogue_->isSource() ? std::string("English") : catalogue_->language();
    ScenarioRunner::Fail("texts catalogued: " + PathOf(object) + " shows \"" + text + "\" (" + why +
                         ") in " + language + " at frame " +
                         std::to_string(engine_->time().frameCount));
  }

  Engine* engine_;
  const Catalogue* catalogue_ = nullptr;
  std::unordered_map<uint64_t, std::string> checked_;
};

}  // namespace

void AddTextCommands(ScenarioRunner& runner) {
  runner.AddCommand("texts", [&runner](const ScenarioRunner::Args& args) {
    if (args.size() != 2 || args[1] != "catalogued")
      ScenarioRunner::Usage("usage: texts catalogued");
    // Shared ownership keeps the watch and its memory alive in the hook after this command
    // returns.
    auto watch = std::make_shared<CatalogueWatch>(runner.engine());
    watch->Check();
    runner.engine().SetStepHook([watch] { watch->Check(); });
  });
}

}  // namespace engine
