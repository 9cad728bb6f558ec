/*
 * Lets targeting code ask for one enemy by a criterion without knowing the container behind it;
 * every query is const, so choosing a target changes nothing through this interface.
 */
#pragma once
// The targeting queries of a side's enemy registry.
#include "battle/EffectUnit.h"

namespace game {

class Enemy;

class ISearchable {
public:
    virtual ~ISearchable() = default;
    virtual Enemy* GetFirst(EffectUnit effect) const = 0;
    virtual Enemy* GetRandom() const = 0;
    virtual Enemy* GetMaxHealth() const = 0;
    virtual Enemy* GetFirstNotPoison() const = 0;
    virtual Enemy* GetFirstNotArmorDestruction() const = 0;
    virtual Enemy* GetFirstNotVenom() const = 0;
    virtual Enemy* GetFirstNotFreaz() const = 0;
    virtual Enemy* GetFirstNotTakeMana() const = 0;
};

}  // namespace game
