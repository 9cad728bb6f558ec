#pragma once
// An object that hands out values of T one at a time.
namespace game {

template <class T>
class IGet {
public:
    virtual ~IGet() = default;
    virtual T Get() = 0;
};

}  // namespace game
