#pragma once
// A lookup that turns a key into a value, or nothing.
#include <optional>
#include <string>

namespace game {

template <class T>
class IGeyValue {
public:
    virtual ~IGeyValue() = default;
    virtual std::optional<std::string> GetValue(T key) const = 0;
};

}  // namespace game
