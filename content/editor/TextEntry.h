#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

namespace content {

// A line of text the player types: a tap on it takes the keyboard, letters,
// digits, space and a few signs are written (capitals with shift held),
// backspace takes the last one back, and return, escape or a tap elsewhere
// is done, as is a tap on another text. Each change is told to `changed`.
class TextEntry : public engine::Component, public engine::IPointerClickHandler {
  VH_COMPONENT(TextEntry)
 public:
  static constexpr size_t kMaxBytes = 40;

  engine::Ref<engine::Text> label;
  std::string text;
  std::function<void(const std::string&)> changed;

  bool typing() const { return typing_; }
  void Begin();
  void End();
  void OnPointerClick(engine::PointerEventData& data) override;

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDisable() override { End(); }

 private:
  bool Take(const engine::KeyInput& key);
  void Show();

  bool typing_ = false;
  // The one text being typed, whichever screen it is on.
  static inline engine::Ref<TextEntry> typingNow_;
};

}  // namespace content
