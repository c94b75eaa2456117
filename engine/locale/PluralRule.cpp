/*
 * Turns a catalogue's plural expression into a tree of nodes and evaluates it for a count.
 * FromHeader cuts the number of forms and the expression out of the header line and passes them to
 * Parse, which runs Parser over the text. Parser appends to the rule's nodes_, operands before the
 * operator that uses them, linked by index. FormFor evaluates the tree from root_ and clamps the
 * result to the number of forms.
 */
#include "engine/locale/PluralRule.h"

#include <cctype>

namespace engine {

namespace {

// Counted by Deeper. A plain "n" uses two levels and each pair of parentheses two more, so 31
// nested pairs still fit.
constexpr int kMaxDepth = 64;
// This also bounds what the depth count does not see: "n+n+n..." is parsed in a loop but makes a
// tree that leans left, and Evaluate recurses down it once per operator.
constexpr size_t kMaxLength = 1024;
constexpr int kMaxForms = 6;

}  // namespace

// Recursive descent over C's precedence, lowest first: ?:, ||, &&, == !=,
// < <= > >=, + -, * / %, unary ! and -, then n, numbers and parentheses.
class PluralRule::Parser {
 public:
  // Keeps a reference to the caller's vector, which must outlive the parser.
  Parser(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

  int Whole() {
    const int root = Conditional();
    Skip();
    // Without this check "n 2" would be accepted as plain "n".
    if (ok() && at_ < text_.size()) Fail("unexpected '" + std::string(1, text_[at_]) + "'");
    return root;
  }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  // Keeps only the first error, the one nearest the cause; later ones met while the calls unwind
  // are dropped. The position counts from 1.
  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why) + " at " + std::to_string(at_ + 1);
  }
  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Spaces are consumed even when the token does not match. at_ never exceeds the size of the
  // text, so substr stays in range.
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_, token.size()) != token) return false;
    // "<" must not take the first half of "<=", nor "!" of "!=".
    if (token.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' &&
        (token == "<" || token == ">" || token == "!" || token == "="))
      return false;
    at_ += token.size();
    return true;
  }
  // Returns an index rather than a pointer, because a later push_back may move the nodes. After an
  // error an operand may be -1; such a tree is never evaluated, as Parse discards the rule.
  int Add(Op op, int a = -1, int b = -1, int c = -1, uint64_t value = 0) {
    nodes_.push_back({op, value, a, b, c});
    return static_cast<int>(nodes_.size()) - 1;
  }

  // Each recursive path in the grammar passes through Conditional or Unary, so guarding those two
  // bounds the stack. The destructor restores the depth on the early returns too.
  struct Deeper {
    explicit Deeper(Parser& p) : parser(p) {
      if (++parser.depth_ > kMaxDepth) parser.Fail("nested too deep");
    }
    ~Deeper() { --parser.depth_; }
    Parser& parser;
  };

  int Conditional() {
    Deeper guard(*this);
    if (!ok()) return -1;
    const int test = Or();
    if (!ok() || !Take("?")) return test;
    const int yes = Conditional();
    if (!ok()) return -1;
    if (!Take(":")) {
      Fail("expected ':'");
      return -1;
    }
    // Recursing here groups chains to the right: "n==1 ? 0 : n==2 ? 1 : 2" reads the second test
    // as the first one's else branch, so 2 gives form 1.
    const int no = Conditional();
    return Add(Op::Choose, test, yes, no);
  }
  int Or() {
    int left = And();
    while (ok() && Take("||")) left = Add(Op::Or, left, And());
    return left;
  }
  int And() {
    int left = Equality();
    while (ok() && Take("&&")) left = Add(Op::And, left, Equality());
    return left;
  }
  int Equality() {
    int left = Comparison();
    while (ok()) {
      if (Take("==")) {
        left = Add(Op::Equal, left, Comparison());
      } else if (Take("!=")) {
        left = Add(Op::NotEqual, left, Comparison());
      } else {
        break;
      }
    }
    return left;
  }
  int Comparison() {
    int left = Sum();
    while (ok()) {
      if (Take("<=")) {
        left = Add(Op::LessEqual, left, Sum());
      } else if (Take(">=")) {
        left = Add(Op::GreaterEqual, left, Sum());
      } else if (Take("<")) {
        left = Add(Op::Less, left, Sum());
      } else if (Take(">")) {
        left = Add(Op::Greater, left, Sum());
      } else {
        break;
      }
    }
    return left;
  }
  int Sum() {
    // The loop groups to the left, as C does: "9-3-2" becomes (9-3)-2 = 4, where recursion on the
    // right side would give 8. The other binary levels work alike.
    int left = Product();
    while (ok()) {
      if (Take("+")) {
        left = Add(Op::Add, left, Product());
      } else if (Take("-")) {
        left = Add(Op::Subtract, left, Product());
      } else {
        break;
      }
    }
    return left;
  }
  int Product() {
    int left = Unary();
    while (ok()) {
      if (Take("*")) {
        left = Add(Op::Multiply, left, Unary());
      } else if (Take("/")) {
        left = Add(Op::Divide, left, Unary());
      } else if (Take("%")) {
        left = Add(Op::Modulo, left, Unary());
      } else {
        break;
      }
    }
    return left;
  }
  int Unary() {
    Deeper guard(*this);
    if (!ok()) return -1;
    if (Take("!")) return Add(Op::Not, Unary());
    if (Take("-")) return Add(Op::Negate, Unary());
    return Primary();
  }
  int Primary() {
    Skip();
    if (at_ >= text_.size()) {
      Fail("the expression ends early");
      return -1;
    }
    if (Take("(")) {
      // Parentheses start again at the lowest precedence, so they may hold a whole ?: expression.
      const int inside = Conditional();
      if (ok() && !Take(")")) Fail("expected ')'");
      return inside;
    }
    if (Take("n")) return Add(Op::N);
    if (std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      uint64_t value = 0;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        // Tested before the next digit is added, so the value never exceeds 10,000,000,009 and
        // cannot overflow 64 bits.
        if (value > 1'000'000'000) {
          Fail("number too large");
          return -1;
        }
        value = value * 10 + static_cast<uint64_t>(text_[at_++] - '0');
      }
      return Add(Op::Number, -1, -1, -1, value);
    }
    Fail("unexpected '" + std::string(1, text_[at_]) + "'");
    return -1;
  }

  std::string_view text_;
  std::vector<Node>& nodes_;
  size_t at_ = 0;
  int depth_ = 0;
  std::string error_;
};

// Node 2 compares node 0 (n) with node 1 (the number 1), so a count of 1 gives form 0 and others
// give form 1.
PluralRule::PluralRule() {
  // n != 1
  nodes_ = {{Op::N}, {Op::Number, 1}, {Op::NotEqual, 0, 0, 1}};
  root_ = 2;
}

std::optional<PluralRule> PluralRule::Parse(std::string_view expression, int forms,
                                            std::string* error) {
  auto fail = [error](std::string why) -> std::optional<PluralRule> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (forms < 1 || forms > kMaxForms)
    return fail("nplurals=" + std::to_string(forms) + " is not 1 to " + std::to_string(kMaxForms));
  if (expression.size() > kMaxLength) return fail("the plural expression is too long");
  PluralRule rule;
  // The constructor has filled in English's rule; the parser only appends, so those nodes must go
  // first.
  rule.nodes_.clear();
  rule.forms_ = forms;
  Parser parser(expression, rule.nodes_);
  rule.root_ = parser.Whole();
  if (!parser.ok()) return fail("plural=" + std::string(expression) + ": " + parser.error());
  return rule;
}

std::optional<PluralRule> PluralRule::FromHeader(std::string_view header, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<PluralRule> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const size_t count = header.find("nplurals=");
  // 9 is the length of "nplurals=", so the expression is looked for only after the number of
  // forms.
  const size_t plural = header.find("plural=", count == std::string_view::npos ? 0 : count + 9);
  if (count == std::string_view::npos || plural == std::string_view::npos)
    return fail("expected \"nplurals=N; plural=EXPRESSION;\"");
  int forms = 0;
  size_t at = count + 9;
  while (at < header.size() && header[at] == ' ') ++at;
  if (at >= header.size() || !std::isdigit(static_cast<unsigned char>(header[at])))
    return fail("nplurals is not a number");
  // Stops after three digits at most, which keeps `forms` from overflowing; Parse then rejects
  // anything above kMaxForms.
  while (at < header.size() && std::isdigit(static_cast<unsigned char>(header[at])) && forms < 100)
    forms = forms * 10 + (header[at++] - '0');
  std::string_view expression = header.substr(plural + 7);
  // The closing semicolon is optional: without one the expression runs to the end of the header.
  if (const size_t end = expression.find(';'); end != std::string_view::npos)
    expression = expression.substr(0, end);
  return Parse(expression, forms, error);
}

// Operands are evaluated only when a() or b() is called, so &&, || and ?: skip the side they do
// not need. Arithmetic is unsigned and wraps: "n-2" for a count of 1 is a huge number, not -1.
uint64_t PluralRule::Evaluate(int index, uint64_t n) const {
  const Node& node = nodes_[static_cast<size_t>(index)];
  auto a = [&] { return Evaluate(node.a, n); };
  auto b = [&] { return Evaluate(node.b, n); };
  switch (node.op) {
    case Op::Number:
      return node.value;
    case Op::N:
      return n;
    case Op::Not:
      return a() == 0;
    case Op::Negate:
      return 0 - a();
    case Op::Multiply:
      return a() * b();
    case Op::Divide: {
      // The divisor is evaluated first and once; when it is 0 the result is 0 and the dividend is
      // not evaluated.
      const uint64_t divisor = b();
      return divisor == 0 ? 0 : a() / divisor;
    }
    case Op::Modulo: {
      const uint64_t divisor = b();
      return divisor == 0 ? 0 : a() % divisor;
    }
    case Op::Add:
      return a() + b();
    case Op::Subtract:
      return a() - b();
    case Op::Less:
      return a() < b();
    case Op::LessEqual:
      return a() <= b();
    case Op::Greater:
      return a() > b();
    case Op::GreaterEqual:
      return a() >= b();
    case Op::Equal:
      return a() == b();
    case Op::NotEqual:
      return a() != b();
    case Op::And:
      return a() != 0 && b() != 0;
    case Op::Or:
      return a() != 0 || b() != 0;
    case Op::Choose:
      return a() != 0 ? b() : Evaluate(node.c, n);
  }
  return 0;
}

// With "n%10==1 && n%100!=11 ? 0 : 1", 21 gives form 0 and 11 gives form 1.
int PluralRule::FormFor(uint64_t n) const {
  const uint64_t form = Evaluate(root_, n);
  // Compared as 64 bits before narrowing, so a wrapped or huge result becomes the last form
  // instead of a negative int.
  return form >= static_cast<uint64_t>(forms_) ? forms_ - 1 : static_cast<int>(form);
}

}  // namespace engine
