/*
 * Evaluates a formula by recursive descent. Whole starts at Sum, Sum calls Product, Product calls
 * Factor, and brackets lead back to Sum, so the depth of the call decides how tightly an operator
 * binds. All of them eat text from the front of `rest`, and a formula counts as read only when
 * nothing of it is left. Names are looked up in the context, which also reports the errors.
 */
#include "bake/model/Formula.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/model/Value.h"

namespace gorath::bake {
namespace {

class Parser {
public:
    Parser(std::string_view formula, const Value& context)
        : formula(formula), rest(formula), context(context) {}

    float Whole() {
        const float value = Sum();
        // Sum stops at the first symbol it can't use, so "2 3" ends up here with "3" left. Spaces
        // at the end are gone by now, since the last failed Take skipped them.
        if (!rest.empty()) Fail(fmt::format("unexpected \"{}\"", rest));
        return value;
    }

private:
    float Sum() {
        // Looping rather than recursing makes the operators group from the left: 8 - 2 - 1 is 6 -
        // 1 = 5, not 8 - 1.
        for (float value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    float Factor() {
        // Even when no minus is found, this Take has skipped the spaces, which the letter test and
        // from_chars below need, as neither skips any itself. Recursing into Factor lets signs
        // stack and binds them tighter than `*`.
        if (Take('-')) return -Factor();
        if (Take('(')) return Bracketed();
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return Named();
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) Fail("expected a number or a name");
        rest.remove_prefix(end - rest.data());
        return number;
    }

    float Bracketed() {
        const float value = Sum();
        if (!Take(')')) Fail("a bracket is not closed");
        return value;
    }

    float Named() {
        const std::string name = Word();
        // Only a bracket makes a name a function, so a value called "sin" can still be used
        // without one.
        if (Take('(')) return Call(name, Bracketed());
        const std::optional<Value> value = context.Lookup(name);
        if (!value) Fail("nothing is named \"" + name + '"');
        if (!Take('.')) return value->Number();
        const std::string axis = Word();
        // The whole word is checked, so the subtraction below gives an index of 0 to 2: "y" gives
        // 1.
        if (axis != "x" && axis != "y" && axis != "z") Fail("a vector has only x, y and z");
        return value->Vector()[axis[0] - 'x'];
    }

    float Call(const std::string& function, float argument) const {
        if (function == "sin") return std::sin(glm::radians(argument));
        if (function == "cos") return std::cos(glm::radians(argument));
        if (function == "abs") return std::abs(argument);
        if (function == "sqrt") return std::sqrt(argument);
        if (function == "floor") return std::floor(argument);
        if (function != "rand") Fail("no function \"" + function + '"');
        // The name "i" goes into the hash when it is bound, so one formula gives another number
        // for each i. Both inputs are cut to whole numbers: rand(2.7) equals rand(2).
        const std::optional<Value> copy = context.Lookup("i");
        return Hash(glm::ivec3(argument, copy ? copy->Number() : 0, 0));
    }

    // Skips no spaces, so the name must start right at the front of `rest`. After a dot with a
    // space behind it, the word is empty.
    std::string Word() {
        std::string word;
        while (!rest.empty() &&
               (std::isalnum(static_cast<unsigned char>(rest.front())) || rest.front() == '_')) {
            word += rest.front();
            rest.remove_prefix(1);
        }
        return word;
    }

    bool Take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        const bool found = rest.starts_with(symbol);
        if (found) rest.remove_prefix(1);
        return found;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        context.Fail(fmt::format("{} in \"{}\"", problem, formula));
    }

    // The full text is kept beside `rest` so that Fail can quote it.
    std::string_view formula;
    std::string_view rest;
    const Value& context;
};

}  // namespace

float EvaluateFormula(std::string_view formula, const Value& context) {
    return Parser(formula, context).Whole();
}

}  // namespace gorath::bake
