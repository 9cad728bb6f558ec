/*
 * Provides a debug routine that runs the comparison helpers on one pair of numbers and logs the
 * results.
 */
#include "data/OperatorHandler.h"

#include <string>

#include "engine/Log.h"

namespace game {

void OperatorHandler::Test() {
    auto line = [](const char* what, bool result) {
        engine::Log::Debug(std::string(what) + ": " + (result ? "True" : "False"));
    };
    // Equal operands make IsEqual, IsGreaterOrEqual and IsLessOrEqual true, the other three false.
    const int32_t a = 10, b = 10;
    line("IsEqual", Equals(a, b));
    line("IsNotEqual", NotEquals(a, b));
    line("IsGreater", IsGreater(a, b));
    line("IsLess", IsLess(a, b));
    line("IsGreaterOrEqual", IsGreaterOrEqual(a, b));
    line("IsLessOrEqual", IsLessOrEqual(a, b));
}

}  // namespace game
