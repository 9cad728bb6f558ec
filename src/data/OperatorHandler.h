#pragma once
// Generic equality helpers: values by the type's own equality (numbers, flags, enumerations and
// floats exactly; pointers as the same object), and the integer comparisons.
#include <cstdint>

namespace game {

class OperatorHandler {
public:
    template <class T>
    static bool Equals(const T& _value, const T& _input) {
        return _value == _input;
    }
    template <class T>
    static bool NotEquals(const T& _value, const T& _input) {
        return !Equals(_value, _input);
    }

    static bool IsGreater(int32_t _value, int32_t _input) { return _value > _input; }
    static bool IsLess(int32_t _value, int32_t _input) { return _value < _input; }
    static bool IsGreaterOrEqual(int32_t _value, int32_t _input) { return _value >= _input; }
    static bool IsLessOrEqual(int32_t _value, int32_t _input) { return _value <= _input; }

    // Writes each comparison of 10 with 10 to the debug log: "IsEqual: True", "IsNotEqual: False",
    // "IsGreater: ...", "IsLess: ...", "IsGreaterOrEqual: ...", "IsLessOrEqual: ...".
    static void Test();
};

}  // namespace game
