#pragma once
// Raised when the integer part of a decimal result, a parsed text or a conversion cannot fit.
#include <stdexcept>

namespace game {

class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

}  // namespace game
