/*
 * Replaces the {expressions} and var(--name) references in a text by their values. replace() finds
 * them and works from the inside out: evaluate() first has the references within an expression
 * replaced by quoted values, then gives the result to Parser, which computes while it reads and
 * builds no tree. Names are looked up through a chain of scopes. Values move between these steps
 * as text and are turned into numbers where arithmetic needs them.
 */
#include "tools/bake/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A number, or text that is read as one where one is needed.
class Value {
public:
    // Also takes the bools that comparisons return, as 1 or 0.
    Value(double number) : number_(number) {}
    Value(std::string text) : text_(std::move(text)), number_(parseNumber(*text_)) {}

    bool isNumber() const { return number_.has_value(); }
    double number() const { return number_ ? *number_ : toNumber(*text_); }
    // Text keeps its spelling, so '1.50' stays 1.50 until arithmetic makes a new number of it.
    std::string text() const { return text_ ? *text_ : formatNumber(*number_); }
    // Zero and empty text are false, also when the zero came as text; other words are true.
    bool truth() const { return number_ ? *number_ != 0 : !text_->empty(); }
    // Compares as numbers if both sides can be read so, which makes '1.0' equal to 1.
    bool operator==(const Value& other) const {
        return isNumber() && other.isNumber() ? number_ == other.number_ : text() == other.text();
    }

private:
    // Must stay declared before number_, whose initializer reads it.
    std::optional<std::string> text_;
    std::optional<double> number_;
};

using Arguments = std::vector<Value>;

// Rounds down, so the result takes the sign of the period: wrap(-1, 5) is 4, where fmod() would
// give -1.
double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

// The first value decides: if it is a number, the second must be one too; otherwise both must be
// colours. Mixing #000 and #fff by 0.5 gives level 127.5, rounded to 128, hence #808080. Alpha is
// dropped.
Value mix(const Value& from, const Value& to, double fraction) {
    if (from.isNumber()) return std::lerp(from.number(), to.number(), fraction);
    const auto a = parseColor(from.text());
    const auto b = parseColor(to.text());
    std::string color = "#";
    for (size_t channel = 0; channel < 3; ++channel) {
        // The fraction may lie outside 0 to 1, and a level beyond 255 would not fit two digits.
        const double level = std::clamp(std::lerp(a[channel], b[channel], fraction), 0.0, 1.0);
        color += fmt::format("{:02x}", std::lround(level * 255));
    }
    return color;
}

// The same seeds give the same number, so repeated bakes agree.
Value random(const Arguments& seeds) {
    uint64_t state = 0x9e3779b97f4a7c15;
    for (const auto& seed : seeds) {
        // The comma ends each seed, so that rand(1, 23) and rand(12, 3) hash different text.
        for (const char letter : seed.text() + ",") {
            state = (state ^ static_cast<uint8_t>(letter)) * 0xbf58476d1ce4e5b9;
            state ^= state >> 29;
        }
    }
    // Keeps the top 53 bits, as many as a double holds exactly; the result is at least 0 and below
    // 1.
    return static_cast<double>(state >> 11) * 0x1p-53;
}

// The index wraps around the choices: pick(-1, 'a', 'b', 'c') gives index 2, and so c.
Value pick(const Arguments& a) {
    const double index = wrap(std::floor(a[0].number()), static_cast<double>(a.size() - 1));
    // An infinite index turns into NaN in wrap(), and converting that to size_t would be
    // undefined.
    if (!std::isfinite(index)) throw Error("pick needs a finite index");
    return a[1 + static_cast<size_t>(index)];
}

// Both bounds are inclusive. Parser::call() checks them first, so the functions index their
// arguments without looking at the size.
struct Function {
    size_t fewest, most;
    Value (*call)(const Arguments&);
};

// min and max compare numbers but return the winning argument itself, spelling included. If the
// bounds of clamp cross, the upper one wins. pad('7', 3) gives 007.
const std::map<std::string_view, Function>& functions() {
    using A = const Arguments&;
    constexpr size_t kAny = SIZE_MAX;
    static const std::map<std::string_view, Function> table{
        {"sin", {1, 1, [](A a) -> Value { return std::sin(a[0].number() * kRadiansPerDegree); }}},
        {"cos", {1, 1, [](A a) -> Value { return std::cos(a[0].number() * kRadiansPerDegree); }}},
        {"tan", {1, 1, [](A a) -> Value { return std::tan(a[0].number() * kRadiansPerDegree); }}},
        {"atan2",
         {2, 2, [](A a) -> Value { return atan2(a[0].number(), a[1].number()) / kRadiansPerDegree; }}},
        {"abs", {1, 1, [](A a) -> Value { return std::abs(a[0].number()); }}},
        {"sqrt", {1, 1, [](A a) -> Value { return std::sqrt(a[0].number()); }}},
        {"pow", {2, 2, [](A a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
        {"floor", {1, 1, [](A a) -> Value { return std::floor(a[0].number()); }}},
        {"ceil", {1, 1, [](A a) -> Value { return std::ceil(a[0].number()); }}},
        {"round", {1, 1, [](A a) -> Value { return std::round(a[0].number()); }}},
        {"min", {1, kAny, [](A a) { return std::ranges::min(a, {}, &Value::number); }}},
        {"max", {1, kAny, [](A a) { return std::ranges::max(a, {}, &Value::number); }}},
        {"clamp",
         {3, 3, [](A a) -> Value { return fmin(fmax(a[0].number(), a[1].number()), a[2].number()); }}},
        {"mix", {3, 3, [](A a) { return mix(a[0], a[1], a[2].number()); }}},
        {"shade", {1, 1, [](A a) { return mix(a[0], Value("#5a2350"), 0.2); }}},
        {"tint", {1, 1, [](A a) { return mix(a[0], Value("#ffffff"), 0.5); }}},
        {"rand", {1, kAny, random}},
        {"pick", {2, kAny, pick}},
        {"pad",
         {2, 2, [](A a) -> Value { return fmt::format("{:0>{}}", a[0].text(), lround(a[1].number())); }}},
    };
    return table;
}

// Evaluates while it parses; each method reads one level of precedence.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

    Value parse() {
        try {
            Value value = choice();
            // Whatever the grammar could not use is an error, so "1 2" does not pass as 1.
            if (!trim(rest_).empty()) throw Error(fmt::format("unexpected \"{}\"", trim(rest_)));
            return value;
        } catch (const Error& error) {
            throw Error(fmt::format("{} in {{{}}}", error.what(), whole_));
        }
    }

private:
    // The cast matters: isalnum() is undefined for negative values, which bytes beyond ASCII can
    // be.
    static bool isLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // Skips spaces even if the token does not match, and consumes the token only if it does.
    bool accept(std::string_view token) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(token)) return false;
        // A token made of letters must end where the word ends, so "or" is not found in "order".
        if (isLetter(token.back()) && rest_.size() > token.size() && isLetter(rest_[token.size()]))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw Error(fmt::format("\"{}\" is missing", token));
    }

    // A length beyond the end, npos included, takes all that is left.
    std::string_view take(size_t length) {
        const auto taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // A hyphen ends the word, so {a-b} is a subtraction; a variable with a hyphen in its name is
    // reached by var(--a-b).
    std::string_view word() { return take(std::ranges::find_if_not(rest_, isLetter) - rest_.begin()); }

    Value choice() {
        Value condition = either();
        if (!accept("?")) return condition;
        // Both branches are evaluated, since reading and computing are one step. An error in the
        // branch not chosen still fails the expression.
        Value yes = choice();
        expect(":");
        Value no = choice();
        return condition.truth() ? yes : no;
    }

    Value either() {
        // In the loop below, both() stands to the left of || so that it runs each time. The other
        // way round, a true value would skip it and leave the right operand unread.
        Value value = both();
        while (accept("or") || accept("||")) value = both().truth() || value.truth();
        return value;
    }

    Value both() {
        Value value = comparison();
        while (accept("and") || accept("&&")) value = comparison().truth() && value.truth();
        return value;
    }

    Value comparison() {
        // Negates a whole comparison: "not a == b" means not (a == b), while "!a == b" negates
        // only a.
        if (accept("not")) return !comparison().truth();
        Value left = sum();
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        // The two-character signs are tried before "<" and ">", which would otherwise match their
        // first half.
        if (accept("<=")) return left.number() <= sum().number();
        if (accept(">=")) return left.number() >= sum().number();
        if (accept("<")) return left.number() < sum().number();
        if (accept(">")) return left.number() > sum().number();
        return left;
    }

    Value sum() {
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3.
        for (Value value = product();;) {
            if (accept("+")) {
                value = value.number() + product().number();
            } else if (accept("-")) {
                value = value.number() - product().number();
            } else {
                return value;
            }
        }
    }

    Value product() {
        for (Value value = atom();;) {
            if (accept("*")) {
                value = value.number() * atom().number();
            } else if (accept("/")) {
                value = value.number() / atom().number();
            } else if (accept("%")) {
                // Uses wrap(), so -1 % 5 is 4.
                value = wrap(value.number(), atom().number());
            } else {
                return value;
            }
        }
    }

    Value atom() {
        if (accept("-")) return -atom().number();
        if (accept("+")) return atom().number();
        if (accept("!")) return !atom().truth();
        // A colour may stand without quotes. Its digits are not checked until parseColor() reads
        // it.
        if (accept("#")) return fmt::format("#{}", word());
        if (accept("'")) {
            // Runs to the next quote; there is no escape. Without a closing one, take() swallows
            // the rest and expect() reports it.
            std::string text(take(rest_.find('\'')));
            expect("'");
            return text;
        }
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        // The accept() calls above have already skipped the spaces, so front() is the first real
        // character.
        if (rest_.empty()) throw Error("a value is missing");
        if (rest_.front() == '.' || std::isdigit(static_cast<unsigned char>(rest_.front()))) {
            // Takes digits and dots only. In "1e3" the number ends at 1, and parse() rejects the
            // e3.
            return toNumber(take(rest_.find_first_not_of("0123456789.")));
        }
        const auto name = word();
        if (accept("(")) return call(name);
        // Looked up before pi, so a variable of that name wins.
        if (const auto* value = scope_.find(name)) return *value;
        if (name == "pi") return std::numbers::pi;
        throw Error(fmt::format("unknown variable \"{}\"", name.empty() ? rest_ : name));
    }

    Value call(std::string_view name) {
        const auto found = functions().find(name);
        if (found == functions().end()) throw Error(fmt::format("unknown function \"{}\"", name));
        Arguments arguments;
        do {
            arguments.push_back(choice());
        } while (accept(","));
        expect(")");
        const Function& function = found->second;
        if (arguments.size() < function.fewest || arguments.size() > function.most) {
            throw Error(fmt::format("wrong number of arguments for {}", name));
        }
        return function.call(arguments);
    }

    // Views into the caller's text, which must outlive the parser.
    std::string_view whole_, rest_;
    const Scope& scope_;
};

// The index of the bracket that closes the one at `start`.
size_t findClosing(std::string_view text, size_t start) {
    // Expects a bracket at `start` and counts only that kind, so nested pairs are skipped: in
    // "{a{b}c}" the first one closes at index 6.
    const char open = text[start];
    const char close = open == '(' ? ')' : '}';
    int depth = 0;
    for (size_t at = start; at < text.size(); ++at) {
        depth += (text[at] == open) - (text[at] == close);
        if (depth == 0) return at;
    }
    throw Error(fmt::format("\"{}\" is missing in \"{}\"", close, text));
}

// The value of "name" or "name, fallback".
std::string readVariable(std::string_view reference, const Scope& scope) {
    const size_t comma = reference.find(',');
    // The name may contain an expression, as in var(--c{i}).
    const std::string name = substitute(trim(reference.substr(0, comma)), scope);
    if (const auto* value = scope.find(name)) return *value;
    if (comma == reference.npos) throw Error("unknown variable --" + name);
    // Reached only if the variable is missing, so an error in an unused fallback goes unnoticed.
    // The split is at the first comma, which leaves a fallback like var(--b, 3) whole.
    return substitute(trim(reference.substr(comma + 1)), scope);
}

// Inside an expression, a variable's value stands in quotes.
std::string replace(std::string_view text, const Scope& scope, bool insideExpression) {
    constexpr std::string_view kVariable = "var(--";
    std::string result;
    for (size_t at = 0;;) {
        // npos is the largest size_t, so min() picks whichever comes first and gives npos only if
        // neither is left.
        const size_t start = std::min(text.find('{', at), text.find(kVariable, at));
        result += text.substr(at, start - at);
        if (start == text.npos) return result;
        const bool braces = text[start] == '{';
        const size_t end = findClosing(text, braces ? start : text.find('(', start));
        const size_t first = start + (braces ? 1 : kVariable.size());
        const auto inner = text.substr(first, end - first);
        const std::string value = braces ? evaluate(inner, scope) : readVariable(inner, scope);
        // With n = 3, "var(--n) * 2" becomes "'3' * 2". The quotes keep a value such as "1-2" or
        // "a b" in one piece instead of letting it be read as part of the expression.
        result += insideExpression ? "'" + value + "'" : value;
        // Continues behind the reference, so an inserted value is not searched for further
        // references.
        at = end + 1;
    }
}

}  // namespace

// The innermost scope wins. The pointer is good only while that scope lives and keeps the entry.
const std::string* Scope::find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->outer) {
        if (const auto found = scope->variables.find(name); found != scope->variables.end())
            return &found->second;
    }
    return nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope) {
    // The parser looks into a temporary string, which lives until the end of this statement; the
    // result is a copy.
    return Parser(replace(expression, scope, true), scope).parse().text();
}

bool isTrue(std::string_view expression, const Scope& scope) {
    return Value(evaluate(expression, scope)).truth();
}

std::string substitute(std::string_view text, const Scope& scope) {
    return replace(text, scope, false);
}

// Gives red, green, blue and alpha from 0 to 1, with alpha 1 if the text has none. #f80 and
// #ff8800 agree: 8 / 15 and 136 / 255 are both about 0.533.
std::array<double, 4> parseColor(std::string_view text) {
    const bool hex =
        text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!hex || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        throw Error(fmt::format("\"{}\" is not a colour such as #ff8fb8", text));
    }
    const size_t digits = text.size() == 4 ? 1 : 2;
    std::array<double, 4> color{1, 1, 1, 1};
    for (size_t channel = 0; 1 + channel * digits < text.size(); ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        int level = 0;
        // Cannot fail, since the characters were checked to be hex digits above.
        std::from_chars(first, first + digits, level, 16);
        color[channel] = level / (digits == 1 ? 15.0 : 255.0);
    }
    return color;
}

}  // namespace bake
