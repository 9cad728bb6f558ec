#pragma once
// The match test of records looked up by a key: Check tells whether the record is the one for it.
namespace game {

template <class T>
class ICheck {
public:
    virtual ~ICheck() = default;
    virtual bool Check(T value) const = 0;
};

}  // namespace game
