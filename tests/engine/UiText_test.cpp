/*
 * Checks how a label splits colour markup into the runs it draws. A table pairs each text with the
 * plain string and runs expected of it, and one test gives every row to a fresh label, then
 * compares the stored text, PlainText() and Runs(). A second test turns richText off and expects
 * the tags back as ordinary characters in a single run.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/UiTestSupport.h"

namespace engine {

// The test library finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextRun. Without it a failed comparison of runs would not show text and colour in this form.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << '"' << run.text << '"';
  if (run.color)
    *os << " in (" << run.color->r << ", " << run.color->g << ", " << run.color->b << ", "
        << run.color->a << ")";
}

namespace {

constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

struct MarkupCase {
  const char* text;
  const char* plain;
  std::vector<TextRun> runs;
};

// Empty text gives no run at all, not one empty run. In the eight-digit colour the last pair is
// alpha: hex 80 is 128, hence 128 / 255. A closing tag pairs with the innermost open one, so in
// the last row it closes yellow and the unmatched red tag stays as text.
const MarkupCase kMarkupCases[] = {
    {"", "", {}},
    {"$ 200", "$ 200", {{"$ 200", {}}}},
    {"Kill <color=yellow>7/50</color> enemies",
     "Kill 7/50 enemies",
     {{"Kill ", {}}, {"7/50", kYellow}, {" enemies", {}}}},
    {"<color=#FF0000>A</color><color=#00ff0080>B</color>",
     "AB",
     {{"A", kRed}, {"B", Color{0, 1, 0, 128 / 255.0f}}}},
    {"<color=red>a<color=yellow>b</color>c</color>",
     "abc",
     {{"a", kRed}, {"b", kYellow}, {"c", kRed}}},
    {"<color=RED>x</color>", "x", {{"x", kRed}}},
    // Broken markup is shown as typed, so it gets noticed.
    {"<color=yellow>7/50", "<color=yellow>7/50", {{"<color=yellow>7/50", {}}}},
    {"7/50</color>", "7/50</color>", {{"7/50</color>", {}}}},
    {"<color=bogus>x</color>", "<color=bogus>x</color>", {{"<color=bogus>x</color>", {}}}},
    {"<color=#12345>x</color>", "<color=#12345>x</color>", {{"<color=#12345>x</color>", {}}}},
    {"<color=red x", "<color=red x", {{"<color=red x", {}}}},
    {"a < b <b>c</b>", "a < b <b>c</b>", {{"a < b <b>c</b>", {}}}},
    {"<color=red>a</color>b</color>", "ab</color>", {{"a", kRed}, {"b</color>", {}}}},
    {"<color=red><color=yellow>a</color>", "<color=red>a", {{"<color=red>", {}}, {"a", kYellow}}},
};

TEST(UiText, MarkupIsKeptVerbatimAndParsedForDrawing) {
  for (const MarkupCase& c : kMarkupCases) {
    SCOPED_TRACE(c.text);
    testing_ui::UiScene ui;
    Text& label = ui.engine.CreateObject("Label", &ui.canvasObject).AddComponent<Text>();
    label.text = c.text;
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.PlainText(), c.plain);
    EXPECT_EQ(label.Runs(), c.runs);
  }
}

TEST(UiText, RichTextOffShowsTheTagsAsTyped) {
  testing_ui::UiScene ui;
  Text& label = ui.engine.CreateObject("Label", &ui.canvasObject).AddComponent<Text>();
  label.richText = false;
  label.text = "Kill <color=yellow>7/50</color>";
  EXPECT_EQ(label.PlainText(), label.text);
  EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{label.text, {}}}));
}

}  // namespace
}  // namespace engine
