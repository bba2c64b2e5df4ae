#pragma once
// Helpers shared by the rule tests.
#include "core/common/rule_error.h"

#include <string>

namespace kelvaron::test_support {

// The code of the RuleError `f` throws, or "none" when it returns.
template <class F>
std::string refusal(F&& f)
{
    try {
        f();
    } catch (const RuleError& e) {
        return e.code();
    }
    return "none";
}

}  // namespace kelvaron::test_support
