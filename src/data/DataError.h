#pragma once
// The error raised while reading a data record (a strict enumeration parse that fails, a malformed
// colour text); each record reader catches it and keeps what it read before, as its format says.
#include <stdexcept>

namespace game {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
