#pragma once
// Generic equality helpers: values by the type's own equality (numbers, flags, enumerations and
// floats exactly; pointers as the same object).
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
};

}  // namespace game
