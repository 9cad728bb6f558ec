#pragma once
// An object that can put its default content back.
namespace game {

class IDefult {
public:
    virtual ~IDefult() = default;
    virtual void SetDefult() = 0;
};

}  // namespace game
