#pragma once
// One side's live enemies and the queries with which units, bullets, traps, explosions, heroes,
// the bot and the music pick their targets. Queries measure progress by `distance`, the route
// length an enemy has walked; the largest is the one nearest the route end.
//
// Iteration order is insertion order, except that an enemy added after a removal takes the slot
// of the enemy removed most recently. Ordering queries rank the live set afresh on every call as a
// stable sort would, so among equal keys the enemy first in iteration order wins. The list queries
// come in two forms: one fills a list the caller keeps (no heap once it has grown: bullets, traps
// and explosions ask every few frames), the other returns a new list.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "battle/ICollectionable.h"
#include "battle/ISearchable.h"
#include "battle/UnitGameController.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class Unit;

class EnemyCollectionHandler : public ICollectionable, public ISearchable {
public:
    explicit EnemyCollectionHandler(bool isPlayer) : IsPlayer(isPlayer) {}

    // ---- Membership ---------------------------------------------------------------------------
    // Registers a newly placed enemy of this side and tells every unit of the side the new count
    // (OnSpawnEnemy). A duplicate ("Againg Add Enemy!") or an enemy of the other side ("Wrong Add
    // Enemy!") is logged and changes nothing.
    void Add(Enemy* enemy) override;
    // Nothing happens for an enemy that is not registered.
    void Remove(Enemy* enemy) override;
    void Clear() override;
    int GetCount() const { return static_cast<int>(live_); }
    bool Contains(const Enemy* enemy) const { return SlotOf(enemy) != kNoSlot; }
    // The live enemies in iteration order.
    std::vector<Enemy*> EnemyCollection() const;

    // ---- Targeting ----------------------------------------------------------------------------
    // Null on an empty registry for every single-enemy query.
    Enemy* GetFirst() const { return GetFirst(EffectUnit::None); }
    // The furthest enemy; for an effect, the furthest one not carrying it yet (the furthest of all
    // when every enemy carries it).
    Enemy* GetFirst(EffectUnit effect) const override;
    Enemy* GetFirstNotPoison() const override { return FirstNot(EffectUnit::Poison); }
    Enemy* GetFirstNotArmorDestruction() const override { return FirstNot(EffectUnit::ArmorDestruction); }
    Enemy* GetFirstNotVenom() const override { return FirstNot(EffectUnit::Venom); }
    Enemy* GetFirstNotFreaz() const override { return FirstNot(EffectUnit::Freaz); }
    Enemy* GetFirstNotTakeMana() const override { return FirstNot(EffectUnit::TakeMana); }
    // The `count` furthest enemies, furthest first (all of them when fewer live); nullopt when the
    // registry is empty.
    std::optional<std::vector<Enemy*>> GetCountTarget(int count) const;
    // The same into `out` (emptied first); false when the registry is empty.
    bool GetCountTarget(int count, std::vector<Enemy*>& out) const;
    // Uniformly drawn.
    Enemy* GetRandom() const override;
    // `count` different enemies in random order (all of them when fewer live); empty for none.
    std::vector<Enemy*> GetRandomEnemieByCount(int count) const;
    // The highest current health.
    Enemy* GetMaxHealth() const override;
    // Every enemy at most `range` from the point in x and y (inclusive).
    std::vector<Enemy*> GetEnemyInArea(engine::Vector2 point, float range) const;
    std::vector<Enemy*> GetEnemyInArea(engine::Vector2 point) const { return GetEnemyInArea(point, 1); }
    // The same into `out` (emptied first).
    void GetEnemyInArea(engine::Vector2 point, float range, std::vector<Enemy*>& out) const;

    // Whether the enemy carries the effect (None: never).
    static bool HasEffect(const Enemy& enemy, EffectUnit effect);

    bool IsPlayer;
    // The side's units, fetched on the first Add from the side's spawner.
    std::shared_ptr<UnitList> unitCollection;

private:
    Enemy* FirstNot(EffectUnit effect) const;

    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    // The slot an enemy was registered in, by its address (an enemy destroyed while registered
    // still holds its slot until it is removed); kNoSlot when not registered.
    size_t SlotOf(const Enemy* enemy) const;

    // Slots and their keys side by side, so registering and leaving reuse the storage (enemies
    // come and go all through a wave).
    std::vector<engine::Ref<Enemy>> slots_;  // null: a free slot
    std::vector<const Enemy*> keys_;         // the address registered in each slot; null: free
    std::vector<size_t> free_;               // freed slots, the most recent last
    size_t live_ = 0;                        // registered enemies
    std::vector<Unit*> units_;               // the side's units told of a new enemy
    bool telling_ = false;                   // units_ is being walked
};

}  // namespace game
