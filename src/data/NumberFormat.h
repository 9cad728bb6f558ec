#pragma once
// The invariant "n" number form: a fixed count of decimals, rounded half away from zero on the
// exact binary value, with "," between groups of three digits ("n2" of 1234.5 is "1,234.50").
#include <string>

namespace game {

class NumberFormat {
public:
    // `decimals` from 0 to 9; a value that is not finite gives "NaN" or the infinity sign.
    static std::string N(double value, int decimals);
};

}  // namespace game
