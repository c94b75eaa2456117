#pragma once

namespace engine {

class ScenarioRunner;

// `texts catalogued`: from that line to the end of the script, after every
// frame, each label shown (a Text or a WorldText that is active and seen)
// must show the catalogue's words in the engine's language, or no words at
// all (numbers, signs) or a name: a label written with English it did not
// look up, or with an entry the language's catalogue lacks, fails the script
// at once, naming the label and its text.
void AddTextCommands(ScenarioRunner& runner);

}  // namespace engine
