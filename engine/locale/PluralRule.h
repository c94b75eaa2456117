#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which plural form a catalogue uses for a count: the C expression of its
// "Plural-Forms" header ("n != 1", "(n%10==1 && n%100!=11 ? 0 : ...)"), read
// once and evaluated for each number shown.
class PluralRule {
 public:
  // English's: one form for 1, another for everything else.
  PluralRule();

  // The header's `plural=` expression with its `nplurals`; nothing, and `error` says why, when it
  // is not an expression of the kind catalogues use (n, numbers, arithmetic, comparisons, logic
  // and ?:, at most 64 deep) or `forms` is not 1 to 6.
  static std::optional<PluralRule> Parse(std::string_view expression, int forms,
                                         std::string* error = nullptr);
  // From a whole header line: "nplurals=3; plural=(n%10==1 ? 0 : 1);".
  static std::optional<PluralRule> FromHeader(std::string_view pluralForms,
                                              std::string* error = nullptr);

  // The form for `n`, always within 0 .. forms() - 1 (a rule that answers more, or divides by
  // zero, gets the last form or 0 instead of a crash).
  int FormFor(uint64_t n) const;
  int forms() const { return forms_; }

 private:
  enum class Op : uint8_t {
    Number,
    N,
    Not,
    Negate,
    Multiply,
    Divide,
    Modulo,
    Add,
    Subtract,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual,
    And,
    Or,
    Choose
  };
  struct Node {
    Op op;
    uint64_t value = 0;
    int a = -1, b = -1, c = -1;  // operands, as indices into nodes_
  };
  class Parser;
  uint64_t Evaluate(int node, uint64_t n) const;

  std::vector<Node> nodes_;
  int root_ = 0;
  int forms_ = 2;
};

}  // namespace engine
