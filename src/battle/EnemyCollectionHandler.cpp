/*
 * Keeps one side's enemies and picks targets among them. slots_ holds the references, keys_ the
 * same enemies as plain pointers at the same index, and free_ the emptied indices for reuse, so
 * removing an enemy moves no other. Add also tells the side's live units the new count. Targeting
 * walks the slots, skips null references and lets the earlier slot win a tie; slot order stops
 * being the order of arrival once a slot has been reused.
 */
#include "battle/EnemyCollectionHandler.h"

#include <algorithm>

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/actors/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

// ---- Membership -----------------------------------------------------------------------------------

void EnemyCollectionHandler::Add(Enemy* enemy) {
    if (!enemy) return;
    if (Contains(enemy)) {
        engine::Log::Error("Againg Add Enemy!");
        return;
    }
    if (enemy->IsPlayer != IsPlayer) {
        engine::Log::Error("Wrong Add Enemy!");
        return;
    }
    // The slot freed last is taken first: with A, B and C in slots 0, 1 and 2, removing B and
    // adding D gives the order A, D, C.
    if (!free_.empty()) {
        const size_t slot = free_.back();
        free_.pop_back();
        slots_[slot] = enemy;
        keys_[slot] = enemy;
    } else {
        slots_.emplace_back(enemy);
        keys_.push_back(enemy);
    }
    ++live_;

    // Fetched on first need and then kept. While the side's registry cannot be reached, the enemy
    // is still stored but no unit is told.
    if (!unitCollection) {
        UnitCreator* creator = nullptr;
        if (IsPlayer && GameCTRL::ins)
            creator = GameCTRL::ins->UnitCreator.get();
        else if (!IsPlayer && OppCTRL::ins)
            creator = OppCTRL::ins->UnitCreator.get();
        if (creator && creator->UnitGameController) unitCollection = creator->UnitGameController->UnitCollection;
    }
    if (!unitCollection) return;
    const int count = GetCount();
    // The kept list, unless a unit's answer registers another enemy meanwhile.
    std::vector<Unit*> nested;
    // A nested Add that refilled units_ would change the very vector the outer loop is walking, so
    // it fills a local one.
    std::vector<Unit*>& units = telling_ ? nested : units_;
    LiveUnits(*unitCollection, units);
    // Restores the earlier value instead of plain false, so the flag stays set for the outer call
    // when a nested one ends.
    struct Telling {
        bool& flag;
        bool was;
        explicit Telling(bool& f) : flag(f), was(f) { flag = true; }
        ~Telling() { flag = was; }
    } telling(telling_);
    for (Unit* u : units) u->OnSpawnEnemy(count);
}

size_t EnemyCollectionHandler::SlotOf(const Enemy* enemy) const {
    // Emptied slots hold a null key, so a search for null would match one, and Remove would free
    // that slot twice and lower live_ too far.
    if (!enemy) return kNoSlot;
    // Pointers are compared and not followed, so an enemy is found even if its reference already
    // reads as null.
    auto it = std::find(keys_.begin(), keys_.end(), enemy);
    return it == keys_.end() ? kNoSlot : static_cast<size_t>(it - keys_.begin());
}

void EnemyCollectionHandler::Remove(Enemy* enemy) {
    const size_t slot = SlotOf(enemy);
    if (slot == kNoSlot) return;
    slots_[slot] = nullptr;
    keys_[slot] = nullptr;
    free_.push_back(slot);
    --live_;
}

// These are reset together because free_ holds indices into slots_; one left over would lie
// outside the emptied vector.
void EnemyCollectionHandler::Clear() {
    slots_.clear();
    keys_.clear();
    free_.clear();
    live_ = 0;
}

// Returns a separate list, so a caller can add or remove enemies while walking it.
std::vector<Enemy*> EnemyCollectionHandler::EnemyCollection() const {
    std::vector<Enemy*> out;
    out.reserve(live_);
    for (const auto& ref : slots_)
        if (Enemy* e = ref.get()) out.push_back(e);
    return out;
}

// ---- Targeting --------------------------------------------------------------------------------------

bool EnemyCollectionHandler::HasEffect(const Enemy& enemy, EffectUnit effect) {
    switch (effect) {
        case EffectUnit::Poison: return enemy.isPoison;
        case EffectUnit::ArmorDestruction: return enemy.IsArmorDestruction;
        case EffectUnit::Venom: return enemy.isVenom;
        case EffectUnit::Freaz: return enemy.IsFreaz;
        case EffectUnit::TakeMana: return enemy.IsTakedMana;
        default: return false;
    }
}

// The first enemy in iteration order whose key no later enemy beats: what a stable sort on the
// key, best first, would put in front.
template <class Slots, class Better>
static Enemy* Best(const Slots& slots, Better better) {
    Enemy* best = nullptr;
    for (const auto& ref : slots)
        if (Enemy* e = ref.get(); e && (!best || better(e, best))) best = e;
    return best;
}

Enemy* EnemyCollectionHandler::GetFirst(EffectUnit effect) const {
    switch (effect) {
        case EffectUnit::Poison:
        case EffectUnit::ArmorDestruction:
        case EffectUnit::Venom:
        case EffectUnit::Freaz:
        case EffectUnit::TakeMana: return FirstNot(effect);
        default:
            return Best(slots_, [](const Enemy* a, const Enemy* b) { return a->distance > b->distance; });
    }
}

// Enemies without the effect rank ahead of those with it, and distance decides within each group.
// With distances 9, 7 and 4 and only the 9 affected, the 7 is chosen; if all three are affected,
// it is the 9.
Enemy* EnemyCollectionHandler::FirstNot(EffectUnit effect) const {
    return Best(slots_, [effect](const Enemy* a, const Enemy* b) {
        bool ea = HasEffect(*a, effect), eb = HasEffect(*b, effect);
        if (ea != eb) return !ea;
        return a->distance > b->distance;
    });
}

std::optional<std::vector<Enemy*>> EnemyCollectionHandler::GetCountTarget(int count) const {
    std::vector<Enemy*> out;
    if (!GetCountTarget(count, out)) return std::nullopt;
    return out;
}

// False means that no enemy is registered. A count of 0 or less gives true with an empty list.
bool EnemyCollectionHandler::GetCountTarget(int count, std::vector<Enemy*>& out) const {
    out.clear();
    if (live_ == 0) return false;
    const size_t keep = static_cast<size_t>(std::max(count, 0));
    if (keep == 0) return true;
    // The `keep` furthest, kept ranked while the slots are walked: an enemy goes after every one
    // at least as far, so equal distances stay in iteration order as a stable sort leaves them.
    for (const auto& ref : slots_) {
        Enemy* e = ref.get();
        if (!e) continue;
        // With keep = 2 and distances 5, 8, 8, 3 the list goes from 5 to 8, 5; the second 8 lands
        // behind the first and pushes out the 5, and the 3 finds no place.
        size_t at = out.size();
        while (at > 0 && out[at - 1]->distance < e->distance) --at;
        if (at >= keep) continue;
        // Removing the last entry first keeps the list within its limit. The position stays valid,
        // since at is below keep and so at most the shortened size.
        if (out.size() == keep) out.pop_back();
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), e);
    }
    return true;
}

// Gives each enemy a random key and keeps the smallest, which picks evenly in one pass without a
// list. It uses one random number per enemy, not one per call.
Enemy* EnemyCollectionHandler::GetRandom() const {
    Enemy* best = nullptr;
    float bestKey = 0;
    for (const auto& ref : slots_) {
        Enemy* e = ref.get();
        if (!e) continue;
        float key = engine::Random::Value();
        if (!best || key < bestKey) {
            best = e;
            bestKey = key;
        }
    }
    return best;
}

std::vector<Enemy*> EnemyCollectionHandler::GetRandomEnemieByCount(int count) const {
    std::vector<Enemy*> work = EnemyCollection();
    std::vector<Enemy*> out;
    if (count <= 0) return out;
    const size_t size = std::min(static_cast<size_t>(count), work.size());
    // A drawn enemy leaves the work list, so none comes up twice. Asking for 5 out of 3 returns
    // all 3 in random order.
    while (out.size() < size) {
        int at = engine::Random::Range(0, static_cast<int>(work.size()));
        out.push_back(work[at]);
        work.erase(work.begin() + at);
    }
    return out;
}

Enemy* EnemyCollectionHandler::GetMaxHealth() const {
    return Best(slots_, [](const Enemy* a, const Enemy* b) { return a->GetHealth() > b->GetHealth(); });
}

std::vector<Enemy*> EnemyCollectionHandler::GetEnemyInArea(engine::Vector2 point, float range) const {
    std::vector<Enemy*> out;
    GetEnemyInArea(point, range, out);
    return out;
}

void EnemyCollectionHandler::GetEnemyInArea(engine::Vector2 point, float range, std::vector<Enemy*>& out) const {
    out.clear();
    // Squares are compared to spare a square root, and the edge counts as inside: range 2 gives a
    // limit of 4, which an enemy at offset (0, 2) just meets.
    const float limit = range * range;
    for (const auto& ref : slots_) {
        Enemy* e = ref.get();
        if (!e) continue;
        engine::Vector2 d = engine::Vector2(e->transform().position()) - point;
        if (d.SqrMagnitude() <= limit) out.push_back(e);
    }
}

}  // namespace game
