/*
 * Checks the journal's text format in memory, without an engine or a file. Line builders put
 * journals together, ReadJournal takes them apart, and the tests compare values, the last tick,
 * the count of good bytes and the problem reported. Damage is made by cutting a sample at
 * successive bytes, flipping each of its bits, and sealing wrong bodies with a right checksum.
 * Throughout, a torn last line, which a resumed journal may drop, is kept apart from damage that
 * has to be refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/journal/JournalFormat.h"

namespace {

using engine::Key;
using engine::PointerInput;
using namespace engine::journal;

// Stricter than ==, which takes -0.0 and 0.0 for equal. A sign lost in the text form would
// otherwise pass.
bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A line as the writer seals it, around any body.
std::string Seal(const std::string& body) {
  // The seal needs 11 bytes: a tab, 8 hex digits, a newline and the closing zero. The checksum
  // covers the body alone, so a wrong body sealed here is refused for what it says and not for its
  // checksum.
  char crc[16];
  std::snprintf(crc, sizeof crc, "\t%08x\n", Crc32(body));
  return body + crc;
}

// A journal as a recorder writes one: header, inputs, marks, an outcome and the end.
std::string Sample() {
  // Ticks must rise from line to line, here 0, 59, 60, 90 and 120. Six lines in all, header
  // included.
  std::string text = HeaderLine({{"game", "test"}, {"level", 3}});
  TickInput a;
  a.tick = 0;
  a.window = WindowSize{1280, 720};
  a.pointers.push_back({PointerInput::Type::Down, {640.25f, 360.1f}, 0});
  text += InputLine(a);
  text += MarkLine(59);
  TickInput b;
  b.tick = 60;
  b.backKeys = {Key::Escape};
  b.keys = {{"space", true}, {"pad:leftshoulder", false}};
  b.axes = {{"pad:righty", -0.5f}};
  b.pointers.push_back({PointerInput::Type::Move, {0.1f, 719.99f}, 3});
  // Very small and very large values, which may be written with an exponent, and a negative one.
  b.pointers.push_back({PointerInput::Type::Up, {-2.5e-7f, 1e5f}, 3});
  text += InputLine(b);
  text += OutcomeLine(90, {{"result", "won"}, {"score", 1394}});
  text += EndLine(120);
  return text;
}

TEST(JournalFormat, EveryKindOfInputReadsBackBitForBit) {
  // Positions a pointer can have: halves, thirds, tiny, huge, negative (outside the screen).
  const std::vector<engine::Vec2> places = {
      {0, 0}, {640.5f, 359.75f}, {1.0f / 3, 2.0f / 3}, {1e-30f, 3.4e38f}, {-12.125f, -0.0f}};
  std::string text = HeaderLine({{"game", "test"}});
  std::vector<TickInput> written;
  int64_t tick = 0;
  for (const engine::Vec2 at : places)
    for (PointerInput::Type type : {PointerInput::Type::Down, PointerInput::Type::Move,
                                    PointerInput::Type::Up, PointerInput::Type::Scroll}) {
      TickInput input;
      // The input takes the old value and the tests below use the raised one. The first input has
      // tick 0 but pointer id 1 % 4 = 1.
      input.tick = tick++;
      PointerInput pointer{type, at, static_cast<int>(tick % 4)};
      // Swapping and negating turns the place {0, 0} into a delta of {0, -0}, so negative zero is
      // tried here too.
      if (type == PointerInput::Type::Scroll) pointer.scrollDelta = {at.y, -at.x};
      input.pointers.push_back(pointer);
      // The differing periods mix the parts of a line. At a count of 12 a key and a stick share
      // one line; at 20 a stick and a window of 120 by 64 do.
      if (tick % 3 == 0) input.keys.push_back({tick % 2 ? "f12" : "pad:dpup", tick % 2 == 0});
      if (tick % 4 == 0) input.axes.push_back({"pad:lefttrigger", at.x / 1e3f});
      if (tick % 7 == 0) input.backKeys.push_back(Key::Escape);
      if (tick % 5 == 0) input.window = WindowSize{static_cast<int>(100 + tick), 64};
      text += InputLine(input);
      written.push_back(input);
    }

  const ReadResult read = ReadJournal(text);
  ASSERT_EQ(read.problem, "");
  // All bytes are good, so resuming this journal would cut nothing.
  EXPECT_EQ(read.goodBytes, text.size());
  ASSERT_EQ(read.journal.inputs.size(), written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const TickInput& want = written[i];
    const TickInput& got = read.journal.inputs[i];
    EXPECT_EQ(got.tick, want.tick);
    EXPECT_EQ(got.window, want.window);
    EXPECT_EQ(got.backKeys, want.backKeys);
    ASSERT_EQ(got.keys.size(), want.keys.size());
    for (size_t k = 0; k < got.keys.size(); ++k) {
      EXPECT_EQ(got.keys[k].key, want.keys[k].key);
      EXPECT_EQ(got.keys[k].down, want.keys[k].down);
    }
    ASSERT_EQ(got.axes.size(), want.axes.size());
    for (size_t k = 0; k < got.axes.size(); ++k) {
      EXPECT_EQ(got.axes[k].axis, want.axes[k].axis);
      EXPECT_TRUE(SameBits(got.axes[k].value, want.axes[k].value));
    }
    ASSERT_EQ(got.pointers.size(), 1u);
    const PointerInput& p = got.pointers[0];
    const PointerInput& q = want.pointers[0];
    EXPECT_EQ(p.type, q.type);
    EXPECT_EQ(p.pointerId, q.pointerId);
    EXPECT_TRUE(SameBits(p.screen.x, q.screen.x) && SameBits(p.screen.y, q.screen.y))
        << "tick " << want.tick << ": " << p.screen.x << "," << p.screen.y;
    EXPECT_TRUE(SameBits(p.scrollDelta.x, q.scrollDelta.x) &&
                SameBits(p.scrollDelta.y, q.scrollDelta.y));
  }
  // 5 places by 4 types make 20 inputs, and tick now stands at 20, so the last one written is 19.
  EXPECT_EQ(read.journal.lastTick, tick - 1);
}

TEST(JournalFormat, AJournalCutAnywhereKeepsItsWholeLinesAndDropsTheRest) {
  const std::string text = Sample();
  const ReadResult all = ReadJournal(text);
  ASSERT_EQ(all.problem, "");
  EXPECT_TRUE(all.journal.ended);
  EXPECT_EQ(all.journal.outcomeTick, 90);
  EXPECT_EQ(all.journal.header["level"], 3);

  // Where each line ends: a cut there leaves whole lines only.
  std::vector<size_t> lineEnds;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineEnds.push_back(i + 1);
  // Starts past the header, since a journal without a whole header is refused outright and has
  // nothing to keep.
  for (size_t cut = lineEnds.front() + 1; cut < text.size(); ++cut) {
    const ReadResult read = ReadJournal(std::string_view(text).substr(0, cut));
    // Ends up as the last line end at or before the cut: with ends at 40 and 60, a cut at 50 gives
    // 40.
    size_t whole = 0;
    for (size_t end : lineEnds)
      if (end <= cut) whole = end;
    EXPECT_EQ(read.goodBytes, whole) << "cut at " << cut;
    // A cut at a line end leaves a journal with nothing wrong. Any other is torn, even the last
    // one tried, where the end line lacks just its newline.
    if (whole == cut) {
      EXPECT_EQ(read.problem, "") << "cut at " << cut;
    } else {
      EXPECT_TRUE(read.tornTail) << "cut at " << cut << ": " << read.problem;
    }
    // What was kept is exactly what the whole lines say.
    const ReadResult kept = ReadJournal(std::string_view(text).substr(0, whole));
    EXPECT_EQ(read.journal.lastTick, kept.journal.lastTick) << "cut at " << cut;
    EXPECT_EQ(read.journal.inputs.size(), kept.journal.inputs.size()) << "cut at " << cut;
    EXPECT_EQ(read.journal.outcome.has_value(), kept.journal.outcome.has_value());
  }
}

TEST(JournalFormat, AnyFlippedBitIsCaughtAndOnlyTheLastLineCountsAsTorn) {
  const std::string text = Sample();
  // The search starts at size - 2 to step over the final newline, so it finds the one before the
  // last line.
  const size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
  for (size_t at = 0; at < text.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = text;
      // Bit 5 turns a checksum digit such as 'a' into 'A', which has the same hex value, so the
      // reader must insist on the exact spelling.
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      const ReadResult read = ReadJournal(damaged);
      ASSERT_NE(read.problem, "") << "byte " << at << " bit " << bit << " went unnoticed";
      // A bad line before the last is damage, never a torn write.
      if (at < lastLine - 1) {
        EXPECT_FALSE(read.tornTail) << "byte " << at << " bit " << bit;
      }
    }
}

TEST(JournalFormat, LinesOutOfOrderAreRefused) {
  const std::string header = HeaderLine({{"game", "test"}});
  // Used after a mark at 9, where 5 is too early, and twice in a row, where the second 5 does not
  // rise.
  TickInput at5;
  at5.tick = 5;
  at5.keys = {{"space", true}};
  struct Case {
    const char* what;
    std::string text;
  };
  // The bodies passed to Seal carry a right checksum, so only the reading of the body can turn
  // them down.
  const Case cases[] = {
      {"no header", MarkLine(3)},
      {"a header that is not an object", Seal("H [1,2]")},
      {"an input line with no input", header + Seal("I 4")},
      {"a key no one knows", header + Seal("I 4 K+f99")},
      {"a key neither down nor up", header + Seal("I 4 Kspace")},
      {"a stick with no value", header + Seal("I 4 Apad:leftx")},
      {"a pointer with a missing coordinate", header + Seal("I 4 D1.5,0")},
      {"an input before the last mark", header + MarkLine(9) + InputLine(at5)},
      {"the same tick twice", header + InputLine(at5) + InputLine(at5)},
      {"a mark going back", header + MarkLine(9) + MarkLine(8)},
      {"two outcomes", header + OutcomeLine(5, {{"a", 1}}) + OutcomeLine(6, {{"a", 1}})},
      {"a line after the end", header + EndLine(7) + MarkLine(8)},
      {"an empty file", ""},
  };
  for (const Case& c : cases) {
    const ReadResult read = ReadJournal(c.text);
    EXPECT_NE(read.problem, "") << c.what;
    // In most cases the bad line is the last one, yet it is complete and sealed. Calling it torn
    // would let a resume cut it away quietly.
    EXPECT_FALSE(read.tornTail) << c.what;
  }
}

}  // namespace
