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
    size_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        slots_[slot] = enemy;
    } else {
        slot = slots_.size();
        slots_.emplace_back(enemy);
    }
    index_[enemy] = slot;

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
    for (Unit* u : LiveUnits(*unitCollection)) u->OnSpawnEnemy(count);
}

void EnemyCollectionHandler::Remove(Enemy* enemy) {
    auto it = index_.find(enemy);
    if (it == index_.end()) return;
    slots_[it->second] = nullptr;
    free_.push_back(it->second);
    index_.erase(it);
}

void EnemyCollectionHandler::Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
}

std::vector<Enemy*> EnemyCollectionHandler::EnemyCollection() const {
    std::vector<Enemy*> out;
    out.reserve(index_.size());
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

std::vector<Enemy*> EnemyCollectionHandler::ByDistance() const {
    std::vector<Enemy*> all = EnemyCollection();
    std::stable_sort(all.begin(), all.end(), [](const Enemy* a, const Enemy* b) { return a->distance > b->distance; });
    return all;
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

Enemy* EnemyCollectionHandler::FirstNot(EffectUnit effect) const {
    return Best(slots_, [effect](const Enemy* a, const Enemy* b) {
        bool ea = HasEffect(*a, effect), eb = HasEffect(*b, effect);
        if (ea != eb) return !ea;
        return a->distance > b->distance;
    });
}

std::optional<std::vector<Enemy*>> EnemyCollectionHandler::GetCountTarget(int count) const {
    if (index_.empty()) return std::nullopt;
    std::vector<Enemy*> all = ByDistance();
    all.resize(std::min(all.size(), static_cast<size_t>(std::max(count, 0))));
    return all;
}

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
    const float limit = range * range;
    for (const auto& ref : slots_) {
        Enemy* e = ref.get();
        if (!e) continue;
        engine::Vector2 d = engine::Vector2(e->transform().position()) - point;
        if (d.SqrMagnitude() <= limit) out.push_back(e);
    }
    return out;
}

}  // namespace game
