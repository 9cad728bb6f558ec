#pragma once
// The attack fixture with what the unit kinds need on top (the match scene's pool front already
// holds the curse object the Shaman flies): kinds spawned as their own classes, a card statistic changed on a unit, the bullets of a pool
// in flight and the look marks a unit shows.
#include <functional>
#include <string>
#include <vector>

#include "battle/actors/AttackFixture.h"
#include "data/LevelData.h"

namespace test {

class KindFixture : public AttackFixture {
protected:
    // A player's (or opponent's) unit of the kind on a cell at a merge level, as its class.
    template <class K>
    K* Put(game::UnitName kind, int cell, bool isPlayer = true, int lvlMerge = 0) {
        game::Unit* u = isPlayer ? Spawn(kind, cell, lvlMerge) : SpawnOpp(kind, cell, lvlMerge);
        auto* k = dynamic_cast<K*>(u);
        EXPECT_NE(k, nullptr) << "no unit of its class on cell " << cell;
        return k;
    }
    // Changes the unit's first card-level entry (the only one a level-1 card sums), then
    // recomposes its statistics.
    static void Tune(game::Unit* u, const std::function<void(game::LevelData&)>& edit);
    // The active copies of a pool, as their component T.
    template <class T>
    std::vector<T*> Flying(const std::string& pool) const {
        std::vector<T*> out;
        for (engine::GameObject* o : objects.pooler->Ring(pool))
            if (o && o->activeSelf())
                if (T* t = o->GetComponent<T>()) out.push_back(t);
        return out;
    }
    // Whether the unit's look mark of that name is shown.
    static bool Shown(const game::Unit* u, const char* mark);
    // Puts the current target on the unit and releases its shot, as the attack clip's event does.
    static void ShootAt(game::UnitAttack* u, game::Enemy* target);
};

}  // namespace test
