/*
 * Gives the keyboard to one text entry at a time. Begin installs a sink on the engine's input that
 * passes each key to Take, and End removes it. Take answers true for a key it uses up and false
 * for one left to the rest of the game.
 */
#include "content/editor/TextEntry.h"

#include <cctype>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace content {

void TextEntry::Begin() {
  if (typing_) return;
  // The other entry ends first, because its End clears the shared sink; run after the sink below
  // is set, it would cut this entry off.
  if (TextEntry* other = typingNow_.get(); other && other != this) other->End();
  typingNow_ = engine::Ref<TextEntry>(this);
  typing_ = true;
  // The sink holds a Ref, so a key that comes after the entry is gone is answered with false.
  const engine::Ref<TextEntry> self(this);
  engine().input().textSink = [self](const engine::KeyInput& key) {
    TextEntry* entry = self.get();
    return entry && entry->Take(key);
  };
  Show();
}

void TextEntry::End() {
  if (!typing_) return;
  typing_ = false;
  engine().input().textSink = nullptr;
  if (typingNow_.get() == this) typingNow_ = nullptr;
  Show();
}

void TextEntry::OnPointerClick(engine::PointerEventData&) {
  Begin();
}

bool TextEntry::Take(const engine::KeyInput& key) {
  const std::string& k = key.key;
  const engine::Input& input = engine().input();
  const bool shift = input.Held("leftshift") || input.Held("rightshift");
  std::string add;
  if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]))) {
    add = shift ? std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(k[0]))))
                : k;
  } else if (k == "space") {
    add = " ";
  } else if (k == "minus") {
    add = "-";
  } else if (k == "period") {
    add = ".";
  } else if (k == "comma") {
    add = ",";
  } else if (k == "backspace") {
    // A whole character goes, however many bytes it took.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
      text.pop_back();
    // The loop above drops UTF-8 continuation bytes and this drops the lead byte: of C3 A9, A9
    // goes there and C3 here.
    if (!text.empty()) text.pop_back();
  } else if (k == "return" || k == "keypadenter" || k == "escape" || k == "tab") {
    End();
    return true;
  } else if (k.starts_with("pad:") || k.starts_with("f") || k.find("shift") != std::string::npos) {
    // The letter f never gets here, since single letters are taken by the first branch; this
    // catches names such as "f1".
    return false;  // the controller and the function keys keep their work
  } else {
    return true;  // a key that writes nothing does nothing else while typing either
  }
  // A character that would take the text past kMaxBytes is dropped, yet its key is used up and
  // `changed` is still called.
  if (text.size() + add.size() <= kMaxBytes) text += add;
  Show();
  if (changed) changed(text);
  return true;
}

void TextEntry::Show() {
  // What the player types is theirs, in any language.
  if (engine::Text* t = label.get()) t->Say(engine::Message::Name(typing_ ? text + "|" : text));
}

void TextEntry::Inspect(engine::Inspector& in) {
  in("label", label);
  in("text", text);
  in.ReadOnly("typing", typing_);
}

}  // namespace content
