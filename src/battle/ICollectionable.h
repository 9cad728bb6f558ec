#pragma once
// The membership operations of a side's enemy registry.
namespace game {

class Enemy;

class ICollectionable {
public:
    virtual ~ICollectionable() = default;
    virtual void Add(Enemy* enemy) = 0;
    virtual void Remove(Enemy* enemy) = 0;
    virtual void Clear() = 0;
};

}  // namespace game
